// This title's scripts.
#pragma once

#include "actions/custom_action_manager.h"
#include "engine/base/immortal.h"

namespace ombrel {

class BaseActionManager : public CustomActionManager {
public:
    static BaseActionManager& getInstance() { return immortal<BaseActionManager>(); }
};

} // namespace ombrel
