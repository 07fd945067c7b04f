// Keeps track of which panel ads count as shown.
#include <algorithm>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"
#include "platform/ad_constants.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Needs each flag in "needFlags" to be set and none in "removeFlags". A missing or empty list
// stands in nobody's way, so a panel with neither is due; one set remove flag outweighs all the
// needed ones.
bool isPanelDue(const VariantMap& panel) {
    if (!std::ranges::all_of(panel["needFlags"].asList(), isWholeFlagSet)) {
        OMBREL_LOG("必要フラグ不足によるパネル広告表示不可");
        return false;
    }
    if (std::ranges::any_of(panel["removeFlags"].asList(), isWholeFlagSet)) {
        OMBREL_LOG("広告表示終了のフラグが立っているのでパネル広告表示不可");
        return false;
    }
    return true;
}

/// The title's own ad unit for the panel, or else the common one.
std::string findAdID(const VariantMap& panel) {
    if (!panel.has("IDKey"))
        return {};
    const auto key = panel["IDKey"].asString();
    const auto title = EscapeDataManager::getInstance().getTitleName();
    // For a title "abc" and a key "top" this asks for "abc_top" first and falls back to "top" when
    // that has no ID.
    const auto ownID = AdConstants::getPanelID(format("%s_%s", title.c_str(), key.c_str()));
    return ownID.empty() ? AdConstants::getPanelID(key) : ownID;
}

} // namespace

// Leaves at the first condition that forbids the panel; otherwise notes its ID once in
// `shownPanelIDs`.
void SupplementsManager::showPanel(const Node& /*view*/, std::optional<int> back) {
    const auto& data = DataManager::sharedManager();
    OMBREL_LOG("パネルの表示を許可するかどうか%d", data.getStopPanelAd());
    if (data.getStopPanelAd() || data.getShowingItemID() > 0)
        return;
    // The current back is used just when none is given; a given 0 is looked up as back 0.
    const auto panel = data.getPanelData(back.value_or(data.getNowBack()));
    if (panel.empty() || !isPanelDue(panel))
        return;

    if (const auto id = findAdID(panel); ValueHelper::isContainsValue(shownPanelIDs, id))
        OMBREL_LOG("指定したpanelはすでに表示中");
    else
        shownPanelIDs.push_back(id);
}

} // namespace ombrel
