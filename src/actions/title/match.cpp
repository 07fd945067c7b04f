// The match, which is struck in three places. The last of them ends the game.
#include <array>
#include <optional>

#include "actions/names.h"
#include "actions/title/particles.h"
#include "actions/title/storyboards.h"

namespace ombrel {
namespace {

void lightCandle(Script& script, const NodePtr& match) {
    const auto lit = script.picture("sup_213_anim_0.png");
    const auto burnt = script.picture("sup_213_anim_1.png");
    const auto room = script.view(21);
    script.paint(room, "sup_21_anim_0.png");
    const auto after = script.picture("sup_21_after.png");

    script.fadeIn(lit, 0.5f).wait(0.5f).fadeOut(match, 0.5f).wait(0.5f);
    script.swap(lit, burnt, 0.4f, "batan.mp3").wait(0.6f);
    script.fadeIn(room, 0.5f).wait(0.6f);
    script.sound("swing_short.mp3").fadeIn(after, 0.5f).wait(0.6f);
}

/// The match burns down where it was struck; the lit stove comes with the view that follows.
void burnOut(Script& script, const NodePtr& match) {
    script.wait(0.5f).fadeOut(match, 0.5f).wait(0.5f);
}

void lightSignalFire(Script& script, const NodePtr& match) {
    const auto shore = script.view(3, 1);
    const auto sea = script.view(31, 1);
    auto waves = script.aside();
    for (const int frame : {0, 1, 2, 3}) {
        const auto wave = script.pictureOn(sea, supName(31, "anim", frame));
        waves.sound(frame % 2 == 0 ? "wave_short.mp3" : "").fadeIn(wave, 0.5f).wait(0.5f);
    }
    // The whole view shakes as the boat casts off.
    const auto quake =
        Kit::swingAction(script.at(0.01f, 0), 0.1f, share(script.stage), 1.2f, {.both = true, .times = 5});

    script.then(bigFire(script.stage)).wait(0.3f).fadeOut(match, 0.4f).sound("takibi.mp3").wait(1.2f);
    script.then(distantFire(shore)).fadeIn(shore, 0.5f).wait(0.5f);
    script.then(distantSmoke(shore)).wait(1.0f);
    script.then(risingSmoke(script.stage)).wait(2.8f);
    script.sound("gogogo.mp3").together({script.aside().wait(1.5f).swap(shore, sea, 0.5f), quake}).wait(0.6f);
    script.together({waves, script.aside().wait(1.8f).then(Kit::endingAction())});
}

struct Strike {
    /// Where the match appears, and where it moves before it is struck, in fractions of the view.
    Vec2 place;
    std::optional<Vec2> target;
    /// What happens once it burns.
    void (*outcome)(Script& script, const NodePtr& match);
};

constexpr std::array<Strike, kLastMatch + 1> kStrikes{{
    {{0.4922f, 0.5221f}, Vec2{0.5f, 0.5391f}, lightCandle},
    {{0.5117f, 0.3398f}, std::nullopt, burnOut},
    {{0.4316f, 0.4427f}, Vec2{0.5f, 0.5f}, lightSignalFire},
}};

} // namespace

void useMatch(Script& script, const Cue& cue) {
    if (cue.index < 0 || cue.index > kLastMatch)
        return;
    const auto& [place, target, outcome] = kStrikes[static_cast<std::size_t>(cue.index)];
    const auto match = script.tool(supName(cue.back, "match"), place, 1);
    script.fadeIn(match, 0.5f);
    if (target)
        script.on(match, act::easeIn(act::moveTo(0.4f, script.at(*target)), 1.3f)).wait(0.3f);
    script.then(Kit::swingAction(script.at(0, 0.012f), 0.13f, match, 1.51f, {.times = 2})).wait(0.3f);
    script.sound("huo.mp3");
    outcome(script, match);
}

} // namespace ombrel
