// Moves to another back.
#include "interaction/warp_manager.h"

#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/format.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "platform/firebase_bridge.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/part_support.h"

namespace ombrel {

// Decides where a tap leads and carries the move out. getWarpStruct turns a data map into a Warp,
// isPossible checks that the target has a picture, and perform hands a possible warp to
// DataManager as the new back. Warps that wait are held in the queue of the single instance, while
// the other steps are static and keep no state here. take does not check the warp it returns, so
// the check happens only when perform or isPossible is called.
WarpManager& WarpManager::getInstance() {
    return immortal<WarpManager>();
}

// Starts from the plain "warpID" and lets three rules replace it in turn, so the last one that
// applies wins: with warpID 5, a matching temporary rule for 8 and a set priority flag for 12, the
// result is 12. The rules change only the target, never the replace type.
Warp WarpManager::getWarpStruct(const VariantMap& map) {
    // A map with "getItemID" gets no transition, even if it also has a "replaceType".
    Warp warp{map["warpID"].asInt(), map.has("getItemID") ? ReplaceType::None : getReplaceType(map)};
    if (const auto& rule = map["warpWithFlag"]; isWholeFlagSet(rule["flagID"])) {
        OMBREL_LOG("flagによるwarp指定");
        warp.warpID = rule["warpID"].asInt();
    }
    // Without the null check, a map that lacks this rule would still compare whatever an absent
    // key and an absent value read as.
    if (const auto& rule = map["warpWithTemporary"];
        !rule.isNull() &&
        DataManager::sharedManager().getTemporaryFlag(rule["key"].asString()).asInt() == rule["value"].asInt()) {
        OMBREL_LOG("temporaryflagによるwarp指定");
        warp.warpID = rule["warpID"].asInt();
    }
    if (const auto& rule = map["priorityWarp"]; isFlagSet(rule["flag"].asFloat()))
        warp.warpID = rule["warp"].asInt();
    return warp;
}

ReplaceType WarpManager::getReplaceType(const VariantMap& map) {
    return map.has("replaceType") ? ReplaceType{map["replaceType"].asInt()} : ReplaceType::Fade;
}

bool WarpManager::isPossible(Warp warp) {
    // Leaves before the name lookup, so "no warp" is neither logged nor reported.
    if (warp.warpID <= 0)
        return false;
    const auto picture = DataManager::sharedManager().getBackName(warp.warpID);
    if (EscapeStageSprite::createWithSpriteFileName(picture))
        return true;
    // The room view cannot be drawn without it, so the player stays; all the player sees is that nothing happens.
    OMBREL_LOG("背景%dの画像[%s]がないため移動しません", warp.warpID, picture.c_str());
    FireBaseBridge::getInstance().logForCrashlytics(format("プレイタイトル%s：表示背景番号%d：スプライトネーム%s",
                                                           EscapeDataManager::getInstance().getTitleName().c_str(),
                                                           warp.warpID, picture.c_str()));
    return false;
}

bool WarpManager::perform(Warp warp) {
    if (!isPossible(warp))
        return false;
    DataManager::sharedManager().setNowBack(warp.warpID, warp.replaceType);
    return true;
}

std::optional<Warp> WarpManager::take() {
    // The front is copied before clear empties the queue.
    const auto first = queue.empty() ? std::nullopt : std::optional(queue.front());
    clear();
    return first;
}

} // namespace ombrel
