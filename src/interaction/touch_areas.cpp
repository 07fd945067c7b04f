// The shape of a touch area, and the conditions under which it accepts a touch.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/audio_manager.h"
#include "core/debug_manager.h"
#include "core/value_helper.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "interaction/open_switch.h"
#include "interaction/touch_manager.h"
#include "platform/native_bridge.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

constexpr double kFullTurn = 360;

/// Angles run clockwise from straight up. The centre lies in every sector.
bool isInSector(const VariantMap& area, Vec2 fromCenter, float radius) {
    // Written as a negation so that a NaN distance is refused too. A point exactly on the rim is
    // outside.
    if (!(fromCenter.length() < radius))
        return false;
    // The centre has no direction, so it must be settled before an angle is computed.
    if (fromCenter == Vec2())
        return true;
    // Passing x before y is what makes the angle clockwise from the top: a point to the right
    // gives 90, one below 180, one to the left -90.
    const double angle = std::atan2(double{fromCenter.x}, double{fromCenter.y}) * 180 / std::numbers::pi;
    // fmod keeps the sign of its first argument, hence the correction. With startAngle 300 and a
    // touch at 90, the remainder is -210 and becomes 150, which a degree of 180 accepts and one of
    // 120 refuses.
    double swept = std::fmod(angle - area["startAngle"].asDouble(), kFullTurn);
    if (swept < 0)
        swept += kFullTurn;
    const double extent = floatOr(area, "degree", kFullTurn);
    // The starting edge belongs to the sector, the closing edge does not. The full circle is
    // tested separately because a tiny negative remainder can round up to exactly 360.
    return extent >= kFullTurn || swept < extent;
}

// RefuseAloud lets the area's refusal sound play, while Refuse stays silent.
enum class Verdict { Accept, Refuse, RefuseAloud };

/// No values at all allow any number.
bool allows(const VariantList& values, int number) {
    return values.empty() || std::ranges::find(values, number, &Variant::asInt) != values.end();
}

VariantList getNeededItems(const VariantMap& area) {
    return ValueHelper::collect(area, "needItemID", "needItemIDs");
}

// The changeAngle test counts the item's angle images: with three of them, angles 0 to 2 may still
// turn and angle 3 may not.
Verdict judgeAngle(const VariantMap& area, const DataManager& data) {
    const int angle = data.getShowingAngle();
    if (area["changeAngle"].asBool() &&
        angle == std::ssize(data.getItemData(data.getShowingItemID())["angles"]["images"].asList())) {
        OMBREL_LOG("最後のangle によるタッチ不可");
        return Verdict::Refuse;
    }
    if (!allows(ValueHelper::collect(area, "needAngle", "needAngles"), angle)) {
        OMBREL_LOG("angle不正によるタッチ不可");
        return Verdict::Refuse;
    }
    return Verdict::Accept;
}

// Any one failing test refuses, but not alike: the single disabling flag and a missing needed flag
// are loud, the list of disabling flags is silent.
Verdict judgeFlags(const VariantMap& area, const DataManager& data) {
    if (isFlagSet(area["disableFlagID"].asFloat())) {
        OMBREL_LOG("disableフラグによるタッチ不可");
        return Verdict::RefuseAloud;
    }
    if (area.has("disableFlagIDs") && data.getEnableFlagWithFlagIDs(area["disableFlagIDs"].asList())) {
        OMBREL_LOG("disableフラグsによるタッチ不可");
        return Verdict::Refuse;
    }
    // A copy, so that the single flag can join the list and one search covers both. A needFlagID
    // of 0 or less sets no condition.
    auto needed = area["needFlagIDs"].asList();
    if (area["needFlagID"].asFloat() > 0)
        needed.push_back(area["needFlagID"]);
    if (const auto* unset = std::ranges::find_if_not(needed, isFlagSet, &Variant::asFloat); unset != needed.end()) {
        OMBREL_LOG("必要フラグ不足によるタッチ不可 :%f", unset->asDouble());
        return Verdict::RefuseAloud;
    }
    return Verdict::Accept;
}

// An area that names no item accepts whatever is selected, even nothing.
Verdict judgeItem(const VariantMap& area, const DataManager& data) {
    if (allows(getNeededItems(area), data.getSelectedItemID()))
        return Verdict::Accept;
    OMBREL_LOG("選択アイテム不良によるタッチ不可");
    return Verdict::Refuse;
}

Verdict judgeTemporaryFlags(const VariantMap& area, const DataManager& data) {
    const auto holds = [&data](const Variant& condition) {
        return data.getEnableWithTemporaryFlagMap(condition.asMap());
    };
    if (const auto& condition = area["needTemporaryFlag"]; !condition.isNull() && !holds(condition)) {
        OMBREL_LOG("temporaryフラグ不良によるタッチ不可 %s", condition["key"].asString().c_str());
        return Verdict::RefuseAloud;
    }
    // An empty or absent list passes, as all_of holds for no elements.
    if (!std::ranges::all_of(area["needTemporaryFlags"].asList(), holds)) {
        OMBREL_LOG("temporaryフラグス不良によるタッチ不可");
        return Verdict::RefuseAloud;
    }
    return Verdict::Accept;
}

Verdict judgeSwitches(const VariantMap& area, const DataManager& data) {
    if (area.has("needShelfID")) {
        const auto key = SupplementsManager::getInstance().getShelfKey(data.getNowBack(), area["needShelfID"].asInt(),
                                                                       ShowType::Play);
        // A shelf without a key refuses just like one whose flag is not 1.
        if (!key || data.getTemporaryFlag(*key).asInt() != 1) {
            OMBREL_LOG("shelfIDによるタッチ不可 %s", key.value_or("").c_str());
            return Verdict::Refuse;
        }
    }
    // An area that closes switches accepts only while an open one is found, so it does not react
    // when there is nothing to close.
    return area["closeSwitches"].asBool() && !findOpenSwitch() ? Verdict::Refuse : Verdict::Accept;
}

Verdict judgeOtherFlags(const VariantMap& area, const DataManager& data) {
    const auto holds = [&data](const Variant& condition) { return data.getEnableWithOtherFlagMap(condition.asMap()); };
    if (area.has("needOtherFlag") && !holds(area["needOtherFlag"])) {
        OMBREL_LOG("otherフラグ不良によるタッチ不可");
        return Verdict::RefuseAloud;
    }
    if (!std::ranges::all_of(area["needOtherFlags"].asList(), holds)) {
        OMBREL_LOG("otherフラグス不良によるタッチ不可");
        return Verdict::RefuseAloud;
    }
    return Verdict::Accept;
}

// Areas that carry a mysteryID react only while the mini game is running; others pass.
Verdict judgeMinigame(const VariantMap& area, const DataManager& data) {
    if (!area.has("mysteryID") || data.isPlayingMinigame())
        return Verdict::Accept;
    OMBREL_LOG("間違い探し中でない。によるタッチ不可");
    return Verdict::Refuse;
}

} // namespace

// Areas are given as fractions of the view, so they scale with it. A positive radius selects the
// sector, with the area's point as its centre; width and height then play no part.
bool TouchManager::isContained(Node& view, const VariantMap& area, Vec2 point) const {
    const Size size = view.getBoundingBox().size;
    const Vec2 origin = size.at(pointOf(area));
    // The radius is a fraction of the width alone, which keeps the circle round: 0.1 on a view of
    // 200 by 300 is 20 in every direction.
    const float radius = area["radius"].asFloat() * size.width;
    const Size extent{size.width * area["width"].asFloat(), size.height * area["height"].asFloat()};
    const bool contained = radius > 0 ? isInSector(area, point - origin, radius) : Rect{origin, extent}.contains(point);
    if (contained && DebugManager::getInstance().showDebugSprite())
        SupplementsManager::getInstance().addDebugSprite(view, area);
    return contained;
}

// More than a query: it can play a sound or vibrate, so call it once per touch and area. The first
// refusal ends the loop, so at most one sound is played, and a silent refusal early in the list
// keeps a later loud one from being heard.
bool TouchManager::checkTouchEnable(const VariantMap& area) const {
    for (const auto judge :
         {judgeAngle, judgeFlags, judgeItem, judgeTemporaryFlags, judgeSwitches, judgeOtherFlags, judgeMinigame}) {
        const Verdict verdict = judge(area, DataManager::sharedManager());
        if (verdict == Verdict::RefuseAloud)
            disableAction(area);
        if (verdict != Verdict::Accept)
            return false;
    }
    // Reaching this point with needed items means that one of them is selected, and the vibration
    // confirms its use.
    if (!getNeededItems(area).empty() && !area["noVibration"].asBool())
        NativeBridge::vibration3D();
    return true;
}

void TouchManager::disableAction(const VariantMap& area) const {
    // Without a disableSE, even a loud refusal makes no sound.
    if (area.has("disableSE"))
        AudioManager::getInstance().playSE(area["disableSE"].asString(), {.noOverlap = true});
}

} // namespace ombrel
