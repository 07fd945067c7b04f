// The mini game's differences: their pictures, and what happens when one is tapped.
#include <cstdint>

#include "core/layout.h"
#include "core/touch_blocker.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "interaction/answer_manager.h"
#include "sprites/anchor_sprite.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

constexpr int kBlinks = 2;
constexpr float kBlinkAwayTime = 0.2f;
constexpr float kBlinkBackTime = 0.3f;
constexpr float kMarkDelay = 0.3f;

// The flag that records this difference as found. addMysterySup() reads it to decide on the mark,
// and correctAction() to tell a first find from a repeated tap.
float getFoundFlag(int mysteryID) {
    return toWholeFlag(DataManager::sharedManager().getMysteryMap(mysteryID)["enFlagID"]);
}

// Joins the single setting and the list into one list of names, leaving out empty ones, so callers
// need not care which form the data uses.
std::vector<std::string> listNames(const VariantMap& pictures, std::string_view oneKey, std::string_view manyKey) {
    std::vector<std::string> names;
    for (const auto& element : ValueHelper::collect(pictures, oneKey, manyKey)) {
        if (auto name = element.asString(); !name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

// Both conditions must hold, and a condition that is absent counts as met. The keys get the suffix
// of the show type, so a photo or a hint is tested against its own flags rather than those of
// play. Values are compared as whole numbers.
bool isDifferenceShown(const VariantMap& pictures, ShowType showType) {
    const auto& data = DataManager::sharedManager();
    const auto keyOf = [showType](const Variant& setting) {
        return SupplementsManager::appendKey(setting["key"].asString(), showType);
    };
    if (const auto& need = pictures["needOtherFlag"];
        !need.isNull() && data.getOtherFlag(keyOf(need)).asInt() != need["value"].asInt()) {
        OMBREL_LOG("間違いsup 必要flag不足");
        return false;
    }
    if (const auto& need = pictures["needTemporaryFlag"];
        !need.isNull() && data.getTemporaryFlag(keyOf(need)).asInt() != need["value"].asInt()) {
        OMBREL_LOG("間違いsup 必要temporaryflag不足");
        return false;
    }
    return true;
}

/// False at the first picture that is missing.
bool addDifference(Node& view, const VariantMap& pictures) {
    for (const auto& name : listNames(pictures, "name", "names")) {
        const auto picture = AnchorSprite::create(pointOf(pictures, kMiddle), view.getContentSize(), name);
        if (!picture) {
            OMBREL_LOG("間違い 存在しないファイル名です %s", name.c_str());
            return false;
        }
        // The setting is clamped before it is narrowed, so 300 becomes 255 instead of a value that
        // does not fit a byte.
        picture->setOpacity(saturate<std::uint8_t>(floatOr(pictures, "opacity", 255)));
        view.addChild(picture, pictures["zOrder"].asInt());
    }
    return true;
}

/// The mark of a found difference, or null.
NodePtr addMark(Node& view, const VariantMap& pictures) {
    const auto name = pictures["correctName"].asString();
    const auto mark = name.empty() ? nullptr : EscapeStageSprite::createWithSpriteFileName(name);
    if (!mark)
        return nullptr;
    mark->setPosition(view.getContentSize().center());
    scaleToWidth(*mark, view.getContentSize().width);
    // The mark can have a layer of its own; without one it shares the layer setting of the
    // difference's pictures.
    view.addChild(mark, pictures[pictures.has("zOrderCorrect") ? "zOrderCorrect" : "zOrder"].asInt());
    return mark;
}

// Two flashes of a picture, each fading in and out again. A picture already in the view is reused
// and ends up transparent. Otherwise one is added for the purpose, starting transparent so that it
// does not show before the first fade, and removes itself afterwards. It goes under the named
// parent if the view has such a child, else under the view itself.
ActionPtr createFlash(Node& view, const std::string& name, const std::string& parentName) {
    const auto flash = act::repeat(act::sequence({act::fadeIn(kBlinkAwayTime), act::fadeOut(kBlinkBackTime)}), kBlinks);
    if (const auto existing = view.getChildByName(name))
        return act::on(existing, flash);

    OMBREL_LOG("flashSpriteを新規追加");
    const auto picture = EscapeStageSprite::createWithSpriteFileName(name);
    if (!picture)
        return nullptr;
    picture->setName(name);
    picture->setPosition(view.getContentSize().center());
    picture->setOpacity(0);
    const auto parent = view.getChildByName(parentName);
    (parent ? *parent : view).addChild(picture);
    return act::on(picture, act::sequence({flash, act::removeSelf()}));
}

// Joins all the effects of a tap so that they run at the same time. Pictures in the view blink out
// and back, ending visible, and flash pictures do the reverse. Two rounds of 0.2 and 0.3 seconds
// take one second.
ActionPtr createHighlight(Node& view, const VariantMap& pictures) {
    const auto blink = act::repeat(act::sequence({act::fadeOut(kBlinkAwayTime), act::fadeIn(kBlinkBackTime)}), kBlinks);
    ActionList members;
    for (const auto& name : listNames(pictures, "name", "names")) {
        if (const auto picture = view.getChildByName(name))
            members.push_back(act::on(picture, blink));
    }
    for (const auto& name : listNames(pictures, "flashName", "flashNames"))
        members.push_back(createFlash(view, name, pictures["flashParent"].asString()));
    return act::spawn(members);
}

} // namespace

// Draws the differences of one view, and a mark on each that was found before. Outside the mini
// game it does nothing. An unmet condition skips just that difference, while a missing picture
// ends the whole pass, so the differences after it in the list are not drawn.
void SupplementsManager::addMysterySup(Node& view, bool onItem, int viewID, ShowType showType) {
    const auto& data = DataManager::sharedManager();
    if (!data.isPlayingMinigame())
        return;
    const auto& idsByView = onItem ? data.mysteryIDsByItem : data.mysteryIDsByBack;
    for (const auto& element : idsByView[std::to_string(viewID)].asList()) {
        const int mysteryID = element.asInt();
        OMBREL_LOG("間違い 表示するmystery:%d", mysteryID);
        const auto pictures = getMysterySupMap(mysteryID, onItem, viewID);
        if (!isDifferenceShown(pictures, showType))
            continue;
        if (!addDifference(view, pictures))
            return;
        if (isFlagSet(getFoundFlag(mysteryID)))
            addMark(view, pictures);
    }
}

// The pictures are filed by view. For an item the entry is a list with one map for each angle,
// read at the angle now showing; for a back it is a single map.
VariantMap SupplementsManager::getMysterySupMap(int mysteryID, bool onItem, int viewID) const {
    const auto& data = DataManager::sharedManager();
    const auto byView = data.getMysteryMap(mysteryID)["supplements"];
    const auto& pictures = byView[std::to_string(viewID)];
    if (onItem)
        return pictures.asList()[data.getShowingAngle()].asMap();
    OMBREL_LOG("現在のidは%d", viewID);
    ValueHelper::dumpValue(byView);
    ValueHelper::dumpValue(pictures);
    return pictures.asMap();
}

// Answers a tap on a difference. The callback receives true if it had been found before, in which
// case the pictures just blink, and false for a first find, which also queues the flag, plays the
// sound and adds the mark.
void SupplementsManager::correctAction(Node& view, bool onItem, int mysteryID, const CompletionCallback& callback) {
    const auto& data = DataManager::sharedManager();
    const auto pictures = getMysterySupMap(mysteryID, onItem, onItem ? data.getShowingItemID() : data.getNowBack());
    const auto highlight = createHighlight(view, pictures);
    const float flag = getFoundFlag(mysteryID);
    if (isFlagSet(flag))
        return runBlocked(highlight, [callback] { report(callback, true); });

    OMBREL_LOG("間違いを発見");
    AnswerManager::getInstance().setFoundMystery(true);
    // The flag is queued with the answer manager rather than set here, so this method by itself
    // does not change what getFoundFlag() reads.
    AnswerManager::getInstance().queuedFlagIDs.push_back(flag);
    playPartSound(kCorrectSound);

    // The lambda runs after this method has returned, so it holds its own copy of the pictures. It
    // looks for a mark when it runs, not when it is built, and so does not add a second one of the
    // same name.
    const auto showMark = act::withTarget([pictures](Node& target) {
        const auto name = pictures["correctName"].asString();
        if (const auto mark = target.getChildByName(name) ? nullptr : addMark(target, pictures))
            mark->setName(name);
    });
    // The mark appears 0.3 seconds after the blinking ends, and the callback follows once the
    // sequence is done.
    runBlocked(act::sequence({highlight, act::delay(kMarkDelay), act::on(share(view), showMark)}),
               [callback] { report(callback, false); });
}

} // namespace ombrel
