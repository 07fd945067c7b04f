// Hints, the offer of hints, and the play records.
#include <gmock/gmock.h>

#include "support/title_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Checks which hints a step lists, which of them count as released, when the offer of hints falls
// due and how play time adds up. standAt installs a single flag record and enters the game scene,
// after which `data` answers for that step without being given its flag. Time moves only by hand:
// advance() drives the hint timer and setWallTime() the play records. The tables of steps carry
// state from row to row, so their order matters.
class Hints : public TitleTest {
protected:
    /// Makes this the record of the step that the player is on, flag 12.5.
    void standAt(const VariantMap& step) {
        // No flag is set, so the only record, 12.5, becomes the hint flag once the scene is
        // entered.
        install({.flags = {{"12.5", step}}});
        data.onReplaceToGameScene();
    }

    // Listed even when no answer is asked for, despite its isAnswer: inside a step's list it is
    // the type "answer" that marks an entry as the answer.
    const Variant hint = VariantMap{{"hintType", 4}, {"isAnswer", true}};
    const Variant answer = VariantMap{{"type", "answer"}};
};

TEST_F(Hints, BothFormsOfAStepListTheAnswerOnlyWhenAsked) {
    const Variant commonAnswer = VariantMap{{"isAnswer", true}};
    const Variant picture = VariantMap{{"id", 3}};
    installFile("app_text.plist", VariantMap{{"answerImage", commonAnswer}});
    // In hintArray the answer is an entry of its own, and it is also the picture, ahead of
    // useImage. The older keys get the shared answerImage appended, but only if the step has a
    // useImage. The last row has none, and there hintImage wins over hint.
    const struct {
        VariantMap step;
        VariantList withAnswer;
        Variant answerPicture;
    } cases[] = {
        {{{"hintArray", VariantList{answer, hint}}, {"useImage", picture}}, {answer, hint}, answer},
        {{{"hint", VariantList{hint}}, {"useImage", picture}}, {hint, commonAnswer}, picture},
        {{{"hintImage", VariantList{hint}}, {"hint", VariantList{hint, hint}}}, {hint}, VariantMap()},
    };
    for (const auto& [step, withAnswer, answerPicture] : cases) {
        standAt(step);
        EXPECT_THAT(data.getHintArray(false), ElementsAre(hint));
        EXPECT_EQ(data.getHintArray(true), withAnswer);
        EXPECT_EQ(data.getUseImageInAnswerValueMap(step), answerPicture.asMap());
    }
}

TEST_F(Hints, AGapEndsTheReleasedRun) {
    standAt({{"hintArray", VariantList{hint, hint, hint, answer}}});
    data.setReleasedHintIndex(3);
    data.setReleasedHintIndex(1);
    // The result is the last index of the unbroken run from 0, not a count, so -1 means that hint
    // 0 is still closed. Once 0 is released the run is 0, 1 and gives 1; the gap at 2 keeps 3 out.
    EXPECT_EQ(data.getReleasedHintNum(), -1);
    data.setReleasedHintIndex(0);
    EXPECT_EQ(data.getReleasedHintNum(), 1);
    EXPECT_EQ(data.getReleasedHintNum(12.5f, 0), -1);
    // Sorted by index, although the releases came as 3, 1, 0.
    EXPECT_THAT(data.getReleaseHintVector(), ElementsAre(0, 1, 3));
}

TEST_F(Hints, ReleasedOnesSurviveARetry) {
    standAt({});
    data.setReleasedHintIndex(0);
    data.resetAllData(true);
    // The reset drops the hint flag, so the scene has to be entered again before a release can be
    // filed under 12.5.
    data.onReplaceToGameScene();
    data.setReleasedHintIndex(1);
    EXPECT_EQ(readSave("releasedHintData.plist").asMap(), (VariantMap{{"12.5_0", 1}, {"12.5_1", 1}}));
}

TEST_F(Hints, AreOfferedOnceAfterFiveMinutesWithoutProgress) {
    data.loadAllData();
    getClock().advance(200);
    data.setEnableFlag(1);
    getClock().advance(300);
    // Setting a flag that is already set does not restart the timer. It still counts from 200, and
    // exactly 300 seconds are not enough; 301 are.
    data.setEnableFlag(1);
    EXPECT_FALSE(data.checkAutoPromoteHint());
    getClock().advance(1);
    EXPECT_TRUE(data.checkAutoPromoteHint());
    EXPECT_FALSE(data.checkAutoPromoteHint());

    // A load starts the timer again and allows another offer.
    data.loadAllData();
    getClock().advance(301);
    EXPECT_TRUE(data.checkAutoPromoteHint());
}

TEST_F(Hints, ClearingAFlagRestartsTheTimerOnlyWhenTheFlagWasNotSet) {
    getClock().advance(100);
    data.setEnableFlag(3);
    const std::int64_t setAt = data.getEnFlagTime();
    const struct {
        float flag;
        std::int64_t timer;
    } steps[] = {{3, setAt}, {3, setAt + 200}, {0, setAt + 200}, {4, setAt + 400}};
    // Each row comes 100 later. Clearing 3 while it is set leaves the timer alone; clearing it
    // again moves the timer to now. Flag 0 is ignored, and 4, which was not set before, moves the
    // timer again.
    for (const auto& [flag, timer] : steps) {
        getClock().advance(100);
        data.setDisableFlag(flag);
        EXPECT_EQ(data.getEnFlagTime(), timer) << flag;
    }
    EXPECT_EQ(readSave("flagData.plist").asMap(), (VariantMap{{"3", false}, {"4", false}}));
}

TEST_F(Hints, PlayTimeCountsOnlyWhileTimingAndNeverBelowZero) {
    using enum RecordType;
    const struct {
        int secondsLater;
        RecordType type;
        int playTime;
    } steps[] = {{0, StartTiming, 0},    {100, StopTiming, 100}, {50, StopTiming, 100}, {50, StartTiming, 100},
                 {10, StartTiming, 110}, {5, HintUsed, 110},     {-500, StopTiming, 0}};
    // A second StartTiming adds the 10 seconds since the one before it, giving 110. HintUsed adds
    // no time. The clock then falls back 500 seconds, and 110 - 495 is held at 0.
    for (const auto& [secondsLater, type, playTime] : steps) {
        getClock().setWallTime(getClock().getWallTime() + std::chrono::seconds(secondsLater));
        data.record(type);
        EXPECT_EQ(data.getRecordData(StopTiming).asInt(), playTime);
    }
    EXPECT_EQ(readSave("recordData.plist").asMap(),
              (VariantMap{{"recorddate", 0}, {"recordtime", 0}, {"recordhint", 1}}));
}

TEST_F(Hints, PlayTimeLeavesOutTheTitleScreenAndTheTimeThatTheAppWasDead) {
    const auto pass = [this](int seconds) {
        getClock().setWallTime(getClock().getWallTime() + std::chrono::seconds(seconds));
    };
    const auto resume = [](DataManager& game) {
        game.loadAllData();
        game.record(RecordType::StartTiming);
        return game.getRecordData(RecordType::StartTiming).asInt();
    };
    resume(data);
    pass(100);
    // Leaving for the title screen books the 100 seconds and stops the timing, so the 5000 that
    // follow are not counted.
    data.resetAllData(false);
    pass(5000);
    EXPECT_EQ(resume(data), 100);

    pass(86400);
    // A fresh manager knows only what was saved. The first one was still timing when the day
    // passed, and none of that day is added.
    DataManager restarted;
    EXPECT_EQ(resume(restarted), 100);
}

} // namespace
} // namespace ombrel
