// The order in which a back, a close-up and an item box are drawn.
#include <map>

#include "core/value_helper.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/format.h"
#include "platform/firebase_bridge.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Draws backs, close-ups and item boxes by running the adders in a fixed order over one ViewBuild,
// which carries the view, record, angle and show type. Plain pictures come first, and drawing
// stops there unless gimmicks are wanted; the operable parts follow. Backs choose their plain
// pictures by progress and named flags, items by angle. Close-ups and item boxes share
// buildCloseUp and differ in the `live` field, which decides whether their parts replace the ones
// in play.
void leaveBreadcrumb(const ViewBuild& build, const std::string& pictureName) {
    FireBaseBridge::getInstance().logForCrashlytics(
        format("プレイタイトル%s：表示背景番号%d：スプライトネーム%s：ShowType：%d",
               EscapeDataManager::getInstance().getTitleName().c_str(), build.id, pictureName.c_str(),
               static_cast<int>(build.showType)));
}

/// An item lists its plain pictures by angle, where a back lists them by flag.
void addAnglePictures(const ViewBuild& build) {
    // Names that the record currently removes are skipped below, so a picture can be listed for an
    // angle and still be absent.
    const auto removed = DataManager::sharedManager().getRemoveSupplementsNames(build.record);
    for (const auto& element : build.record["supplements"][std::to_string(build.angle)].asList()) {
        const auto name = element.asString();
        if (ValueHelper::isContainsValue(removed, name))
            continue;
        if (const auto picture = EscapeStageSprite::createWithSpriteFileName(name)) {
            // The picture is centred but keeps its own size, whereas addSupplementToCenter would
            // scale it to the view's width. One that cannot be made is passed over without a log
            // entry.
            picture->setPosition(build.view.getContentSize().center());
            picture->setName(name);
            build.view.addChild(picture);
        }
    }
}

} // namespace

void SupplementsManager::addSupplementToMain(Node& view, int back, bool withGimmicks, ShowType showType) {
    addSupplementToMain(view, back, DataManager::sharedManager().getBackData(back), withGimmicks, showType);
}

void SupplementsManager::addSupplementToMain(Node& view, int back, const VariantMap& record, bool withGimmicks,
                                             ShowType showType) {
    const ViewBuild build{.view = view,
                          .record = record,
                          .id = back,
                          .angle = DataManager::sharedManager().getShowingAngle(),
                          .showType = showType};
    // Siblings of equal z-order are drawn in the order they were added, so moving a call in this
    // list can change what covers what.
    addFlagPictures(build);
    addNamedFlagPictures(build);
    addSupplementsCustom(view, record);
    if (!withGimmicks)
        return;

    // A back has no angles. Its labels, unlike its other parts, do not mind how an open close-up is turned.
    ViewBuild frontal = build;
    frontal.angle = 0;

    addAnchorSpritesToMain(view, record);
    addClippingNode(view, record);
    addMysterySup(view, /*onItem=*/false, back, showType);
    addLabelSupplement(frontal);
    addSwitchSupplements(build);
    addRotateSupplements(build);
    addChangingSupplement(build);
    addInputSupplement(build);
    addInputRotateSupplement(build);
    addOrderSupplements(build);
    addDragSupplements(build);
    addSliderSupplements(build);
    addSpineSupplement(view, record);
    addParticle(build);
    // Only the invitation is drawn here. The lock itself comes from addPatternSprite, which
    // neither a back nor a close-up calls while it is being built.
    addPatternFingerAction(view, record, showType);
}

void SupplementsManager::addSupplementToPopUp(Node& view, int itemID, int angle, bool withGimmicks, ShowType showType) {
    // `live` is left to its default, so a close-up drawn for play replaces the live parts and one
    // drawn for a photo, hint or answer does not.
    buildCloseUp({.view = view,
                  .record = DataManager::sharedManager().getItemData(itemID),
                  .id = itemID,
                  .onPopUp = true,
                  .angle = angle,
                  .showType = showType},
                 withGimmicks);
}

std::shared_ptr<EscapeStageSprite> SupplementsManager::createItemBox(int itemID) {
    const auto record = DataManager::sharedManager().getItemData(itemID);
    // Null is kept for an id without a record. A record whose picture is missing still gives a
    // box, though a blank one.
    if (record.empty())
        return nullptr;
    auto picture = EscapeStageSprite::createWithSpriteFileName(record["name"].asString());
    if (picture) {
        // The parts become children of the picture, so this makes the whole box fade as one.
        picture->setCascadeOpacityEnabled(true);
        // Boxes are rebuilt whenever the items change, also while a close-up is open and its parts are in use.
        buildCloseUp({.view = *picture, .record = record, .id = itemID, .onPopUp = true, .live = false},
                     /*withGimmicks=*/true);
    } else {
        // An item that is owned must stay selectable. What lies on its picture is placed and sized by the picture, so
        // without one the box stays blank.
        picture = EscapeStageSprite::create();
    }
    createDebugLabel(*picture, itemID);
    return picture;
}

// Items support fewer kinds of section than backs: anchored sprites, clipping nodes, changing,
// order and drag parts, rotating inputs and skeletal figures have no adder here, so such sections
// in an item's record draw nothing.
void SupplementsManager::buildCloseUp(const ViewBuild& build, bool withGimmicks) {
    addAnglePictures(build);
    addSupplementsCustom(build.view, build.record);
    if (!withGimmicks)
        return;

    addMysterySup(build.view, /*onItem=*/true, build.id, build.showType);
    addLabelSupplement(build);
    addSwitchSupplements(build);
    addRotateSupplements(build);
    addSliderSupplements(build);
    addInputSupplement(build);
    addParticle(build);
    addPatternFingerAction(build.view, build.record, build.showType);
}

// Pictures are first collected by flag and then added in rising numeric order. As texts "10" would
// come before "9"; as numbers 9 is added first and 10 lies over it. A multimap is used because two
// different texts, such as "2" and "2.0", can give the same number, and both lists must survive.
void SupplementsManager::addFlagPictures(const ViewBuild& build) {
    const auto& data = DataManager::sharedManager();
    const auto removed = data.getRemoveSupplementsNames(build.record);

    // The keys are texts, and later progress has to lie on top of earlier.
    std::multimap<float, VariantList> namesByFlag;
    for (const auto& [key, names] : DataManager::getSupplementsMap(build.record)) {
        // Flag 0 needs no progress, so its pictures show from the start. Being ignored overrides
        // both cases, even for a flag that is set.
        if (const float flag = Variant(key).asFloat(); (flag == 0 || isFlagSet(flag)) && !isIgnored(flag))
            namesByFlag.emplace(flag, names.asList());
    }

    for (const auto& [flag, names] : namesByFlag) {
        for (const auto& element : names) {
            const auto name = element.asString();
            if (ValueHelper::isContainsValue(removed, name))
                continue;
            // Logged before the picture is loaded, so its name is already on record if loading it
            // brings the game down.
            leaveBreadcrumb(build, name);
            addPicture(build.view, name, data.getZorderBySupName(name, 0, build.id));
        }
    }
}

// An entry must pass its gate as well as its flag test. Pictures of temporary flags are added
// before those of the other flags, and the removed names that addFlagPictures skips are not
// consulted here.
void SupplementsManager::addNamedFlagPictures(const ViewBuild& build) {
    const auto& data = DataManager::sharedManager();
    for (const auto& element : DataManager::getTemporarySupplementsVec(build.record)) {
        const auto entry = element.asMap();
        if (!checkAddable(entry) || !data.getEnableWithTemporaryFlagMap(entry, build.showType))
            continue;
        const auto name = entry["name"].asString();
        // A "dynamic" entry lets the flag's value pick the picture: at value 3 it shows the
        // picture numbered 3 of that name. Other entries show the name as it stands.
        const int value = data.getTemporaryFlag(entry["key"].asString(), build.showType).asInt();
        addPicture(build.view, entry["dynamic"].asBool() ? numberedPicture(name, value) : name);
    }
    for (const auto& element : DataManager::getOtherFlagSupplementsVec(build.record)) {
        const auto entry = element.asMap();
        // Only these entries carry a z-order of their own; the temporary ones above are added at
        // 0.
        if (checkAddable(entry) && data.getEnableWithOtherFlagMap(entry, build.showType))
            addPicture(build.view, entry["name"].asString(), entry["zOrder"].asInt());
    }
}

} // namespace ombrel
