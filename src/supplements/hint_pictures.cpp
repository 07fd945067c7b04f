// Draws the views of a hint or an answer, and leaves the player's state as it was.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"
#include "platform/firebase_bridge.h"
#include "sprites/escape_stage_sprite.h"
#include "supplements/hint_entry.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

/// The sections that an answer picture can show solved.
struct SolvableSection {
    std::string_view key;
    // A plain function pointer, so that the table below can be a compile-time constant and treat
    // all sections alike.
    void (*add)(SupplementsManager&, const ViewBuild&);
};

// Wraps a member function as a plain function of the type the table needs. The member is a
// template argument, so nothing has to be captured.
template <void (SupplementsManager::*Adder)(const ViewBuild&)>
void addWith(SupplementsManager& manager, const ViewBuild& build) {
    (manager.*Adder)(build);
}

// This adder takes its settings one by one instead of as a ViewBuild, so it needs a wrapper of its
// own.
void addPattern(SupplementsManager& manager, const ViewBuild& build) {
    manager.addPatternSprite(build.view, build.onPopUp, build.record, build.showType);
}

void addSliders(SupplementsManager& manager, const ViewBuild& build) {
    OMBREL_LOG("angle?%d", build.angle);
    manager.addSliderSupplements(build);
}

constexpr std::array<SolvableSection, 9> kSolvableSections{{
    {"pattern", addPattern},
    {"useInput", addWith<&SupplementsManager::addInputSupplement>},
    {"orderSprites", addWith<&SupplementsManager::addOrderSupplements>},
    {"rotateSprites", addWith<&SupplementsManager::addRotateSupplements>},
    {"sliderSprites", addSliders},
    {"switchSprites", addWith<&SupplementsManager::addSwitchSupplements>},
    {"useInputRotate", addWith<&SupplementsManager::addInputRotateSupplement>},
    {"changingSprites", addWith<&SupplementsManager::addChangingSupplement>},
    {"labelSupplements", addWith<&SupplementsManager::addLabelSupplement>},
}};

// Null for a key that is not in the table. The pointer leads into a static table and so stays
// valid.
const SolvableSection* findSolvableSection(std::string_view key) {
    const auto found = std::ranges::find(kSolvableSections, key, &SolvableSection::key);
    return found != kSolvableSections.end() ? &*found : nullptr;
}

/// The section that the entry names, or else the record's first that has an answer.
const SolvableSection* chooseSection(const VariantMap& entry, const VariantMap& record) {
    // A section named by the entry is taken without a look at its answer. If the name is unknown
    // the result is null, and the record is not searched instead.
    if (const auto key = entry["key"].asString(); !key.empty())
        return findSolvableSection(key);
    for (const auto& [key, section] : record) {
        const auto* solvable = findSolvableSection(key);
        if (solvable && !section["answer"].isNull())
            return solvable;
        if (solvable)
            OMBREL_LOG("%s: not found answer map. key:%s", "createAnswerSprite", key.c_str());
    }
    return nullptr;
}

// A record either lists its views under "backs" or is itself the one entry, recognised by its
// "id". With neither there are no views, and createBacksSprite() is handed an empty list.
VariantList listEntries(const VariantMap& record) {
    if (record.has("backs"))
        return record["backs"].asList();
    return record.has("id") ? VariantList{record} : VariantList();
}

SpritePtr createBasePicture(const std::string& fileName) {
    const auto picture = EscapeStageSprite::createWithSpriteFileName(fileName);
    if (picture)
        picture->setCascadeOpacityEnabled(true);
    return picture;
}

SpritePtr createHintBase(const std::string& fileName) {
    // The file name is logged before loading starts, so that it is already in the crash log if
    // loading goes wrong.
    FireBaseBridge::getInstance().logForCrashlytics(format(
        "Title:%s:CreateHintSprite:%s", EscapeDataManager::getInstance().getTitleName().c_str(), fileName.c_str()));
    auto picture = createBasePicture(fileName);
    if (picture)
        picture->setName(fileName);
    return picture;
}

/// Gives an item's square picture the proportions of a room view.
SpritePtr mount(const SpritePtr& picture, Color3 color) {
    // The card keeps the picture's width and takes its height from the aspect ratio, with the
    // picture in the middle. An item can then stand beside room views in arrange().
    const float width = picture->getContentSize().width;
    auto card = Sprite::createRectangle({width, width * SupplementsManager::getAspectRatio()}, color);
    card->setCascadeOpacityEnabled(true);
    picture->setPosition(card->getContentSize().center());
    card->addChild(picture);
    return card;
}

void runBackHook(SupplementsManager& manager, Node& view, int viewID, const VariantMap& record, ShowType showType) {
    if (const auto key = record["customActionKey"].asString(); !key.empty())
        manager.customBackAction(view, viewID, key, showType);
}

// Ids below 1 and missing pictures give null, and the caller leaves the view out. The custom hook
// runs after the supplements are added, so it can work on them, and the fingers come last.
SpritePtr drawHintBack(SupplementsManager& manager, const VariantMap& entry, ShowType showType) {
    const auto& data = DataManager::sharedManager();
    const int back = entry["id"].asInt();
    auto view = back >= 1 ? createHintBase(data.getBackName(back)) : nullptr;
    if (!view)
        return nullptr;
    manager.addSupplementToMain(*view, back, /*withGimmicks=*/true, showType);
    runBackHook(manager, *view, back, data.getBackData(back), showType);
    manager.showFinger(entry, *view);
    return view;
}

SpritePtr drawHintItem(SupplementsManager& manager, const VariantMap& entry, ShowType showType) {
    const int itemID = entry["id"].asInt();
    const int angle = entry["angle"].asInt();
    const auto record = DataManager::sharedManager().getItemData(itemID);
    const auto picture = createHintBase(DataManager::getItemPictureName(record, angle));
    if (!picture)
        return nullptr;
    manager.addSupplementToPopUp(*picture, itemID, angle, /*withGimmicks=*/true, showType);
    // The fingers go onto the picture before it is mounted, since their positions are fractions of
    // the item's picture and not of the taller card.
    manager.showFinger(entry, *picture);
    auto view = mount(picture, kHintPaperColor);
    view->setName("itemBase");
    return view;
}

SpritePtr drawHintView(SupplementsManager& manager, const VariantMap& entry, ShowType showType) {
    // An entry with a file name is shown as that bare picture: no supplements, hook or fingers are
    // added here, and its other settings do not change which picture is drawn.
    if (entry.has("fileName"))
        return createHintBase(entry["fileName"].asString());
    return isItemEntry(entry) ? drawHintItem(manager, entry, showType) : drawHintBack(manager, entry, showType);
}

// Draws one view with its puzzle solved. The ordinary supplements come first, then the one section
// picked by chooseSection(), which receives the show type and can so present its answer. Unlike a
// hint view it gets no fingers here; createBacksSprite() adds them if there are several views.
SpritePtr drawAnswerView(SupplementsManager& manager, const VariantMap& entry, ShowType showType) {
    const auto& data = DataManager::sharedManager();
    const bool onItem = isItemEntry(entry);
    const int id = entry["id"].asInt();
    const int angle = entry["angle"].asInt();
    const auto record = onItem ? data.getItemData(id) : data.getBackData(id);
    auto fileName = entry["name"].asString();
    // The entry may name a picture of its own; otherwise it is the usual one of the item at that
    // angle, or of the back.
    if (fileName.empty())
        fileName = onItem ? DataManager::getItemPictureName(record, angle) : data.getBackName(id);
    const auto view = createBasePicture(fileName);
    if (!view)
        return nullptr;

    manager.showBackName(*view, id);
    if (onItem) {
        manager.addSupplementToPopUp(*view, id, angle, /*withGimmicks=*/false, showType);
    } else {
        manager.addSupplementToMain(*view, id);
        manager.addAnchorSpritesToMain(*view, record);
    }
    if (const auto* section = chooseSection(entry, record))
        section->add(
            manager,
            {.view = *view, .record = record, .id = id, .onPopUp = onItem, .angle = angle, .showType = showType});
    runBackHook(manager, *view, id, record, showType);
    return onItem ? mount(view, colors::kWhite) : view;
}

/// Only the first value seen is the player's; later ones were forced by an earlier entry.
void remember(VariantMap& saved, const std::string& key, const Variant& playersValue, int forcedValue) {
    OMBREL_LOG("強制フラグセット %s %d", key.c_str(), forcedValue);
    // If the player's value is 0 and two entries force 1 and then 2, the second call would see 1.
    // Keeping the first value means that 0 is restored.
    if (!saved.contains(key))
        saved.set(key, playersValue);
}

/// The entry's settings in the order that they are applied: the list, then the single one, which so has the last word.
VariantList listForced(const VariantMap& entry, std::string_view oneKey, std::string_view listKey) {
    VariantList settings = entry[listKey].asList();
    if (entry.has(oneKey))
        settings.push_back(entry[oneKey]);
    return settings;
}

} // namespace

// Draws each entry with its flags forced, since the supplements read those flags while they are
// being added. Flags are not reset between entries, so what one entry forces still holds for the
// next unless that one changes it.
SpritePtr SupplementsManager::createHintSprite(const VariantMap& record, ShowType showType) {
    std::vector<SpritePtr> views;
    for (const auto& element : listEntries(record)) {
        const auto entry = element.asMap();
        // This must come before drawHintView(), which would otherwise show the view in the
        // player's current state.
        enableFlagOnHint(entry, isItemEntry(entry), entry["id"].asInt());
        if (const auto view = drawHintView(*this, entry, showType)) {
            addItemBadge(*view, entry);
            showBackName(*view, entry["id"].asInt());
            views.push_back(view);
        }
    }
    auto picture = createBacksSprite(views, record, showType, /*isAnswer=*/false);
    // The reset waits until the picture is composed, so that the hooks run by createBacksSprite()
    // still find the forced flags. It is reached too when no view could be drawn.
    resetFlagOnHint();
    return picture;
}

// Works like createHintSprite() but forces no flags: the solved state comes from the answer in the
// chosen section, so there is nothing to put back.
SpritePtr SupplementsManager::createAnswerSprite(const VariantMap& record, ShowType showType) {
    std::vector<SpritePtr> views;
    for (const auto& entry : listEntries(record)) {
        if (const auto view = drawAnswerView(*this, entry.asMap(), showType)) {
            addItemBadge(*view, entry.asMap());
            views.push_back(view);
        }
    }
    return createBacksSprite(views, record, showType, /*isAnswer=*/true);
}

// Puts the player's flags into the state that the hint is to show, noting the old values for
// resetFlagOnHint(). A call must be followed by that reset, or the forced values stay in the game.
void SupplementsManager::enableFlagOnHint(const VariantMap& entry, bool itemEntry, int viewID) {
    auto& data = DataManager::sharedManager();
    const auto forceTemporary = [&](const std::string& key, int value) {
        // The old value has to be noted before it is overwritten.
        remember(savedTemporaryFlags, key, data.getTemporaryFlag(key), value);
        data.setTemporaryFlag(key, value);
    };

    // A shelf applies to backs alone, and "shelfIndex" goes before "shelfID" when both are given.
    // Its flag is set to 1 if the shelf has a key.
    if (const auto& shelf = entry[entry.has("shelfIndex") ? "shelfIndex" : "shelfID"]; !itemEntry && !shelf.isNull()) {
        if (const auto key = getShelfKey(viewID, shelf.asInt(), ShowType::HintPreview))
            forceTemporary(*key, 1);
    }
    // Every setting of the entry, its single one and its list, is forced: all the old values are taken first.
    for (const auto& setting : ValueHelper::collect(entry, "setTemporaryFlag", "setTemporaryFlags")) {
        const auto key = setting["key"].asString();
        remember(savedTemporaryFlags, key, data.getTemporaryFlag(key), setting["value"].asInt());
    }
    // If the list sets a key to 1 and the single setting sets it to 2, the flag ends up as 2.
    for (const auto& setting : listForced(entry, "setTemporaryFlag", "setTemporaryFlags"))
        data.setTemporaryFlag(setting["key"].asString(), setting["value"].asInt());
    // The other flags follow the same two passes, but are kept in a map of their own, because the
    // same key may exist in both stores.
    for (const auto& setting : ValueHelper::collect(entry, "setOtherFlag", "setOtherFlags")) {
        const auto key = setting["key"].asString();
        remember(savedOtherFlags, key, data.getOtherFlag(key), setting["value"].asInt());
    }
    for (const auto& setting : listForced(entry, "setOtherFlag", "setOtherFlags"))
        data.overrideOtherFlag(setting["key"].asString(), setting["value"].asInt());
}

// Writes back what remember() saved. With nothing saved it changes no flag.
void SupplementsManager::resetFlagOnHint() {
    auto& data = DataManager::sharedManager();
    for (const auto& [key, value] : savedTemporaryFlags)
        data.setTemporaryFlag(key, value.asInt());
    for (const auto& [key, value] : savedOtherFlags)
        data.overrideOtherFlag(key, value);
    // The maps must be emptied, because remember() keeps a key that it already holds. Left as they
    // are, they would make the next hint restore the values from before this one and lose what the
    // player did in between.
    savedTemporaryFlags.clear();
    savedOtherFlags.clear();
}

} // namespace ombrel
