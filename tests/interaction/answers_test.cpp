// How the answer manager judges an answer record, and what a right answer gives and when.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/value_helper.h"
#include "interaction/answer_manager.h"
#include "interaction/room_test.h"
#include "interaction/warp_manager.h"
#include "sprites/changing_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests fill the part lists and the data directly and hand a record to the manager; a few lay
// out a room first. Both managers are singletons held by reference, so the judging reads what a
// test writes into supplements.
class AnswerTest : public RoomTest {
protected:
    /// A live part that stands at that index, as the room view would have made it.
    template <class Part>
    static std::shared_ptr<Part> standingAt(int index, bool disabled = false) {
        auto part = std::make_shared<Part>();
        // A slider keeps its place under another setter than the other parts. The branch not taken
        // is never instantiated for Part, so a type needs just the setter it has.
        if constexpr (std::is_same_v<Part, SliderSprite>)
            part->setPosIndex(index);
        else
            part->setIndex(index);
        part->setDisabled(disabled);
        return part;
    }

    /// The verdict on the record, with time enough for a right answer's delay; empty when none came.
    std::optional<bool> judge(const char* type, const Variant& record, bool onItem = false) {
        // Shared with the callback instead of a plain local, since a delay longer than the wait
        // below would let the callback run after this function has returned. An empty result
        // equals neither true nor false in the callers' comparisons.
        const auto verdict = std::make_shared<std::optional<bool>>();
        answers.checkAnswer(type, record, onItem, [verdict](bool right) { *verdict = right; });
        wait(1);
        return *verdict;
    }

    AnswerManager& answers = AnswerManager::getInstance();
    SupplementsManager& supplements = SupplementsManager::getInstance();
};

TEST_F(AnswerTest, DisabledSwitchesAndSlidersAreLeftOutOfThePasscodeButDisabledDialsCount) {
    // The live switches read 1, 0, 2 in list order, giving 102. If the disabled fourth one
    // counted, the code would be 1021.
    supplements.switchSprites = {standingAt<SwitchSprite>(1), standingAt<SwitchSprite>(0), standingAt<SwitchSprite>(2),
                                 standingAt<SwitchSprite>(1, true)};
    supplements.sliderSprites = {standingAt<SliderSprite>(2, true), standingAt<SliderSprite>(1)};
    // A dial gives two digits, so 3 and 11 read 0311, and 03 without the disabled dial is wrong.
    supplements.rotateSprites = {standingAt<RotateSprite>(3), standingAt<RotateSprite>(11, true)};
    // The close-up has its own list of switches under the same type. The cases marked onItem read
    // this one, where 0 is right and 20 is not.
    supplements.switchSpritesOnPopUp = {standingAt<SwitchSprite>(2, true), standingAt<SwitchSprite>(0)};
    supplements.changingSprites = {standingAt<ChangingSprite>(5), standingAt<ChangingSprite>(3)};
    // A changing part counts once it has stopped: 5 is read and 3 is left out, so 53 is wrong.
    supplements.changingSprites[0]->setStoped(true);
    supplements.changingSprites[1]->setStoped(false); // still turning
    const struct {
        const char* type;
        const char* passcode;
        bool right;
        bool onItem = false;
    } cases[] = {
        {"switch", "102", true},  {"switch", "1021", false}, {"slider", "1", true},       {"slider", "21", false},
        {"rotate", "0311", true}, {"rotate", "03", false},   {"switch", "0", true, true}, {"switch", "20", false, true},
        {"changing", "5", true},  {"changing", "53", false},
    };
    for (const auto& [type, passcode, right, onItem] : cases) {
        SCOPED_TRACE(std::string(type) + " " + passcode);
        data.setShowingItemID(onItem ? 4 : 0);
        EXPECT_EQ(judge(type, Map{{"answer", passcode}}, onItem), right);
    }
}

TEST_F(AnswerTest, AStringAnswerTakesEitherPasscodeButNeverAnEmptyOne) {
    supplements.switchSprites = {standingAt<SwitchSprite>(1), standingAt<SwitchSprite>(2)};
    data.setEnableFlag(3);
    // The switches show 12 and flag 3 is set throughout. The passcode in answer_1 is an
    // alternative that does not stand alone: it passes beside a wrong answer but not without one.
    // The number 12 is not taken for the text 12. The last two rows pit empty answers against
    // types for which no part was laid out.
    const struct {
        const char* type;
        Map record;
        bool right;
    } cases[] = {
        {"switch", {{"answer", "12"}}, true},
        {"switch", {{"answer", "21"}, {"answer_1", "12"}}, true},
        {"switch", {{"answer", "21"}}, false},
        {"switch", {{"answer_1", "12"}}, false},
        {"switch", {{"answer", 12}}, false},
        {"switch", {{"answer", "12"}, {"disableFlagID", 3}}, false},
        {"switch", {{"answer", "12"}, {"disableFlagID", 4}}, true},
        {"switch", {{"answer", "12"}, {"needFlagID", 3}, {"needFlagIDs", List{3}}}, true},
        {"switch", {{"answer", "12"}, {"needFlagID", 4}}, false},
        {"switch", {{"answer", "12"}, {"needFlagIDs", List{3, 4}}}, false},
        {"label", {{"answer", ""}}, false},
        {"unknown", {{"answer", ""}, {"answer_1", ""}}, false},
    };
    for (const auto& [type, record, right] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(record));
        EXPECT_EQ(judge(type, record), right);
    }
}

TEST_F(AnswerTest, AListAnswerComparesTemporaryFlagsAsText) {
    data.setTemporaryFlag("lamp", 2);
    // A flag held at 0 differs from one that was never set: door passes a test for 0 below and
    // unset does not.
    data.setTemporaryFlag("door", 0);
    const auto is = [](const char* key, const Variant& value) { return Map{{"key", key}, {"value", value}}; };
    // The tests in a list must hold together, in whatever order they stand. A list without tests
    // is right, which other tests use for an answer that needs no parts.
    const std::pair<List, bool> cases[] = {
        {{}, true},
        {{is("lamp", "2")}, true},
        {{is("door", 0), is("lamp", 2)}, true},
        {{is("lamp", 2), is("door", 1)}, false},
        {{is("lamp", 1), is("door", 0)}, false},
        {{is("unset", 0)}, false},
    };
    for (const auto& [tests, right] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(tests));
        EXPECT_EQ(judge("unknown", Map{{"answer", tests}}), right);
    }
}

TEST_F(AnswerTest, ARightAnswerWaitsItsDelayUnderABlockerAndSoundsAsItEnds) {
    SoundRecorder sounds;
    // A missing, zero or negative delay falls back to 0.7 seconds, while 1.5 and 0.2 are used as
    // they stand.
    const std::pair<Variant, double> cases[] = {{Variant(), 0.7}, {0, 0.7}, {-1, 0.7}, {1.5, 1.5}, {0.2, 0.2}};
    for (const auto& [delay, seconds] : cases) {
        SCOPED_TRACE(seconds);
        Map record{{"answer", List{}}, {"playSE", "p.mp3"}};
        if (!delay.isNull())
            record.set("delay", delay);
        int calls = 0;
        // Filled inside the callback, to catch what had sounded by that moment. The flag after it
        // starts as true, so the callback has to clear it.
        std::vector<std::string> heardBefore;
        bool blockedThen = true;
        answers.checkAnswer("unknown", record, false, [&](bool right) {
            EXPECT_TRUE(right);
            ++calls;
            heardBefore = sounds.take();
            blockedThen = scene().getChildByName(kTouchBlockerName) != nullptr;
        });
        // The checks lie 0.05 seconds on either side of the delay's end: for 0.7 they fall at 0.65
        // and 0.75.
        wait(seconds - 0.05);
        EXPECT_EQ(calls, 0);
        EXPECT_NE(scene().getChildByName(kTouchBlockerName), nullptr);
        EXPECT_THAT(sounds.take(), IsEmpty());
        wait(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(heardBefore, ElementsAre("p.mp3"));
        EXPECT_FALSE(blockedThen);
    }
}

TEST_F(AnswerTest, AnItemGoesWithTheFlagOfTheAnswersMomentAndPhotosAreRenumberedAtOnce) {
    // The lever has a single position and still shows 0 after a tap, so this answer is right at
    // each press.
    const Map answer{{"answer", "0"},
                     {"removeItemWithFlag", Map{{"flag", 4}, {"id", 5}}},
                     {"setCamera", Map{{"from", 3}, {"to", 8}}}};
    const Map lever{{"sprites", List{Map{{"name", "lever"}, {"count", 1}}}}, {"answer", answer}};
    play({.backs = {{"1", Map{{"switchSprites", lever}}}},
          .touches = {{"1", buttons({Map{{"customActionKey", "switch_0"}, {"enFlagID", 4}},
                                     Map{{"setCamera", Map{{"from", 8}, {"to", 9}}}}})}}});
    data.addNewItem(5);
    data.setMaxPhotoCount(3);
    // Back 3 is photographed twice to show that renumbering reaches both photos, with 5 keeping
    // its place between them. The secondary photo of back 3 must stay as it is.
    for (const int back : {3, 5, 3})
        data.addPhotoID(back, PhotoType::Camera);
    data.addPhotoID(3, PhotoType::Secondary);

    tapButton(0);
    wait(0.2);
    ASSERT_NE(scene().getChildByName(kTouchBlockerName), nullptr) << "the answer's delay is still running";
    EXPECT_THAT(data.getPhotoIDs(PhotoType::Camera), ElementsAre(8, 5, 8));
    EXPECT_THAT(data.getPhotoIDs(PhotoType::Secondary), ElementsAre(3));
    settle();
    EXPECT_TRUE(isSet(4));
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(5)) << "the flag was set after the answer";

    // Flag 4 is already set when the answer is judged again, so this time item 5 goes. The photos
    // stand at 8 by now, and changing 3 to 8 finds nothing more to do.
    press({0});
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());
    press({1});
    EXPECT_THAT(data.getPhotoIDs(PhotoType::Camera), ElementsAre(9, 5, 9));
}

TEST_F(AnswerTest, ARetainedItemGoesOnceTheWholeNumbersOfItsFlagsAreSet) {
    data.addNewItem(7);
    // The 3.5 is cut to 3 before the lookup, so setting flag 3 is enough to release item 7.
    const Map area{{"retainItemWithFlag", Map{{"flagIDs", List{3.5}}, {"itemIDs", List{7}}}}};
    answers.manageRemoveItem(area);
    EXPECT_TRUE(data.findItemWithItemID(7));
    data.setEnableFlag(3);
    answers.manageRemoveItem(area);
    EXPECT_FALSE(data.findItemWithItemID(7));
}

TEST_F(AnswerTest, NumbersAboveNineAreLettersInAPasscode) {
    // Letters count on from a at 10: 12 is c and 17 is h, the last number with a symbol.
    const std::pair<int, const char*> symbols[] = {{0, "0"}, {9, "9"}, {10, "a"}, {12, "c"}, {17, "h"}};
    for (const auto& [number, symbol] : symbols) {
        EXPECT_EQ(AnswerManager::transformNumberToString(number), symbol);
        EXPECT_EQ(AnswerManager::transformStringToNumber(symbol), number);
    }
    EXPECT_EQ(AnswerManager::transformNumberToString(18), "");
    // An unknown symbol reads as 0, just as the symbol 0 does, so the result alone cannot tell the
    // two apart.
    for (const char* other : {"x", "A", "", "ab"})
        EXPECT_EQ(AnswerManager::transformStringToNumber(other), 0) << other;
    EXPECT_EQ(AnswerManager::transformStringToNumber("7"), 7);
}

TEST_F(AnswerTest, WhatIsEnteredGoesToTheCloseUpWhileAnItemIsShown) {
    answers.appendPasscode("12");
    data.setShowingItemID(4);
    answers.appendPasscode("34");
    EXPECT_EQ(answers.getPasscode(), "34");
    // Position 2 lies past the end of 34 and erases nothing. Position 0 takes the 1 off the room's
    // 12 although an item is shown, because erasing goes by its argument.
    answers.erasePasscode(2, /*onItem=*/true);
    answers.erasePasscode(0, /*onItem=*/false);
    EXPECT_EQ(answers.getPasscode(true), "34");
    data.setShowingItemID(0);
    EXPECT_EQ(answers.getPasscode(), "2");
    answers.resetPasscode();
    EXPECT_EQ(answers.getPasscode(false), "");
    EXPECT_EQ(answers.getPasscode(true), "");
}

TEST_F(AnswerTest, ARightAnswerQueuesItsWarpAndItsFlagsGoAfterTheAreas) {
    data.setTemporaryFlag("lamp", 0);
    const struct {
        Map record;
        std::vector<Warp> warps;
    } cases[] = {
        {{{"warpID", 12}}, {{12, ReplaceType::Fade}}},
        {{{"warpID", 12}, {"replaceType", 0}}, {{12, ReplaceType::None}}},
        {{{"replaceType", 0}, {"shelfID", 0}}, {}},
        // A shelf that the back lacks is left alone.
        {{{"warpID", 12}, {"shelfID", 3}}, {{12, ReplaceType::Fade}}},
    };
    for (const auto& [record, warps] : cases) {
        SCOPED_TRACE(ValueHelper::getDumpString(record));
        answers.manageAnswer(record, {});
        EXPECT_TRUE(answers.queuedTemporaryFlags.empty());
        // Taking until nothing is left gives the whole queue to compare and leaves none of it for
        // the next case.
        std::vector<Warp> queued;
        while (const auto warp = WarpManager::getInstance().take())
            queued.push_back(*warp);
        EXPECT_EQ(queued, warps);
        wait(1);
    }

    // The shelf is the switch of that number on the back that the warp leads to.
    addBlankFrames({"a_0.png", "b_0.png"});
    install(
        {.backs = {{"12", Map{{"switchSprites", Map{{"sprites", List{Map{{"name", "a"}}, Map{{"name", "b"}}}}}}}}}});
    // Switch 1 on back 12 is b, so the shelf becomes the temporary flag switch_b with the value 1,
    // queued and not yet set.
    answers.manageAnswer({{"warpID", 12}, {"shelfID", 1}}, {});
    ASSERT_EQ(answers.queuedTemporaryFlags.size(), 1U);
    EXPECT_EQ(answers.queuedTemporaryFlags[0]["key"], Variant("switch_b"));
    EXPECT_EQ(answers.queuedTemporaryFlags[0]["value"].asInt(), 1);
    wait(1);
    answers.clear();
    WarpManager::getInstance().clear();

    // These settings are queued, and manageEnFlagIDs below applies them after the area's own. Lamp
    // therefore goes to 1 and then to 2, and chest is set though the area does not name it.
    answers.manageAnswer({{"enFlagID", 0},
                          {"setTemporaryFlag", Map{{"key", "lamp"}, {"value", 2}}},
                          {"setTemporaryFlags", List{Map{{"key", "chest"}, {"value", 6}}}}},
                         {});
    EXPECT_THAT(answers.queuedFlagIDs, IsEmpty());
    answers.manageEnFlagIDs({{"setTemporaryFlag", Map{{"key", "lamp"}, {"value", 1}}},
                             {"setTemporaryFlags", List{Map{{"key", "door"}, {"value", 3}}}},
                             {"setOtherFlag", Map{{"key", "bell"}, {"value", 4}}},
                             {"enFlagID", -1}});
    EXPECT_EQ(data.getTemporaryFlag("lamp").asInt(), 2);
    EXPECT_EQ(data.getTemporaryFlag("door").asInt(), 3);
    EXPECT_EQ(data.getTemporaryFlag("chest").asInt(), 6);
    EXPECT_EQ(data.getOtherFlag("bell").asInt(), 4);
    EXPECT_TRUE(data.getFlagMap().empty());
}

TEST_F(AnswerTest, TemporaryFlagsAreSetOrErasedAndWhatTheyHeldComesBackToPutThemBack) {
    data.setTemporaryFlag("a", 1);
    const List settings{Map{{"key", "a"}, {"value", 5}}, Map{{"key", "b"}, {"value", "2"}}, Map{{"key", "a"}}};
    // Each entry holds what its key had just before that one setting, in the order of the
    // settings: a with 1, b with nothing, a with 5. The third setting has no value and so erases
    // a.
    const List replaced = answers.manageTemporaryFlags(settings);
    EXPECT_TRUE(data.getTemporaryFlag("a").isNull());
    EXPECT_EQ(data.getTemporaryFlag("b").asInt(), 2);
    ASSERT_EQ(replaced.size(), 3U);
    EXPECT_EQ(replaced[0]["key"], Variant("a"));
    EXPECT_EQ(replaced[0]["value"].asInt(), 1);
    EXPECT_EQ(replaced[1]["key"], Variant("b"));
    EXPECT_TRUE(replaced[1]["value"].isNull());
    EXPECT_EQ(replaced[2]["value"].asInt(), 5);

    List putBack;
    // Undoing has to run backwards. Replayed forwards, the entries would leave a at 5 instead of
    // the 1 it started with.
    for (auto entry = replaced.end(); entry != replaced.begin();)
        putBack.push_back(*--entry);
    answers.manageTemporaryFlags(putBack);
    EXPECT_EQ(data.getTemporaryFlag("a").asInt(), 1);
    EXPECT_TRUE(data.getTemporaryFlag("b").isNull());
}

} // namespace
} // namespace ombrel
