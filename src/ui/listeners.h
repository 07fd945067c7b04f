// The listeners that scenes and modal layers have in common.
#pragma once

#include <functional>

#include "engine/input/listeners.h"

namespace ombrel {

/// Hears the back key and no other.
Listener backKeyListener(std::function<void()> onBackKey);

/// Keeps every touch from whatever lies behind its node, and tells `onTouch`, if given, when one begins.
Listener touchSwallower(std::function<void()> onTouch = {});

} // namespace ombrel
