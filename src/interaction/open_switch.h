// Finds the drawer or door that a "closeSwitches" touch area would close.
#pragma once

#include <memory>

#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

/// The room view's first switch that stands above its lowest index, or null.
inline std::shared_ptr<SwitchSprite> findOpenSwitch() {
    for (const auto& part : SupplementsManager::getInstance().switchSprites)
        if (part->getIndex() > part->getMinIndex())
            return part;
    return nullptr;
}

} // namespace ombrel
