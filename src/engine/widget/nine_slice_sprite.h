// A picture that stretches to any size and keeps its corners as they are.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace ombrel {

/// The picture is cut in thirds both ways. Anchored at its centre, and as large as the picture at first.
class NineSliceSprite : public Node {
public:
    /// Null when the picture is missing.
    static std::shared_ptr<NineSliceSprite> create(const std::string& file) { return make<NineSliceSprite>(file); }

    bool init(const std::string& file);
    void setContentSize(Size size) override;

private:
    TexturePtr texture;
    Size pictureSize;
};

} // namespace ombrel
