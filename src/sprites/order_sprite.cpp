// The piece that a slot starts with, and its four moves.
#include "sprites/order_sprite.h"

#include <algorithm>

#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"

namespace ombrel {

namespace {

// Shows the piece that lies in one slot and lets it be lifted, put down, exchanged or filled from
// an item. The first piece comes from the stored index or the entry's rule, and a solved answer
// overrides both. The node's name doubles as the stem of the pictures and as the base of the
// storage key, so it has to stay the slot's name. Position and scale at rest are remembered, and
// the moves return to them.
constexpr Vec2 kDefaultLift{0, 0.1f};
constexpr float kDefaultAnimateScale = 1.1f;
constexpr float kLiftTime = 0.15f;
constexpr float kLiftScale = 1.2f;
constexpr float kFillTime = 0.5f;
constexpr float kFillPause = 0.3f;

/// The flag in an entry's "withFlag", which is the id itself or a map that holds it.
float getFillFlag(const Variant& withFlag) {
    return (withFlag.getKind() == Variant::Kind::Map ? withFlag["flag"] : withFlag).asFloat();
}

/// The piece of a slot that has stored none. An item used on it in an earlier run is known by the flag that it set.
int findFirstIndex(const Variant& rule, const VariantList& itemUses) {
    const auto& withFlag = rule["withFlag"];
    // An index given beside the flag wins. Otherwise the item use that sets the same flag decides:
    // with flag 5 and a use whose "enFlagID" is 5 and "setIndex" is 2, the slot starts with piece
    // 2. Without a match the default holds.
    if (const float flag = getFillFlag(withFlag); isFlagSet(flag)) {
        if (!withFlag["index"].isNull())
            return withFlag["index"].asInt();
        for (const auto& use : itemUses) {
            if (use["enFlagID"].asFloat() == flag)
                return use["setIndex"].asInt();
        }
    }
    return rule["default"].asInt();
}

} // namespace

std::shared_ptr<OrderSprite> OrderSprite::create(const VariantMap& entry, int number, const PartContext& context,
                                                 const VariantList& itemUses) {
    return make<OrderSprite>(entry, number, context, itemUses);
}

// The entry is taken by value because its name and flag are rewritten here before it is passed on.
bool OrderSprite::init(VariantMap entry, int number, const PartContext& context, const VariantList& itemUses) {
    identify(entry, number, context);
    const auto slotName = stringOr(entry, "name", numbered(context.headerName, number));

    // A stored index goes before the rule, so a flag that is set later no longer changes a slot
    // that has been saved. The name is passed in because the node does not carry it yet.
    if (const auto stored = DataManager::sharedManager().getTemporaryFlag(getTemporaryKey(slotName));
        !stored.isNull()) {
        index = stored.asInt();
    } else {
        const auto rule = entry["index"];
        index = findFirstIndex(rule, itemUses);
        if (!rule["withFlag"].isNull())
            entry.set("needFlagID", getFillFlag(rule["withFlag"]));
    }
    // Comes after both other sources, so a solved slot shows the answer's piece even where another
    // one was stored.
    if (const auto solution = getSecuredAnswer(context.answer))
        index = readPasscode(solution->asString(), number);

    // An empty slot still gets a picture, the blank one, so that it has a node with a place and
    // can be filled later.
    entry.set("name", index == kEmpty ? kEmptyFileName : numberedPicture(slotName, index));
    if (!initWithEntry(entry, context.parent, {.angle = context.angle}))
        return false;

    setAnchorPoint(pointOf(entry, getAnchorPoint()));
    // Has to come before the save at the end, which builds its key from the node's name.
    setName(slotName);
    defaultPos = getPosition();
    defaultScale = getScale();
    // Without a parent the size is zero and so is the lift. In a parent 400 high, the default lift
    // is 40 upwards.
    const Size parentSize = context.parent ? context.parent->getContentSize() : Size{};
    distance = parentSize.at(entry.has("distance") ? pointOf(entry["distance"].asMap()) : kDefaultLift);
    animateScale = floatOr(entry, "scale", kDefaultAnimateScale);
    // Other ways of showing the slot leave the stored index untouched.
    if (context.showType == ShowType::Play)
        saveIndex();
    return true;
}

void OrderSprite::up(const CompletionCallback& callback) {
    // An empty slot has nothing to lift. The caller is told so at once, and the slot does not
    // become selected.
    if (index == kEmpty)
        return report(callback, false);
    playPartSound(getPlaySE());
    isSelected = true;

    // The report waits for the end of the lift in the two animated cases; without an animation it
    // is made immediately.
    const auto lifted = act::call([callback] { report(callback, true); });
    if (orderAnimateType == OrderAnimateType::Move) {
        runAction(act::sequence({act::moveTo(kLiftTime, defaultPos + distance), lifted}));
    } else if (orderAnimateType == OrderAnimateType::Scale) {
        // This multiplies the present scale, which is why putting the piece down sets the
        // remembered scale instead of dividing.
        runAction(act::sequence({act::scaleBy(kLiftTime, kLiftScale), lifted}));
    } else {
        setPosition(defaultPos + distance);
        report(callback, true);
    }
}

void OrderSprite::down() {
    isSelected = false;
    setPosition(defaultPos);
    setScale(defaultScale);
    playPartSound(getPlaySE());
}

void OrderSprite::change(int newIndex, Size parentSize, bool save, bool playSound) {
    isSelected = false;
    setPosition(defaultPos);
    index = newIndex;
    // Emptying the slot only makes it transparent; the old picture stays loaded until another
    // piece replaces it.
    setOpacity(index == kEmpty ? 0 : 255);
    if (index != kEmpty) {
        setSpriteFileName(numberedPicture(getName(), index));
        if (playSound)
            playPartSound(getPlaySE());
    }
    // Pictures may differ in size, so the scale is worked out again for each change, and the scale
    // at rest with it.
    fitTo(parentSize);
    if (save)
        saveIndex();
}

void OrderSprite::useItem(const Variant& itemUses, Size parentSize, const CompletionCallback& callback) {
    const auto uses = itemUses.asList();
    const int selectedItem = DataManager::sharedManager().getSelectedItemID();
    const auto match =
        std::ranges::find(uses, selectedItem, [](const Variant& use) { return use["needItemID"].asInt(); });
    // An item goes into an empty slot only, and only if one of the uses names the selected item.
    if (index != kEmpty || match == uses.end())
        return report(callback, false);

    playPartSound(getPlaySE());
    // The new picture is set at once but kept transparent, while the index stays empty until the
    // fade and the pause are over, 0.8 seconds later.
    initWithSpriteFileName(numberedPicture(getName(), (*match)["setIndex"].asInt()));
    fitTo(parentSize);
    setOpacity(0);
    // The use is copied into the closure, as the list it was found in is gone by the time the
    // action gets here.
    const auto fill = [this, use = *match, callback] {
        auto& data = DataManager::sharedManager();
        // The index is set first because saveIndex stores the field.
        index = use["setIndex"].asInt();
        saveIndex();
        playPartSound(kCorrectSound);
        data.setEnableFlag(use["enFlagID"].asFloat());
        data.removeItemWithID(data.getSelectedItemID());
        report(callback, true);
    };
    runAction(act::sequence({act::fadeIn(kFillTime), act::delay(kFillPause), act::call(fill)}));
}

std::string OrderSprite::getTemporaryKey(const std::string& slotName) const {
    // The slot "cup" offers "order_cup"; chooseKey has the last word on the key. Reading and
    // saving both pass through here, so that they agree.
    auto key = chooseKey(format("order_%s", slotName.c_str()));
    if (getCustumFlagKey().empty() && getAppendButtonIndexToKey())
        OMBREL_LOG("%s appendしました %s", __func__, key.c_str());
    return key;
}

void OrderSprite::saveIndex() const {
    const auto key = getTemporaryKey(getName());
    OMBREL_LOG("%s : index:%d saveKey:%s", __func__, index, key.c_str());
    DataManager::sharedManager().setTemporaryFlag(key, index);
}

void OrderSprite::fitTo(Size parentSize) {
    scaleToWidth(*this, parentSize.width);
    defaultScale = getScale();
}

} // namespace ombrel
