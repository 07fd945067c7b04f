// The list of achievements.
#include "platform/achievement_manager.h"

#include "engine/io/property_list.h"

namespace ombrel {

VariantList AchievementManager::loadingAchievementPlist() const {
    static const VariantList achievements = readPropertyList("achievement.plist").asList();
    return achievements;
}

} // namespace ombrel
