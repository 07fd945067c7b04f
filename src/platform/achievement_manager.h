// The list of achievements. This title records none.
#pragma once

#include <string>

#include "engine/base/immortal.h"
#include "engine/base/variant.h"

namespace ombrel {

class AchievementManager {
public:
    static AchievementManager& getInstance() { return immortal<AchievementManager>(); }

    void init() {}
    /// Read on the first call only; empty when the file is missing or unreadable.
    VariantList loadingAchievementPlist() const;
    VariantMap loadingAchievementDataPlist() const { return {}; }
    bool recordAchievement(const std::string& /*name*/) { return true; }
};

} // namespace ombrel
