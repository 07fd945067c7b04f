// The ad unit ids of panel ads and native ads.
#include "platform/ad_constants.h"

#include "core/build_settings.h"
#include "core/common.h"
#include "engine/base/log.h"

namespace ombrel {

// Looks up ad unit ids in the build settings, where panel ids stand in one string as name=id
// entries separated by spaces. From "a=1 b=2", the name "b" yields "2"; the first match wins.
std::string AdConstants::getPanelID(const std::string& name) {
    // The equals sign keeps "top" from matching an entry for "top2".
    const std::string prefix = name + "=";
    for (const auto& entry : Common::splitString(settings::kPanelAdUnitIds, " "))
        if (entry.starts_with(prefix))
            return entry.substr(prefix.size());
    return {};
}

std::map<std::string, std::string> AdConstants::getNativeUnitIdAndNibNameMap() {
    std::map<std::string, std::string> layouts;
    // emplace keeps an existing entry, so if both ids were equal, "SmallTV" would stay.
    layouts.emplace(settings::kSmallNativeAdUnitId, "SmallTV");
    layouts.emplace(settings::kBigNativeAdUnitId, "BigTV");
    return layouts;
}

std::string AdConstants::getNativeAdvanceUnitId(const std::string& name) {
    OMBREL_LOG("パネル広告のIDは%s", name.c_str());
    return {};
}

} // namespace ombrel
