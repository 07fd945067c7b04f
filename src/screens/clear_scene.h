// The scene that follows the end of the game.
#pragma once

#include "engine/scene/layer.h"

namespace ombrel {

class ClearScene : public Scene {
public:
    static std::shared_ptr<ClearScene> create() { return std::make_shared<ClearScene>(); }
};

} // namespace ombrel
