// What a right answer and a touch area give: queued first, and applied when the touch is finished.
#include <utility>

#include "actions/custom_action_manager.h"
#include "core/events.h"
#include "core/touch_blocker.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/answer_manager.h"
#include "interaction/warp_manager.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Carries out what a right answer and a touch area ask for. manageAnswer collects the record's
// flags, items, removals and animations in the manager's queues and reports after a delay;
// manageEnFlagIDs and manageRemoveItem later apply the flags and removals together with the area's
// own. Warps and camera changes skip these queues and take effect at once. Applying a queue does
// not empty it, so clear has to run before the next touch, or the same effects would be applied
// again.
constexpr float kDefaultDelay = 0.7f;

VariantList getItemsToRemove(const VariantMap& map) {
    return ValueHelper::collect(map, "removeItemID", "removeItemIDs");
}

/// The items of a "retainItemWithFlag" rule, once all their uses are behind the player.
VariantList getSpentItems(const Variant& rule) {
    for (const auto& flag : rule["flagIDs"].asList()) {
        // One missing flag is enough to keep all the items. A rule with an empty list of flags
        // passes and gives its items.
        if (!isWholeFlagSet(flag)) {
            OMBREL_LOG("フラグ不足:%d アイテムをretain", flag.asInt());
            return {};
        }
    }
    return rule["itemIDs"].asList();
}

} // namespace

void AnswerManager::manageAnswer(const VariantMap& record, std::function<void()> done) {
    // 0 stands for no flag.
    if (const float flag = record["enFlagID"].asFloat(); flag != 0)
        queuedFlagIDs.push_back(flag);
    if (record.has("getItemID"))
        queuedItemIDs.push_back(record["getItemID"].asInt());
    // Comes before the record's own temporary flags, so that on a shared key the record's setting
    // is applied after the shelf's.
    queueWarp(record);
    for (const auto& setting : ValueHelper::collect(record, "setTemporaryFlag", "setTemporaryFlags"))
        queuedTemporaryFlags.push_back(setting);
    queueRemovals(record);
    if (const int animation = record["animationID"].asInt(); animation > 0)
        queuedAnimationIDs.push_back(animation);
    setCustomActionKey_1(stringOr(record, "customActionKey_1", customActionKey1));
    setCustomActionKey_2(stringOr(record, "customActionKey_2", customActionKey2));
    manageCameraData(record);

    const float delay = record["delay"].asFloat();
    // A delay of 0 or less means the default of 0.7 seconds, so a record cannot ask for no wait;
    // 0.2 stays 0.2. The sound is copied because the lambda runs after this method has returned,
    // when the record may be gone.
    delayAndCallBack(delay > 0 ? delay : kDefaultDelay, [sound = record["playSE"].asString(), done = std::move(done)] {
        playPartSound(sound);
        report(done);
    });
}

void AnswerManager::queueWarp(const VariantMap& record) {
    const int back = record["warpID"].asInt();
    if (back == 0)
        return;
    WarpManager::getInstance().push({back, WarpManager::getReplaceType(record)});
    if (!record.has("shelfID"))
        return;
    // Without a key for the shelf nothing is queued, but the warp pushed above stays.
    if (const auto key = SupplementsManager::getInstance().getShelfKey(back, record["shelfID"].asInt(), ShowType::Play))
        queuedTemporaryFlags.push_back(VariantMap{{"key", *key}, {"value", 1}});
}

void AnswerManager::queueRemovals(const VariantMap& record) {
    for (const auto& id : getItemsToRemove(record))
        queuedRemoveItemIDs.push_back(id.asInt());
    // The condition is judged when the answer is given, not when the removals are applied.
    if (const auto& rule = record["removeItemWithFlag"]; isFlagSet(rule["flag"].asFloat()))
        queuedRemoveItemIDs.push_back(rule["id"].asInt());
}

void AnswerManager::manageEnFlagIDs(const VariantMap& area) {
    auto& data = DataManager::sharedManager();
    if (const float flag = area["enFlagID"].asFloat(); flag > 0)
        data.setEnableFlag(flag);
    // The area's settings go first and the queued ones after them, for lasting and temporary flags
    // alike.
    for (const float flag : queuedFlagIDs)
        data.setEnableFlag(flag);
    data.setTemporaryFlagWithMap(area);
    for (const auto& setting : queuedTemporaryFlags)
        data.setTemporaryFlag(setting["key"].asString(), setting["value"].asInt());
    data.setOtherFlagWithMap(area);
}

void AnswerManager::manageRemoveItem(const VariantMap& area) {
    auto& data = DataManager::sharedManager();
    // The mere presence of retainItemWithFlag keeps the selected item here; whether its items go
    // is decided below by the rule's flags.
    const bool retains = area.has("retainItemWithFlag") || area["retainItemAfterUse"].asBool();
    // Removes the item the player has selected, not the ones that the area lists as needed.
    if (!retains && (area.has("needItemIDs") || area.has("needItemID")))
        data.removeItemWithID(data.getSelectedItemID());
    for (const int id : queuedRemoveItemIDs)
        data.removeItemWithID(id);
    // Looks at the flags as they are now, so flags from this touch count only if manageEnFlagIDs
    // has run before.
    for (const auto& id : getSpentItems(area["retainItemWithFlag"]))
        data.removeItemWithID(id.asInt());
    for (const auto& id : getItemsToRemove(area))
        data.removeItemWithID(id.asInt());
}

void AnswerManager::manageCameraData(const VariantMap& map) {
    if (const auto& rule = map["setCamera"]; !rule.isNull())
        DataManager::sharedManager().changePhotoID(rule["from"].asInt(), rule["to"].asInt(), PhotoType::Camera);
}

void AnswerManager::manageMysteryData() {
    // Takes the mark down while reading it, so one find is announced once.
    if (!std::exchange(foundMystery, false))
        return;
    EventDispatcher::getInstance().postEvent(events::kFoundMystery);

    auto& data = DataManager::sharedManager();
    // The game is cleared only when the count equals the target exactly; both are read before the
    // reset below.
    if (data.getFoundMysteryCount() != data.getMiniGameData()["mysteryCount"].asInt())
        return;
    CustomActionManager::playClearMusic();
    data.resetMinigameData();
    CustomActionManager::goToClearScene();
}

// Answers the former values in the same form as the settings, so that handing the answer back
// undoes the change. A null value erases the flag. This needs each key to occur once: with a at 0,
// setting a to 1 and then 2 answers 0 and 1, and handing that back leaves 1.
VariantList AnswerManager::manageTemporaryFlags(const VariantList& settings) {
    auto& data = DataManager::sharedManager();
    VariantList replaced;
    for (const auto& setting : settings) {
        const auto key = setting["key"].asString();
        replaced.push_back(VariantMap{{"key", key}, {"value", data.getTemporaryFlag(key)}});
        if (setting["value"].isNull())
            data.eraseTemporaryFlag(key);
        else
            data.setTemporaryFlag(key, setting["value"].asInt());
    }
    return replaced;
}

// Empties the queues only; the custom action keys and the mark for a found mystery stay.
void AnswerManager::clear() {
    queuedFlagIDs.clear();
    queuedItemIDs.clear();
    queuedAnimationIDs.clear();
    queuedRemoveItemIDs.clear();
    queuedTemporaryFlags.clear();
}

void AnswerManager::delayAndCallBack(float seconds, std::function<void()> done) {
    runBlocked(act::delay(seconds), std::move(done));
}

std::shared_ptr<Layer> AnswerManager::createDisableLayer() {
    return createTouchBlocker();
}

} // namespace ombrel
