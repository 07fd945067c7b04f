// What moves on the pictures of hints and answers.
#include <utility>

#include "actions/answer_digits.h"
#include "actions/base_action_manager.h"
#include "actions/title/storyboards.h"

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

} // namespace

void BaseActionManager::showHintAction(const std::string& name, Node& picture, ShowType showType) {
    Script script(picture, showType);
    if (name == "ikari")
        turnAnchorOver(script);
    else if (name == "obje")
        flashOrnament(script);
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
