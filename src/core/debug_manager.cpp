// The debug manager's configuration.
#include "core/debug_manager.h"

#include "engine/base/immortal.h"

namespace ombrel {

// Holds one shared configuration, which init replaces as a whole before a release resets its
// picture source and interstitial switch.
DebugManager& DebugManager::getInstance() {
    return immortal<DebugManager>();
}

void DebugManager::init(DebugConfig value) {
    config = std::move(value);
    // Must follow the assignment, which would bring the developer's values back.
    setDebugPropertyForEnvironment();
}

void DebugManager::setDebugPropertyForEnvironment() {
    if (config.environment != BuildEnvironment::Release)
        return;
    config.localMode = LocalMode::Atlas;
    config.skipInterstitial = false;
}

} // namespace ombrel
