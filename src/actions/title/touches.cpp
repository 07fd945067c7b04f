// Chooses the script of a tap on the room view, and holds those of the bells, the compass and the speakers.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "actions/base_action_manager.h"
#include "actions/names.h"
#include "actions/title/storyboards.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "interaction/answer_manager.h"
#include "interaction/warp_manager.h"

namespace ombrel {
namespace {

void ringBell(Script& script, const Cue& cue) {
    script.then(BaseActionManager::bellAction(script.stage, cue.index, script.showType));
}

void answerBells(Script& script, const Cue& /*cue*/) {
    // The bells hang over the door: step back into the door view, with its own arrows, before the door opens.
    WarpManager::perform({kSecondStage.doorBack, ReplaceType::None});
    walkTo(script, kSecondStage);
}

void turnNeedle(Script& script, const Cue& cue) {
    script.then(
        BaseActionManager::needleAction(script.stage, BaseActionManager::kPresentPosition, cue.index, script.showType));
}

void answerCompass(Script& script, const Cue& /*cue*/) {
    const auto open = script.picture("sup_3221_anim_0.png", 1);
    const auto shining = script.picture("sup_3221_anim_1.png", 1);
    const auto empty = script.picture("back_3221.png", 1);
    // The lid swings shut over the star at once, and then the star shines in place.
    script.wait(0.5f).cut({}, open, "batan.mp3").wait(0.5f);
    script.swap(open, shining, 0.4f, "shine.mp3").wait(0.5f);
    script.fadeIn(empty, 0.5f).wait(0.6f);
}

/// How far along the route these taps have come: the longest end of them that begins it.
std::size_t reachedAlong(const std::string& route, const std::string& taps) {
    for (std::size_t length = std::min(route.size(), taps.size()); length > 0; --length)
        if (taps.ends_with(std::string_view(route).substr(0, length)))
            return length;
    return 0;
}

/// "anim_chart_13": the boat sails to square 13. A square that goes on along the route keeps the boat there and leaves
/// a wake on the square behind it, so the player sees how much of the route is right; any other square sends it home
/// to the anchor. The tap's digit is entered afterwards, by the area, and the answer takes the last taps.
void sailBoat(Script& script, const Cue& cue) {
    const auto& data = DataManager::sharedManager();
    const auto record = data.getBackData(cue.back)["useInput"].asMap();
    const auto route = data.getAnswerString(cue.back, "useInput");
    const auto taps = AnswerManager::getInstance().getPasscode(false);
    const std::size_t before = reachedAlong(route, taps);
    std::size_t after = reachedAlong(route, taps + Common::transformTo16Decimal(cue.index));
    const auto needs = record["answer"].asMap()["needFlagID"];
    if (after == route.size() && !needs.isNull() && !data.getEnableFlagWithFlagID(needs.asFloat()))
        after = 0;

    // Where the boat is once it has come that far: the anchor, or the square of the route's last digit so far.
    const auto squareAt = [&](std::size_t reached) {
        int square = kChart.start;
        if (reached > 0)
            std::from_chars(&route[reached - 1], &route[reached - 1] + 1, square, 16);
        return square;
    };
    const auto placeOf = [&](int square) { return script.at(0.5f, 0.5f) + script.at(kChart.fromAnchor(square)); };
    const auto boat = script.find(supName(cue.back, "moored_boat"));
    const auto wakeBehind = [&](std::size_t reached) {
        const auto wake = script.picture(supName(cue.back, "wake"));
        if (wake)
            wake->setPosition(placeOf(squareAt(reached)));
        return wake;
    };
    const auto sail = [&](std::size_t reached) {
        return act::on(boat, act::easeInOut(act::moveTo(0.35f, placeOf(squareAt(reached))), 1.5f));
    };

    if (after == before + 1) {
        script.sound("slide.mp3").together({sail(after), script.aside().fadeIn(wakeBehind(before), 0.35f)});
        return;
    }
    // Off the route: the tapped square flashes a cross while the boat shakes its head, so that the refusal shows even
    // with the boat at rest on the anchor; then the wakes go, and it sails home, or out again to the first square.
    ActionList wakesGone;
    for (const auto& child : script.stage.getChildren())
        if (child->getName() == supName(cue.back, "wake"))
            wakesGone.push_back(act::on(child, act::fadeOut(0.3f)));
    const auto miss = script.picture(supName(cue.back, "miss"));
    if (miss)
        miss->setPosition(placeOf(cue.index));
    const auto flash = act::sequence({act::fadeIn(0.08f), act::delay(0.12f), act::fadeOut(0.12f)});
    script.sound("wrong.mp3")
        .together({Kit::swingAction(script.at(0.03f, 0), 0.06f, boat, 1.2f, {.both = true, .times = 3}),
                   act::on(miss, act::sequence({act::repeat(flash, 2), act::removeSelf()}))});
    script.together(std::move(wakesGone)).then(sail(0)).wait(0.1f);
    if (after == 1)
        script.sound("slide.mp3").together({sail(1), script.aside().fadeIn(wakeBehind(0), 0.35f)});
}

/// "cloud_2_pig": the back's pig number 2 bounces under its cloud number 2.
void speak(Script& script, const Cue& cue) {
    const int number = cue.number(1);
    const auto character = cue.word(2);
    const auto name = supName(cue.back, character, number);
    auto speaker = script.find(name);
    if (const auto clip = script.find(supName(cue.back, "clip")); clip && !speaker)
        speaker = clip->getChildByName(name);
    const auto cloud = script.find(supName(cue.back, "cloud", number));
    script.then(Kit::cloudBounceAction(speaker, cloud, Kit::getCharaVoiceName(character)));
}

struct TouchScript {
    std::string_view verb;
    /// Empty for any.
    std::string_view object;
    void (*write)(Script& script, const Cue& cue);
};

// clang-format off
constexpr TouchScript kTouchScripts[] = {
    {"use",    "",        useItem},
    {"cloud",  "",        speak},
    {"choice", "",        enterChoice},
    {"anim",   "bell",    ringBell},
    {"anim",   "compass", turnNeedle},
    {"anim",   "chart",   sailBoat},
    {"answer", "bell",    answerBells},
    {"answer", "compass", answerCompass},
    {"answer", "cloud",   finishDialogue},
    {"refuse", "locked",  showLocked},
    {"refuse", "wrong",   shakeHeldItem},
};
// clang-format on

} // namespace

void BaseActionManager::touchAction(const std::string& key, Node& view, const CompletionCallback& done) {
    OMBREL_LOG("タッチアクション%s", key.c_str());
    const Cue cue(key);
    Script script(view);
    for (const auto& [verb, object, write] : kTouchScripts)
        if (verb == cue.verb && (object.empty() || object == cue.object))
            write(script, cue);
    script.play(done);
}

ActionPtr BaseActionManager::bellAction(Node& view, int index, ShowType showType) {
    Script script(view, showType);
    const auto bell = script.find(supName(110, "bell", index));
    return script.sound("bell_3.mp3").then(swingAction(index % 2 == 0 ? 5.0f : -5.0f, 0.4f, bell, 1.3f));
}

ActionPtr BaseActionManager::needleAction(Node& view, int from, int to, ShowType showType) {
    constexpr float kStep = 72;
    constexpr float kRate = 1.3f;
    Script script(view, showType);
    const auto needle = script.find("sup_3221_needle.png");
    const float present = needle ? needle->getRotation() : 0;
    const float start = from == kPresentPosition ? present : static_cast<float>(from) * kStep;
    const float target = static_cast<float>(to) * kStep;
    const bool thereAlready = saturate<int>(start) % 360 == saturate<int>(target) % 360;
    const auto turn = thereAlready ? act::rotateBy(0.6f, 360) : act::rotateTo(0.4f, target);
    return script.sound("gigigi_short.mp3").on(needle, act::easeIn(turn, kRate));
}

} // namespace ombrel
