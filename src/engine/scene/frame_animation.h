// The action that shows sprite frames one after another.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/action.h"
#include "engine/render/sprite_frame.h"

namespace ombrel {

struct FrameAnimation {
    /// During a null frame the one before it stays.
    std::vector<SpriteFramePtr> frames;
    float frameDelay = 0;
    std::uint32_t loops = 1;
    /// Whether the sprite ends with the frame that it had before.
    bool restoresOriginalFrame = false;
};

namespace act {
/// Changes nothing on a node that is not a sprite.
ActionPtr animate(const FrameAnimation& animation);
} // namespace act

} // namespace ombrel
