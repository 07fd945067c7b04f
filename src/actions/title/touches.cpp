// Chooses the script of a tap on the room view, and holds those of the bells, the compass and the speakers.
#include <string>
#include <string_view>

#include "actions/base_action_manager.h"
#include "actions/names.h"
#include "actions/title/storyboards.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"

namespace ombrel {
namespace {

void ringBell(Script& script, const Cue& cue) {
    script.then(BaseActionManager::bellAction(script.stage, cue.index, script.showType));
}

void answerBells(Script& script, const Cue& /*cue*/) {
    walkTo(script, kSecondStage);
}

// The needle sets out from wherever it stands now, and the cue's index is the position it turns
// to.
void turnNeedle(Script& script, const Cue& cue) {
    script.then(
        BaseActionManager::needleAction(script.stage, BaseActionManager::kPresentPosition, cue.index, script.showType));
}

// The three pictures share z-order 1, so the order in which they are made decides what covers
// what. That is why the last one can simply fade in over the shining one, with no step to take
// that away.
void answerCompass(Script& script, const Cue& /*cue*/) {
    const auto open = script.picture("sup_3221_anim_0.png", 1);
    const auto shining = script.picture("sup_3221_anim_1.png", 1);
    const auto empty = script.picture("back_3221.png", 1);
    script.sound("batan.mp3").fadeIn(open, 0.5f).wait(0.5f);
    script.swap(open, shining, 0.4f, "shine.mp3").wait(0.5f);
    script.fadeIn(empty, 0.5f).wait(0.6f);
}

/// "cloud_2_pig": the back's pig number 2 bounces under its cloud number 2.
void speak(Script& script, const Cue& cue) {
    const int number = cue.number(1);
    const auto character = cue.word(2);
    const auto name = supName(cue.back, character, number);
    // A speaker may sit on the stage itself or inside the back's clip node. The stage is searched
    // first, and the clip only when that finds nothing; the cloud is looked for on the stage
    // alone.
    auto speaker = script.find(name);
    if (const auto clip = script.find(supName(cue.back, "clip")); clip && !speaker)
        speaker = clip->getChildByName(name);
    const auto cloud = script.find(supName(cue.back, "cloud", number));
    script.then(Kit::cloudBounceAction(speaker, cloud, Kit::getCharaVoiceName(character)));
}

// One row of the table below: a cue with this verb and object has its steps written by this
// function.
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
    {"answer", "bell",    answerBells},
    {"answer", "compass", answerCompass},
    {"answer", "cloud",   finishDialogue},
};
// clang-format on

} // namespace

// Turns the key into a cue, lets the table write the steps, and plays them. A key that fits no row
// leaves the script empty, and then just the report to `done` is played.
void BaseActionManager::touchAction(const std::string& key, Node& view, const CompletionCallback& done) {
    OMBREL_LOG("タッチアクション%s", key.c_str());
    const Cue cue(key);
    Script script(view);
    // The loop does not stop at a match, so a new row that overlaps another would add its steps
    // after the other's. As the table stands, a cue fits one row at most.
    for (const auto& [verb, object, write] : kTouchScripts)
        if (verb == cue.verb && (object.empty() || object == cue.object))
            write(script, cue);
    script.play(done);
}

// Neighbouring bells swing in opposite directions: index 2 starts with 5 degrees, index 3 with -5.
ActionPtr BaseActionManager::bellAction(Node& view, int index, ShowType showType) {
    Script script(view, showType);
    const auto bell = script.find(supName(110, "bell", index));
    return script.sound("bell_3.mp3").then(swingAction(index % 2 == 0 ? 5.0f : -5.0f, 0.4f, bell, 1.3f));
}

// Positions are 72 degrees apart, five to a full turn, so position 2 stands at 144 degrees.
ActionPtr BaseActionManager::needleAction(Node& view, int from, int to, ShowType showType) {
    constexpr float kStep = 72;
    constexpr float kRate = 1.3f;
    Script script(view, showType);
    const auto needle = script.find("sup_3221_needle.png");
    const float present = needle ? needle->getRotation() : 0;
    const float start = from == kPresentPosition ? present : static_cast<float>(from) * kStep;
    const float target = static_cast<float>(to) * kStep;
    // Compared within one turn, because a full turn adds up: a needle at 144 that is sent to
    // position 2 spins on to 504, and 504 % 360 is 144 again, so the next such tap still counts as
    // being there.
    const bool thereAlready = saturate<int>(start) % 360 == saturate<int>(target) % 360;
    // Turning to the angle it already has would show nothing, so the needle makes a whole round
    // instead.
    const auto turn = thereAlready ? act::rotateBy(0.6f, 360) : act::rotateTo(0.4f, target);
    return script.sound("gigigi_short.mp3").on(needle, act::easeIn(turn, kRate));
}

} // namespace ombrel
