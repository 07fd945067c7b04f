// The riddle that Ombrel asks in speech clouds. Each cloud is answered with one of two choices.
#include "actions/answer_digits.h"
#include "actions/names.h"
#include "actions/title/storyboards.h"
#include "engine/base/log.h"
#include "interaction/answer_manager.h"

namespace ombrel {
namespace {

// Runs a riddle in which every cloud stands for one character of the stored answer and every
// choice is checked as it is made. `openDialogue` brings up the first cloud, `enterChoice` moves
// on to the next or back to the first, and `finishDialogue` clears the last cloud and shows what
// follows. The functions only append steps to the caller's script, except that `openDialogue` and
// the others also read or reset shared answer data while building. The entered passcode in
// `AnswerManager` is what tells how far the player has come.
constexpr int kDialogueBack = 201;
constexpr char kSection[] = "useInput";
constexpr char kOmbrel[] = "sup_201_ombrel.png";
constexpr char kCover[] = "sup_201_cover_1.png";

std::string getAnswer(int back) {
    return DataManager::sharedManager().getAnswerString(back, kSection);
}

/// The cloud of the last question.
std::string getLastCloudName(int back) {
    // Clouds count from 0, so an answer of five characters ends with cloud 4. The length comes
    // from the dialogue's own back, whichever back is passed for the name.
    return supName(back, "cloud", static_cast<int>(getAnswer(kDialogueBack).size()) - 1);
}

void ask(Script& script, int back, int from, int to) {
    script.then(Kit::inputAction(script.stage, back, from, to, script.showType));
}

void choose(Script& script, int back, int choice) {
    script.then(Kit::choiceCloudAction(script.stage, back, choice, script.showType));
}

// The conditions stand in the "answer" entry of the section's data; `AnswerManager` decides
// whether they hold at present.
bool isAnswerable() {
    const auto record = DataManager::sharedManager().getCustomSupplementsMap(kSection)["answer"].asMap();
    return AnswerManager::getInstance().checkCustomActionAnswerable(record);
}

/// Ombrel looks up, boos twice, and sits back.
void boo(Script& script) {
    const auto cover = script.find(kCover);
    const Pictures calm{script.find(kOmbrel), cover};
    // The new cover takes over the z-order of the old one, so it keeps the same layer among the
    // other pictures during the change.
    const Pictures cross{script.picture("sup_201_ombrel_1.png"),
                         script.picture("sup_201_cover_2.png", cover ? cover->getLocalZOrder() : 0)};
    script.wait(0.4f).change(calm, cross, 0.4f, 0, "pop_4.mp3");
    script.wait(0.2f).sound("boo.mp3").wait(0.2f).sound("boo.mp3").wait(0.3f);
    script.change(cross, calm, 0.4f, 0, "pop_4.mp3").wait(0.3f);
}

} // namespace

void openDialogue(Script& script) {
    OMBREL_LOG("調査します：backAction");
    ask(script, kDialogueBack, Kit::kNoCloud, 0);
}

void enterChoice(Script& script, const Cue& cue) {
    // The choice is the last word of the key, however many words come before it.
    const int choice = cue.number(cue.words.size() - 1);
    choose(script, cue.back, choice);

    // The stored passcode grows later in the touch's chain, if this script lets that go on.
    const auto entry = std::to_string(choice);
    // The choice is not in the passcode yet, so its place is worked out ahead. With two characters
    // entered and a choice of one digit, 2 + 1 - 1 = 2, the third character of the answer.
    const auto position = AnswerManager::getInstance().getPasscode().size() + entry.size() - 1;
    const auto answer = getAnswer(cue.back);
    const int question = static_cast<int>(position);
    // The length is tested first, so `substr` is never asked for a place beyond the answer's end.
    const bool right = position < answer.size() && answer.substr(position, 1) == entry && isAnswerable();

    // A wrong choice returns to cloud 0 and a right one leads to the next cloud. The right choice
    // for the last question fits neither branch and adds nothing after the choice itself.
    if (!right) {
        OMBREL_LOG("不正解しています");
        boo(script);
        OMBREL_LOG("調査します：touchAction不正解");
        ask(script, cue.back, question, 0);
        script.wait(0.3f).refuse();
        // Happens while the script is being built, not after the booing. It has to follow the
        // calculation of `position`, which needs the old length.
        AnswerManager::getInstance().resetPasscode();
    } else if (position + 1 < answer.size()) {
        OMBREL_LOG("調査します：touchAction::入力中");
        ask(script, cue.back, question, question + 1);
    }
}

void finishDialogue(Script& script, const Cue& cue) {
    const auto rummage = act::spawn({
        Kit::createBounceAction(script.find(kCover), 0.3f),
        Kit::createBounceAction(script.find(kOmbrel), 0.3f),
    });
    const auto after = script.picture("sup_201_after.png", 3);
    script.fadeOut(script.find(getLastCloudName(cue.back)), 0.5f).wait(0.5f);
    script.sound("gasagoso.mp3").then(act::repeat(rummage, 2)).wait(0.5f);
    // The new picture appears with a fade of 0 inside the dark phase, so the player does not see
    // the switch.
    script.inTheDark({.sound = "up.mp3", .in = 0.6f, .hold = 0.8f, .out = 0.7f, .zOrder = 3},
                     script.aside().fadeIn(after, 0));
    script.wait(0.5f);
}

} // namespace ombrel
