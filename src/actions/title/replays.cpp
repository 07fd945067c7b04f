// What moves on the pictures of hints and answers.
#include <iterator>
#include <utility>

#include "actions/answer_digits.h"
#include "actions/base_action_manager.h"
#include "actions/names.h"
#include "actions/title/script.h"
#include "data/data_manager.h"
#include "engine/base/log.h"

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

/// The riddle's dialogue with the right choices, after which its last cloud goes away.
void replayRiddle(Script& script) {
    constexpr int kDialogueBack = 201;
    const auto answer = getInputAnswer(kDialogueBack);
    for (int question = 0; question < std::ssize(answer); ++question) {
        script.then(Kit::inputAction(script.stage, kDialogueBack, question - 1, question, script.showType));
        script.wait(0.5f).then(Kit::choiceCloudAction(script.stage, kDialogueBack, answer[question], script.showType));
    }
    script.wait(0.5f);
    const auto name = supName(kDialogueBack, "cloud", static_cast<int>(answer.size()) - 1);
    OMBREL_LOG("クラウドスプライトです%s", name.c_str());
    const auto logChildren = [](Node& node) {
        for (const auto& child : node.getChildren())
            OMBREL_LOG("チャイルドです%s", child->getName().c_str());
    };
    script.then(Kit::createSoundAction("pop.mp3")).then(act::withTarget(logChildren));
    script.fadeOut(script.find(name), 0.5f).wait(1.0f);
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
        replayRiddle(script);
    script.loop();
}

} // namespace ombrel
