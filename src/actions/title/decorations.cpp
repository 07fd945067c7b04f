// What moves on a back by itself. Most of it spells out the answer of a puzzle somewhere else.
#include <algorithm>
#include <array>
#include <string_view>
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

/// Three by three points of a night sky, in fractions of the view (y up), numbered row by row from the top left.
struct Sky {
    std::array<float, 3> columns;
    std::array<float, 3> rows;
    /// Behind the window's frame, where the star waits between its rounds.
    float restColumn;
    /// A fraction of the view's width.
    float starSize;
    const char* sound;
};
constexpr Sky kWallSky{{0.5372f, 0.6426f, 0.748f}, {0.7708f, 0.694f, 0.6172f}, 0.4688f, 0.04f, ""};
constexpr Sky kCabinetSky{{0.3184f, 0.5f, 0.6816f}, {0.7292f, 0.5924f, 0.4556f}, 0.2f, 0.06f, "shine.mp3"};

/// A star traces the stroke of the pattern lock, seen only through the back's window.
void traceStar(Script& script, int back) {
    const Sky& sky = back == 12 ? kWallSky : kCabinetSky;
    const Vec2 rest = script.at(sky.restColumn, sky.rows[0]);
    const auto window = Kit::createClippingNodeToCenter(supName(back, "clip"), script.stage);
    if (!window)
        return;
    const auto star = addTwinkle(*window, rest, sky.starSize * script.stage.getContentSize().width);
    const auto glideTo = [](Vec2 point) { return act::easeIn(act::moveTo(0.6f, point), 1.3f); };

    script.sound(sky.sound);
    float lastRow = sky.rows[0];
    for (const int digit : digitsOf(DataManager::sharedManager().getAnswerString(10030, "pattern"))) {
        const auto cell = static_cast<std::size_t>(digit);
        if (cell >= sky.columns.size() * sky.rows.size())
            continue;
        lastRow = sky.rows[cell / 3];
        script.on(star, glideTo(script.at(sky.columns[cell % 3], lastRow))).wait(0.5f);
    }
    script.on(star, glideTo(script.at(sky.restColumn, lastRow))).on(star, act::moveTo(0, rest)).wait(0.8f).loop();
}

void runClock(Script& script, int /*back*/) {
    const auto hand = script.find("sup_120_hand.png");
    const auto face = script.find("sup_120_clip.png");
    const auto dial = face ? face->getChildByName("sup_120_dial.png") : nullptr;
    if (!hand || !dial)
        return;
    auto round = script.aside();
    for (const float angle : {90.0f, 135.0f, 35.0f, 0.0f})
        round.together({act::on(dial, act::rotateBy(0.5f, 90)), act::on(hand, act::rotateTo(0.5f, angle))}).wait(0.6f);
    script.wait(0.6f).then(act::forever(round)).play();
}

/// The ringer raises one hand or the other for each bell of the tune.
void lookAtHands(Script& script, int back) {
    ActionList looks;
    for (const int side : {0, 1}) {
        const auto look = script.picture(supName(back, "anim", side));
        looks.push_back(
            script.aside().sound(back == 1012 ? "pop_1.mp3" : "").fadeIn(look, 0.4f).wait(0.5f).fadeOut(look, 0.4f));
    }
    script.then(Kit::backActionForAnswer(110, "useInput", looks, kClueRhythm)).play();
}

void rideHorse(Script& script, int /*back*/) {
    constexpr int kFrames = 15;
    NodePtr shown = script.picture(supName(20210, "anim", 0));
    script.fadeIn(shown, 0.5f).wait(0.5f);
    for (int i = 1; i < kFrames; ++i) {
        const auto frame = script.picture(supName(20210, "anim", i));
        script.then(Kit::createFadeinChangeAction(0.5f, shown, frame)).wait(0.5f);
        shown = frame;
    }
    script.fadeOut(shown, 0.5f).wait(1.2f).loop();
}

/// Three chimneys puff in the order of an answer.
void puffSmoke(Script& script, int back) {
    ActionList puffs;
    for (const int chimney : {0, 1, 2}) {
        const auto puff = script.picture(supName(back, "smoke", chimney));
        auto rise = script.aside().sound(back == 21011 ? "pop.mp3" : "");
        rise.together({
            script.aside().fadeIn(puff, 0.35f).wait(0.8f).fadeOut(puff, 0.35f),
            act::on(puff, act::moveBy(1.5f, script.at(0, 0.2f))),
            Kit::swingAction(script.at(0.05f, 0), 0.3f, puff, 1.2f, {.both = true, .times = 2}),
        });
        puffs.push_back(rise.on(puff, act::moveTo(0, script.at(0.5f, 0.5f))));
    }
    script.then(Kit::backActionForAnswer(210120, "useInput", puffs, kClueRhythm)).play();
}

void askRiddle(Script& script, int /*back*/) {
    openDialogue(script);
    script.play();
}

/// The puppet takes one pose for each character of a lock's code.
void posePuppet(Script& script, int /*back*/) {
    for (const char character : DataManager::sharedManager().getAnswerStringOnItem(16, "labelSupplements")) {
        const auto pose = script.picture(supName(21000, std::string("anim_") + character));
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

bool isSet(float flagID) {
    return DataManager::sharedManager().getEnableFlagWithFlagID(flagID);
}

struct Decoration {
    std::string_view name;
    void (*start)(Script& script, int back);
    bool (*holds)(ShowType showType);
};

constexpr Decoration kDecorations[] = {
    {"fire", burnFire, [](ShowType) { return !isSet(12); }},
    {"star", traceStar, [](ShowType) { return isSet(15); }},
    {"clock", runClock, [](ShowType) { return isSet(18) && isSet(19); }},
    {"lookHands", lookAtHands, [](ShowType) { return isSet(25); }},
    {"horse", rideHorse, [](ShowType) { return isSet(34); }},
    {"smoke", puffSmoke, [](ShowType) { return isSet(39); }},
    // An answer picture plays the whole dialogue itself.
    {"input_cloud", askRiddle, [](ShowType type) { return !isSet(43) && !DataManager::isShowTypeAnswer(type); }},
    {"puppet", posePuppet, [](ShowType) { return isSet(50); }},
    {"hintCloud", thinkAloud, [](ShowType) { return isSet(69); }},
};

} // namespace

void BaseActionManager::backAction(const std::string& name, int back, Node& view, ShowType showType) {
    const auto decoration = std::ranges::find(kDecorations, name, &Decoration::name);
    if (decoration == std::end(kDecorations) || !decoration->holds(showType))
        return;
    Script script(view, showType);
    decoration->start(script, back);
}

} // namespace ombrel
