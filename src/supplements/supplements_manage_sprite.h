// A stage sprite that keeps other nodes alive for as long as it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sprites/escape_stage_sprite.h"

namespace ombrel {

class SupplementsManageSprite : public EscapeStageSprite {
public:
    static std::shared_ptr<SupplementsManageSprite> create(const std::string& fileName) {
        return make<SupplementsManageSprite>(fileName);
    }

    bool init(const std::string& fileName) {
        setName("manageName");
        return initWithSpriteFileName(fileName);
    }

    std::vector<NodePtr> heldPictures;
    std::vector<NodePtr> heldParts;
};

} // namespace ombrel
