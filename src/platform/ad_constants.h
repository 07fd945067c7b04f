// The ad unit ids of panel ads and native ads.
#pragma once

#include <map>
#include <string>

namespace ombrel {

class AdConstants {
public:
    /// Empty for a panel that has no ad.
    static std::string getPanelID(const std::string& name);
    /// The name of the layout for each native ad's unit id.
    static std::map<std::string, std::string> getNativeUnitIdAndNibNameMap();
    static std::string getNativeAdvanceUnitId(const std::string& name);
};

} // namespace ombrel
