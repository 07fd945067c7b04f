// What moves on the pictures of hints and answers.
#include <charconv>
#include <utility>

#include "actions/answer_digits.h"
#include "actions/base_action_manager.h"
#include "actions/names.h"
#include "actions/title/storyboards.h"
#include "sprites/finger_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

void turnAnchorOver(Script& script) {
    const auto anchor = Kit::createBackSpriteToCenter(313, script.stage, kHidden);
    if (anchor)
        anchor->setRotation(180);
    script.wait(0.6f).fadeIn(anchor, 0.6f);
}

void flashOrnament(Script& script) {
    if (const auto mark = script.picture("sup_130_hint.png"))
        script.then(
            Kit::flashHintWithTarget(mark, {.wait = 0.3f, .in = 0.3f, .hold = 0.3f, .out = 0.3f, .forever = true}));
}

std::vector<int> getInputAnswer(int back) {
    return digitsOf(DataManager::sharedManager().getAnswerString(back, "useInput"));
}

void replayBells(Script& script) {
    for (const int bell : getInputAnswer(110))
        script.then(BaseActionManager::bellAction(script.stage, bell, script.showType)).wait(0.45f);
    script.wait(0.2f);
}

void replayCompass(Script& script) {
    int from = BaseActionManager::kPresentPosition;
    for (const int to : getInputAnswer(3221))
        script.then(BaseActionManager::needleAction(script.stage, std::exchange(from, to), to, script.showType))
            .wait(0.5f);
}

/// The sea chart's route, a tap at a time: a finger presses each square in turn, and the boat sails there and leaves
/// its wake on the square behind, as the chart itself answers. Then the chart clears and the taps begin again.
void tapAlongChart(Script& script) {
    constexpr int kChartBack = 211;
    const auto route = DataManager::sharedManager().getAnswerString(kChartBack, "useInput");
    const auto boat = script.find(supName(kChartBack, "moored_boat"));
    const auto placeOf = [&](int square) { return script.at(0.5f, 0.5f) + script.at(kChart.fromAnchor(square)); };
    ActionList clear{act::on(boat, act::moveTo(0, placeOf(kChart.start)))};
    int from = kChart.start;
    script.wait(0.6f);
    for (std::size_t step = 0; step < route.size(); ++step) {
        int square = kChart.start;
        std::from_chars(route.data() + step, route.data() + step + 1, square, 16);
        const auto finger = SupplementsManager::getInstance().addFinger(
            script.stage, kChart.anchor + kChart.fromAnchor(square), /*pointAnimation=*/false);
        if (!finger)
            return;
        finger->setOpacity(0);
        const Vec2 press = finger->getSigns() * (-0.04f * script.stage.getContentSize().width);
        const auto wake = script.picture(supName(kChartBack, "wake"));
        if (wake)
            wake->setPosition(placeOf(from));
        clear.push_back(act::on(wake, act::fadeOut(0.3f)));

        script.fadeIn(finger, 0).wait(0.3f).on(finger, act::easeOut(act::moveBy(0.12f, press), 1.5f));
        script.together({act::on(boat, act::easeInOut(act::moveTo(0.35f, placeOf(square)), 1.5f)),
                         script.aside().fadeIn(wake, 0.35f), act::on(finger, act::moveBy(0.12f, -press))});
        script.wait(0.4f).fadeOut(finger, 0);
        from = square;
    }
    script.wait(1.2f).together(std::move(clear)).wait(0.4f).loop();
}

} // namespace

void BaseActionManager::showHintAction(const std::string& name, Node& picture, ShowType showType) {
    Script script(picture, showType);
    if (name == "ikari")
        turnAnchorOver(script);
    else if (name == "obje")
        flashOrnament(script);
    else if (name == "chart")
        return tapAlongChart(script);
    script.play();
}

void BaseActionManager::showAnswerAction(const std::string& name, Node& picture, ShowType showType) {
    Script script(picture, showType);
    script.wait(0.4f);
    if (name == "bell")
        replayBells(script);
    else if (name == "compass")
        replayCompass(script);
    else if (name == "ombrel_cloud_answer")
        replayDialogue(script);
    script.loop();
}

} // namespace ombrel
