// The cycle of a switch, its pictures and its overlays.
#include "sprites/switch_sprite.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// A set removal flag hides the overlay whatever else holds. The named flag is looked up only when
// the overlay asks for one, so an overlay with neither setting is shown.
bool isOverlayShown(const VariantMap& overlay) {
    if (isFlagSet(overlay["removeFlagID"].asFloat()))
        return false;
    if (overlay.has("needOtherFlag") &&
        !DataManager::sharedManager().getEnableWithOtherFlagMap(overlay["needOtherFlag"].asMap())) {
        OMBREL_LOG("other flag不足 %s", overlay["name"].asString().c_str());
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<SwitchSprite> SwitchSprite::create(const VariantMap& entry, int number, const PartContext& context) {
    return make<SwitchSprite>(entry, number, context);
}

bool SwitchSprite::init(VariantMap entry, int number, const PartContext& context) {
    identify(entry, number, context);
    // The switch's own name is taken before the entry's "name" is overwritten with the name of a
    // picture below.
    const auto switchName = stringOr(entry, "name", numbered(context.headerName, number));
    minIndex = entry["minIndex"].asInt();
    // The range includes both ends: a minimum of 2 and a count of 3 give 2 to 4. The sum is made
    // in double and then saturated, so large settings cannot overflow an int.
    maxIndex = saturate<int>(static_cast<double>(minIndex) + entry["count"].asInt() - 1);
    // This reads the number set by identify() and the minimum set above, so it has to follow both.
    index = findStartingIndex(entry, switchName, context);

    const bool startsBlank = entry["defaultEmpty"].asBool() && index == minIndex;
    entry.set("name", startsBlank ? std::string() : numberedPicture(switchName, index));
    if (!initWithEntry(entry, context.parent, {.angle = context.angle}))
        return false;

    // Keys and picture names are built from getName(), so the plain name must be in place before
    // save() runs or the texture changes.
    setName(switchName);
    setPlaySE(entry["playSE"].asString());
    overlays = entry["supplements"].asMap();
    addSupplements();
    if (context.showType == ShowType::Play && !getDisabled())
        save();
    return true;
}

// The starting index comes from the first source that has one: a string answer read at this part's
// number, an answer list searched by the switch's play key, the stored flag, then the entry's
// "index". The last two are raised to the minimum if they lie below it.
int SwitchSprite::findStartingIndex(const VariantMap& entry, const std::string& switchName,
                                    const PartContext& context) const {
    if (const auto solution = getSecuredAnswer(context.answer)) {
        if (const auto passcode = solution->asString();
            solution->getKind() == Variant::Kind::String && std::cmp_less(getNumber(), passcode.size()))
            return readPasscode(passcode, getNumber());
        if (const auto setting = findSetting(solution->asList(), getTemporaryKey(switchName, ShowType::Play)))
            return *setting;
    }
    const auto stored = DataManager::sharedManager().getTemporaryFlag(getTemporaryKey(switchName, context.showType));
    return std::max(minIndex, (stored.isNull() ? entry["index"] : stored).asInt());
}

void SwitchSprite::switching(const StepCallback& callback) {
    // Without a "count" there is nothing to cycle through, and the switch stays at its minimum.
    const auto period = std::int64_t{maxIndex} + 1;
    // With a range of 1 to 3 the period is 4: index 2 goes to 3, and index 3 goes to 0, which is
    // then raised to 1. The test for zero avoids a division by zero when the highest index is -1.
    const auto next = period != 0 ? (std::int64_t{index} + 1) % period : minIndex;
    switching(callback, std::max(minIndex, static_cast<int>(next)));
}

void SwitchSprite::switching(const StepCallback& callback, int newIndex, bool playSound) {
    if (getDisabled())
        return report(callback);
    if (playSound)
        playPartSound(getPlaySE());
    // The index is stored before the picture changes, because addSupplements(), called from
    // changeTexture(), picks the overlays by the stored index.
    setIndexSave(newIndex);
    changeTexture(callback, index);
}

void SwitchSprite::changeTexture(const StepCallback& callback, int shownIndex) {
    initWithSpriteFileName(numberedPicture(getName(), shownIndex), /*allowEmpty=*/true);
    if (const auto* view = getParent())
        scaleToWidth(*this, view->getContentSize().width);
    addSupplements();
    report(callback);
}

void SwitchSprite::addSupplements() {
    removeAllChildren();
    // A flag key of 0 stands for no condition, so its overlays depend on their own settings alone.
    for (const auto& [flagKey, list] : overlays[std::to_string(index)].asMap()) {
        if (const Variant flag = flagKey; flag.asInt() != 0 && !isWholeFlagSet(flag))
            continue;
        for (const auto& overlay : list.asList()) {
            if (isOverlayShown(overlay.asMap()))
                SupplementsManager::getInstance().addSupplementToCenter(*this, overlay["name"].asString(),
                                                                        /*transparent=*/false, /*add=*/true);
        }
    }
}

std::string SwitchSprite::getTemporaryKey(const std::string& switchName, ShowType showType) const {
    return chooseKey(format("switch_%s", switchName.c_str()), showType);
}

std::string SwitchSprite::save(const std::string& key) const {
    // With memory off nothing is written, but the caller still gets the key.
    if (memory)
        DataManager::sharedManager().setTemporaryFlag(key, index);
    return key;
}

void SwitchSprite::setIndexSave(int newIndex) {
    index = newIndex;
    save();
}

} // namespace ombrel
