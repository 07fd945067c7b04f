// What moves on a back by itself. Most of it spells out the answer of a puzzle somewhere else.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/answer_digits.h"
#include "actions/base_action_manager.h"
#include "actions/names.h"
#include "actions/title/particles.h"
#include "actions/title/storyboards.h"
#include "engine/scene/clipping_node.h"

namespace ombrel {
namespace {

const ReplayOptions kClueRhythm{.loopPause = 1.2f, .stepPause = 0.7f};

void burnFire(Script& script, int back) {
    addHearthFire(script.stage, back);
}

/// The three by three points of the star cabinet's night sky, in fractions of its close-up (y up).
constexpr std::array kSkyColumns{0.3184f, 0.5f, 0.6816f};
constexpr std::array kSkyRows{0.7292f, 0.5924f, 0.4556f};
/// Behind the window's frame, where the star waits between its rounds.
constexpr float kSkyRestColumn = 0.2f;

/// Where the close-up's upper left corner lies in each view that sees the sky, in that view's pixels (680 by 1020, y
/// down), and its scale there, as the art places the views; with the star's size, a fraction of the view's width.
struct SkyView {
    int back;
    float x, y, scale;
    float starSize;
    const char* sound = "";
};
constexpr std::array kSkyViews{SkyView{122, 0, 0, 1, 0.06f, "shine.mp3"}, SkyView{12, 243, 74.5f, 0.5713f, 0.04f},
                               SkyView{1, 461.34f, 357.39f, 0.21005f, 0.02f},
                               SkyView{13, -65.32f, 213.78f, 0.42009f, 0.03f}};

/// A star traces the stroke of the pattern lock, on the close-up's sky and in every view that sees it.
void traceStar(Script& script, int back) {
    const auto found = std::ranges::find(kSkyViews, back, &SkyView::back);
    const SkyView& sky = found == kSkyViews.end() ? kSkyViews.front() : *found;
    const auto at = [&](float column, float row) {
        return script.at(sky.x / 680 + column * sky.scale, 1 - sky.y / 1020 - (1 - row) * sky.scale);
    };
    const Vec2 rest = at(kSkyRestColumn, kSkyRows[0]);
    const auto window = Kit::createClippingNodeToCenter(supName(back, "clip"), script.stage);
    const auto star = addTwinkle(*window, rest, sky.starSize * script.stage.getContentSize().width);
    const auto glideTo = [](Vec2 point) { return act::easeIn(act::moveTo(0.6f, point), 1.3f); };

    script.sound(sky.sound);
    Vec2 point = rest;
    for (const int digit : digitsOf(DataManager::sharedManager().getAnswerString(10030, "pattern"))) {
        const auto cell = static_cast<std::size_t>(digit);
        if (cell >= kSkyColumns.size() * kSkyRows.size())
            continue;
        point = at(kSkyColumns[cell % 3], kSkyRows[cell / 3]);
        script.on(star, glideTo(point)).wait(0.5f);
    }
    script.on(star, glideTo({rest.x, point.y})).on(star, act::moveTo(0, rest)).wait(0.8f).loop();
}

/// The clock's pictures in its own view and in the wall's and the room's, which turn them about the hub as the clock
/// does.
struct ClockPictures {
    int back;
    const char* hand;
    const char* window;
    const char* dial;
};
constexpr std::array kClocks{ClockPictures{120, "hand", "clip", "dial"},
                             ClockPictures{12, "clock_hand", "clock_window", "clock_dial"},
                             ClockPictures{1, "clock_hand", "clock_window", "clock_dial"}};

void runClock(Script& script, int back) {
    // Any other view looks for the clock's own pictures.
    auto clock = std::ranges::find(kClocks, back, &ClockPictures::back);
    if (clock == kClocks.end())
        clock = kClocks.begin();
    const auto hand = script.find(supName(clock->back, clock->hand));
    const auto face = script.find(supName(clock->back, clock->window));
    const auto dial = face ? face->getChildByName(supName(clock->back, clock->dial)) : nullptr;
    if (!hand && !dial)
        return;
    auto round = script.aside();
    for (const float angle : {90.0f, 135.0f, 35.0f, 0.0f})
        round.together({act::on(dial, act::rotateBy(0.5f, 90)), act::on(hand, act::rotateTo(0.5f, angle))}).wait(0.6f);
    script.wait(0.6f).then(act::forever(round)).play();
}

/// Two looks give the order of the bells. Between two tellings the ringer rests with both hands down, three times as
/// long as between two bells, so that it is plain where the tune begins; his own views hear a chime before it.
void lookAtHands(Script& script, int back) {
    const bool close = back == 1012 || back == 10120;
    const std::array sides{script.picture(supName(back, "anim", 0)), script.picture(supName(back, "anim", 1))};
    ActionList looks;
    // An arm is up or down, never both: each pose is shown and taken away at once.
    for (const auto& look : sides)
        looks.push_back(
            script.aside().sound(close ? "pop_1.mp3" : "").fadeIn(look, 0).wait(0.9f).fadeOut(look, 0).wait(0.4f));
    // Only a bell raises an arm: a rest that raised both read as a ring of its own.
    auto rest = script.aside().wait(1.2f).sound(close ? "chime.mp3" : "").wait(1.3f);
    auto rhythm = kClueRhythm;
    rhythm.first = rest;
    script.then(Kit::backActionForAnswer(110, "useInput", looks, rhythm)).play();
}

/// The views that see the rocking horse, and the names of their pictures of its poses.
constexpr std::array<std::pair<int, const char*>, 5> kHorseViews{
    {{20210, "anim"}, {2021, "horse"}, {202, "horse"}, {20, "horse"}, {2, "horse"}}};

void rideHorse(Script& script, int back) {
    constexpr int kFrames = 15;
    // Any other view shows the arena's own pictures.
    auto view = std::ranges::find(kHorseViews, back, &std::pair<int, const char*>::first);
    if (view == kHorseViews.end())
        view = kHorseViews.begin();
    NodePtr shown;
    for (int i = 0; i < kFrames; ++i) {
        const auto frame = script.picture(supName(view->first, view->second, i));
        // One horse in one pose at a time: the poses are cut, not faded.
        script.cut(shown, frame).wait(1.0f);
        shown = frame;
    }
    script.fadeOut(shown, 0).wait(1.7f).loop();
}

/// How wide the chimneys' own view is in each view that sees their smoke, which rises and sways by that measure.
float getChimneysScale(int back) {
    static constexpr std::array<std::pair<int, float>, 4> kScales{
        {{2101, 0.4706f}, {210, 0.2699f}, {21, 0.1747f}, {2, 0.0617f}}};
    const auto found = std::ranges::find(kScales, back, &std::pair<int, float>::first);
    return found == kScales.end() ? 1 : found->second;
}

/// Three chimneys puff in the order of an answer, in their own view and in every view that sees them.
void puffSmoke(Script& script, int back) {
    const float scale = getChimneysScale(back);
    ActionList puffs;
    for (const int chimney : {0, 1, 2}) {
        const auto puff = script.picture(supName(back, "smoke", chimney));
        auto rise = script.aside().sound(back == 21011 ? "pop.mp3" : "");
        rise.together({
            script.aside().fadeIn(puff, 0.35f).wait(0.8f).fadeOut(puff, 0.35f),
            act::on(puff, act::moveBy(1.5f, script.at(0, 0.2f * scale))),
            Kit::swingAction(script.at(0.05f * scale, 0), 0.3f, puff, 1.2f, {.both = true, .times = 2}),
        });
        puffs.push_back(rise.on(puff, act::moveTo(0, script.at(0.5f, 0.5f))));
    }
    script.then(Kit::backActionForAnswer(210120, "useInput", puffs, kClueRhythm)).play();
}

void askRiddle(Script& script, int /*back*/) {
    // An answer picture plays the whole dialogue itself.
    if (DataManager::isShowTypeAnswer(script.showType))
        return;
    openDialogue(script);
    script.play();
}

/// The puppet takes one pose for each character of a lock's code, on the stage and in the booth's view of it.
void posePuppet(Script& script, int back) {
    for (const char character : DataManager::sharedManager().getAnswerStringOnItem(16, "labelSupplements")) {
        const auto pose = script.picture(supName(back, std::string("anim_") + character));
        script.fadeIn(pose, 0.5f).wait(0.6f).fadeOut(pose, 0.5f).wait(0.5f);
    }
    script.wait(0.7f).loop();
}

void thinkAloud(Script& script, int /*back*/) {
    script.wait(0.4f);
    for (const auto* name : {"sup_311_hint_0.png", "sup_311_hint_1.png"}) {
        if (const auto cloud = script.find(name))
            script.then(Kit::cloudAction(
                cloud, {.hold = CloudOptions::kStay, .showType = script.showType, .sound = "pop.mp3"}));
        script.wait(0.6f);
    }
    script.fadeIn(script.picture("sup_311_hint_2.png"), 0.4f).wait(0.6f).play();
}

struct Decoration {
    std::string_view name;
    void (*start)(Script& script, int back) = nullptr;
    /// The flags that must all be set.
    std::vector<float> after;
    /// The flag that ends it, if any.
    float until = 0;
    /// For a view that sees several things move, the decorations that it shows together, each on its own terms.
    std::vector<std::string_view> joins;
};

} // namespace

void BaseActionManager::backAction(const std::string& name, int back, Node& view, ShowType showType) {
    static const Decoration decorations[] = {
        {.name = "fire", .start = burnFire, .until = 12},
        {.name = "star", .start = traceStar, .after = {15}},
        {.name = "clock", .start = runClock, .after = {18, 19}},
        {.name = "lookHands", .start = lookAtHands, .after = {25}},
        {.name = "horse", .start = rideHorse, .after = {34}},
        {.name = "smoke", .start = puffSmoke, .after = {39}},
        {.name = "input_cloud", .start = askRiddle, .until = 43},
        {.name = "puppet", .start = posePuppet, .after = {50}},
        {.name = "hintCloud", .start = thinkAloud, .after = {69}},
        {.name = "workshop", .joins = {"fire", "lookHands", "star", "clock"}},
        {.name = "hearth", .joins = {"fire", "star"}},
        {.name = "clockWall", .joins = {"star", "clock"}},
        {.name = "town", .joins = {"smoke", "puppet"}},
        {.name = "loft", .joins = {"smoke", "puppet", "horse"}},
    };
    const auto isSet = [](float flagID) { return DataManager::sharedManager().getEnableFlagWithFlagID(flagID); };
    Script script(view, showType);
    for (const auto& decoration : decorations) {
        if (decoration.name != name)
            continue;
        for (const auto joined : decoration.joins)
            backAction(std::string(joined), back, view, showType);
        if (decoration.start && std::ranges::all_of(decoration.after, isSet) && !isSet(decoration.until))
            decoration.start(script, back);
    }
}

} // namespace ombrel
