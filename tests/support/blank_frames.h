// Named pictures for tests that need only their sizes.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/render/sprite_frame_cache.h"

namespace ombrel {

/// Registers a sprite frame of that size under each name. A renderer draws it as a solid rectangle.
inline void addBlankFrames(std::initializer_list<std::string> names, Size size = {100, 100}) {
    for (const auto& name : names)
        SpriteFrameCache::getInstance().addSpriteFrame(name, SpriteFrame::of(nullptr, {{}, size}));
}

} // namespace ombrel
