// The hint list, its videos and its gauge, and what a released hint says.
#include "core/debug_manager.h"
#include "core/placeholder.h"
#include "engine/render/sprite_frame_cache.h"
#include "platform/admob_reward_bridge.h"
#include "platform/analytics_manager.h"
#include "platform/interstitial_manager.h"
#include "screens/escape_loading_scene.h"
#include "screens/promote_hint_layer.h"
#include "screens/screens_test.h"
#include "support/finger.h"
#include "support/host_recorder.h"
#include "support/sound_recorder.h"
#include "ui/gauge_sprite.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test starts with the list open and no hint released by the fixture. Tests that need other
// data or another rule close the list or start anew.
class HintListTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        play("press hint_icon.png; settle");
    }

    /// The cards of the open list that show the question mark of a locked hint.
    static std::vector<int> findLockedCards() {
        // A std::function and not a plain auto lambda, because the lambda calls itself by name. It
        // captures that name by reference, which is valid as long as it is called within this
        // method.
        const std::function<bool(const Node&)> holdsMark = [&](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            return (label != nullptr && label->getString() == "?") ||
                   std::ranges::any_of(node.getChildren(), [&](const NodePtr& child) { return holdsMark(*child); });
        };
        std::vector<int> locked;
        for (int index = 0; index < 3; ++index) {
            const auto card = screen::findButton("hintCard_" + std::to_string(index));
            // A missing card is reported as a failure, but the loop goes on, so that one run tells
            // about all three cards. It is not counted as locked.
            if (!card)
                ADD_FAILURE() << "no card " << index;
            else if (holdsMark(*card))
                locked.push_back(index);
        }
        return locked;
    }
};

TEST_F(HintListTest, AVideoEarnsItsHintEvenIfTheListIsClosedMeanwhileAndACommentaryShowsAsWritten) {
    play("press hintCard_1; settle; press YES");
    // YES closes the question first. Once a single layer is left, only the list remains and the
    // reward has yet to come, which is the moment to close the list.
    ASSERT_TRUE(player->waitUntil([] { return layers().size() == 1; }));
    play("back; settle");
    // The release is written to the game data, so it does not depend on the list still being
    // there.
    EXPECT_THAT(data.getReleaseHintVector(), ElementsAre(1));
    EXPECT_THAT(layers(), IsEmpty());

    play("press hint_icon.png; settle; press hintCard_1; settle");
    EXPECT_TRUE(isOnScreen("100% sure %s"));
}

TEST_F(HintListTest, AVideoThatIsMissingOrCutShortEarnsNothingAndSaysSo) {
    HostRecorder host;
    // The first case has no video to play. In the second one starts but is closed without a
    // reward. Each has its own message.
    for (const auto& [isReady, message] : {std::pair{false, "no_video"}, {true, "video_error_not_end"}}) {
        SCOPED_TRACE(message);
        host.answer("AdmobRewardBridge.isReady", isReady);
        play("press hintCard_0; settle; press YES; wait 0.5");
        // Only a video that was ready can start and close, so the bridge's callbacks are left out
        // of the first case.
        if (isReady) {
            AdmobRewardBridge::didStart();
            AdmobRewardBridge::didClose(/*rewarded=*/false);
        }
        play("settle");
        EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "OmbrelAlert"));
        EXPECT_TRUE(isOnScreen(data.getSystemMessage(message)));
        EXPECT_THAT(data.getReleaseHintVector(), IsEmpty());
        // The tap dismisses the message. The next case presses the same card, which is still
        // locked because nothing was earned.
        play("tap 0.5 0.5; settle");
        EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    }
}

TEST_F(HintListTest, ATapWhileTheVideoPlaysReachesNothing) {
    HostRecorder host;
    host.answer("AdmobRewardBridge.isReady", true);
    play("press hintCard_0; settle; press YES; wait 0.5");
    // From the request to the start of the video, and while it plays.
    const Vec2 card = centerOf(*screen::findButton("hintCard_2"));
    // A touch at the card's place on the screen, down and up again, while the video has been
    // requested but has not started.
    Finger(card).lift();
    play("wait 0.5");
    AdmobRewardBridge::didStart();
    Finger(card).lift();
    play("wait 0.5");
    // Had either tap reached card 2, its question would lie over the list.
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    AdmobRewardBridge::didClose(/*rewarded=*/true);
    play("settle");
    EXPECT_THAT(data.getReleaseHintVector(), ElementsAre(0));
    // The same card answers once the video is over, so it was the video that held the taps back
    // and not a card that never reacts.
    play("press hintCard_2; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "OmbrelAlert"));
}

TEST_F(HintListTest, ALockedCardAsksOverTheListWhetherToWatchAVideoOfTwoMinutes) {
    play("press hintCard_0; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "OmbrelAlert"));
    // The message has a placeholder for the number of minutes, filled here with 2 as the list must
    // fill it.
    EXPECT_TRUE(isOnScreen(fillPlaceholder(data.getSystemMessage("confirmPlayVideo"), 2)));
    EXPECT_TRUE(screen::findButton("hintCard_0")) << "the list does not stay under the question";
    // NO takes away the question alone: the list stays open and nothing is released.
    play("press NO; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    EXPECT_THAT(data.getReleaseHintVector(), IsEmpty());
}

TEST_F(HintListTest, TwoCardsTappedAtOnceOpenOneDialog) {
    play("press hintCard_0; press hintCard_2; settle");
    // The second press comes before the first one has settled. If both counted, there would be two
    // alerts here.
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "OmbrelAlert"));
}

// A second finger can open it while the ending plays.
TEST_F(HintListTest, AListThatGoesWithItsSceneLeavesTheNextGamesButtonsWorking) {
    // The list from SetUp is still open when the scene is replaced, so it goes without being
    // closed by the player. The hint button of the next game must open a list all the same.
    EscapeLoadingScene::open(LoadingType::ToTitle);
    start();
    play("press hint_icon.png; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
}

TEST_F(HintListTest, EachCardHasItsPictureAtTheTopAndItsNameCentredInTheStripBelow) {
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto card = screen::findButton("hintCard_" + std::to_string(index));
        // The order of the children matters to the lines below: the picture is first and the name
        // last.
        ASSERT_TRUE(card && card->getChildren().size() == 2) << "no card with a picture and a name";
        const Size size = card->getContentSize();
        const Rect picture = card->getChildren().front()->getBoundingBox();
        const Rect name = card->getChildren().back()->getBoundingBox();
        ASSERT_TRUE(dynamic_cast<const Label*>(card->getChildren().back().get())) << "the name is no label";
        // Heights grow upwards from the card's lower edge, so the top of the picture is its
        // greatest y and must meet the card's height.
        EXPECT_NEAR(picture.maxY(), size.height, 0.5);
        EXPECT_NEAR(picture.center().x, size.width / 2, 0.5);
        EXPECT_NEAR(name.center().x, size.width / 2, 0.5);
        // The strip reaches from 0 to the lower edge of the picture. If the picture begins at 40,
        // the name is centred at 20.
        EXPECT_NEAR(name.center().y, picture.minY() / 2, 0.5);
        EXPECT_LT(name.maxY(), picture.minY());
    }
}

TEST_F(HintListTest, TheGaugeHasItsCaptionAtOneEndAndTheProgressAtTheOther) {
    // With the start flag at 2 and flag 1 enabled, the progress is one half: "50" on the label and
    // 0.5 as the final scale of the fill.
    data.setDevelopPlistMapWithKey({{title_files::kMinigame, {{"startFlagID", 2}}}});
    data.setEnableFlag(1);
    const auto list = screen::findTopmost<PromoteHintLayer>();
    ASSERT_TRUE(list) << "the hint list did not open";
    // The list was opened in SetUp, before this data was set, so the bar is made here by hand.
    list->createProgressBar();
    const auto gauge = screen::findTopmost<GaugeSprite>();
    ASSERT_TRUE(gauge) << "no gauge on the screen";
    ASSERT_TRUE(gauge->getDisplayLabel() && gauge->getTitleLabel()) << "the gauge lacks its labels";
    EXPECT_EQ(gauge->getDisplayLabel()->getString(), "50");
    EXPECT_LT(gauge->getTitleLabel()->getBoundingBox().maxX(), gauge->getDisplayLabel()->getBoundingBox().minX());

    // The fill grows from the left end to the progress, evenly over half a second.
    const auto fill = std::ranges::find_if(gauge->getChildren(), [](const NodePtr& child) {
        // The fill is recognised by its anchor in the middle of the left edge. Scaling works about
        // the anchor, so that edge stays in place while the fill grows to the right.
        return child->getAnchorPoint() == Vec2{0, 0.5f};
    });
    ASSERT_NE(fill, gauge->getChildren().end()) << "the gauge has no fill";
    // Read before any time has passed, when the growth has not begun.
    EXPECT_NEAR((*fill)->getScaleX(), 0, 0.01);
    player->wait(0.25);
    // A quarter of a second is half of the time, so the scale is half of 0.5. The tolerance leaves
    // room for the length of a frame.
    EXPECT_NEAR((*fill)->getScaleX(), 0.25, 0.03);
    player->wait(0.3);
    // After 0.55 seconds in all the growth is over, so the end value can be checked closely.
    EXPECT_FLOAT_EQ((*fill)->getScaleX(), 0.5);
}

TEST_F(HintListTest, UnderTheCounterRuleOnlyAnUnbrokenRunOfReleasesFromTheFirstHintCounts) {
    // Closes the list from SetUp, as each step below opens one of its own after setting its rule.
    play("back; settle");
    using enum AnalyticsHintPatternForAll;
    // The releases add up from step to step. With only 2 released, Counter finds no run from hint
    // 0 and locks all three, while Default locks 0 and 1. Releasing 0 gives Counter a run of one,
    // so 1 and 2 stay locked, and Default locks just 1. Releasing 1 closes the gap, and nothing is
    // locked under Counter either.
    const struct {
        /// Released before the list opens, if not negative.
        int release;
        AnalyticsHintPatternForAll rule;
        std::vector<int> locked;
    } steps[] = {
        {-1, Counter, {0, 1, 2}}, {2, Counter, {0, 1, 2}}, {-1, Default, {0, 1}},
        {0, Counter, {1, 2}},     {-1, Default, {1}},      {1, Counter, {}},
    };
    for (const auto& [release, rule, locked] : steps) {
        SCOPED_TRACE(testing::PrintToString(std::pair{release, static_cast<int>(rule)}));
        // A step of -1 looks at the same releases again under the other rule.
        if (release >= 0)
            data.setReleasedHintIndex(release);
        // The rule is set before the list opens, so the cards are built under it.
        AnalyticsManager::getInstance().setAnalyticsHintPatternForAll(rule);
        play("press hint_icon.png; settle");
        const auto list = screen::findTopmost<PromoteHintLayer>();
        ASSERT_TRUE(list) << "the list did not open";
        EXPECT_EQ(findLockedCards(), locked);
        // What the list answers must agree with the marks on its cards: a hint counts as released
        // exactly when its index is not among the locked ones.
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(list->isReleasedHint(index), !std::ranges::count(locked, index)) << index;
        play("back; settle");
    }
}

TEST_F(HintListTest, AWatchedVideoReleasesItsCardWithTheCoinARecordAndItsEvents) {
    HostRecorder host;
    host.answer("AdmobRewardBridge.isReady", true);
    SoundRecorder sounds;
    InterstitialManager::getInstance().allowShowAOA();
    const auto appOpenAds = [&] {
        // Loading and showing are added together, so that either request for an app-open ad counts
        // as one.
        return host.getArguments("InterstitialBridge.loadAppOpen").size() +
               host.getArguments("InterstitialBridge.showAppOpen").size();
    };
    const struct {
        int card;
        // Whether the clock is moved on by 301 seconds before the card is pressed, just past the
        // five minutes.
        bool stuck;
        // The names of the analytics events, in the order in which they must be sent.
        std::vector<std::string> events;
    } releases[] = {
        {0, false, {"GetHint_ByMovie"}},
        // After five minutes without progress, a hint is one that the player was due to be offered, but only once.
        {2, true, {"GetHint_ByMovie", "AutoPromoteGotHint_300_0"}},
        {1, true, {"GetHint_ByMovie"}},
    };
    std::vector<int> locked{0, 1, 2};
    // The number expected in the record, raised by one at the end of each comparison: 1, 2 and 3
    // over the three rounds.
    for (int used = 1; const auto& [card, stuck, events] : releases) {
        SCOPED_TRACE(card);
        if (stuck)
            player->getClock().advance(301);
        play("press hintCard_" + std::to_string(card) + "; settle; press YES; wait 0.5");
        // Throws away the sounds of the taps up to here, so that the check after the video hears
        // only what the reward plays.
        sounds.take();
        // Coming back from the video is no occasion for the app-open ad; once it is over, the next return is.
        host.clear();
        // Stands for the app coming back to the front while the video is still being requested.
        InterstitialManager::getInstance().showAOA();
        play("wait 0.1");
        EXPECT_EQ(appOpenAds(), 0U);
        AdmobRewardBridge::didStart();
        AdmobRewardBridge::didClose(/*rewarded=*/true);
        play("settle");
        InterstitialManager::getInstance().showAOA();
        play("wait 0.1");
        // The count runs from the same clearing as the zero above, so this single request comes
        // from the return after the video.
        EXPECT_EQ(appOpenAds(), 1U);

        EXPECT_THAT(sounds.take(), ElementsAre("coin_1.mp3"));
        EXPECT_TRUE(data.isReleasedHint(card));
        EXPECT_EQ(data.getRecordData(RecordType::HintUsed).asInt(), used++);
        // The name of an event is its first argument. The whole list is compared, so an extra
        // event or one sent twice fails as well.
        std::vector<std::string> sent;
        for (const auto& arguments : host.getArguments("FireBaseBridge.analyticsWithName"))
            sent.push_back(arguments[0].asString());
        EXPECT_EQ(sent, events);
        std::erase(locked, card);
        // The list has stayed open throughout, so this also shows that it redraws a card as soon
        // as its hint is released.
        EXPECT_EQ(findLockedCards(), locked);
    }
}

using HintTextTest = ScreensTest;

TEST_F(HintTextTest, AHintSaysItsOwnTextOrElseWhereItNamesAViewTheWordsOfItsKind) {
    const Map english{{"en", "In its own words"}};
    // An entry's own words under "text" win over those of its kind. A bare "en" is used only where
    // no view is named: the id "12" is text and names none, so its "en" is said, but an empty
    // "backs" beside it does name one, and the words of kind 3 take over. Kind 7 has no words of
    // its own and stays empty.
    const struct {
        Map entry;
        /// The key of the app's text that it says, or else what it says.
        const char* key;
        // Used only where the key is null; an empty string then means that the hint says nothing.
        const char* text;
    } cases[] = {
        {{{"hintType", 1}, {"id", 12}}, "hintTextForMystery", ""},
        {{{"hintType", 2}, {"id", 12}}, "hintTextForLocation", ""},
        {{{"hintType", 3}, {"id", 12}}, "hintTextForGetItem", ""},
        {{{"hintType", 4}, {"id", 12}}, "hintTextForUseItem", ""},
        {{{"hintType", 5}, {"id", 12}}, "hintTextForMistake", ""},
        {{{"hintType", 6}, {"backs", List{Map{{"id", 12}}}}}, "hintTextForAnswer", ""},
        {{{"hintType", 7}, {"id", 12}}, nullptr, ""},
        {{{"hintType", 2}, {"id", 12}, {"text", english}}, nullptr, "In its own words"},
        {{{"hintType", 7}, {"en", "Said plainly"}}, nullptr, "Said plainly"},
        {{{"hintType", 2}, {"id", "12"}, {"en", "Said plainly"}}, nullptr, "Said plainly"},
        {{{"hintType", 3}, {"id", "12"}, {"backs", List{}}, {"en", "Said plainly"}}, "hintTextForGetItem", ""},
    };
    List entries;
    for (const auto& row : cases)
        entries.push_back(row.entry);
    start();
    data.setDevelopPlistMapWithKey({{title_files::kFlags, {{"1", Map{{"hintArray", entries}}}, {"2", Map{}}}}});
    // The layer is made directly and never opened through the button, as only its answers are
    // asked for.
    const auto list = PromoteHintLayer::create();
    ASSERT_TRUE(list);
    // Every entry must be counted, or the indices below would no longer match the rows of the
    // table.
    ASSERT_EQ(list->getDisplayHintCount(), static_cast<int>(std::size(cases)));
    for (int index = 0; const auto& [entry, key, text] : cases) {
        SCOPED_TRACE(index);
        const std::string expected = key != nullptr ? data.getSystemMessage(key) : text;
        // A message missing from the app's texts would be empty and could match an empty hint, so
        // a key must lead to some words.
        EXPECT_TRUE(key == nullptr || !expected.empty());
        EXPECT_EQ(list->getHintText(index++), expected);
    }
}

// One to three cards stand in a row, centred in the body with equal gaps; a fourth and fifth begin the next row.
TEST_F(HintTextTest, CardsStandInRowsOfThreeWithEqualGaps) {
    start();
    // Full and partial rows are both covered; 5 makes one full row and a second with two cards.
    for (const int count : {1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        List entries;
        for (int index = 0; index < count; ++index)
            entries.push_back(Map{{"hintType", 7}, {"en", "Said"}});
        // The entries are replaced before the list opens, and the list is closed at the end of
        // each round, so every count gets a newly built grid.
        data.setDevelopPlistMapWithKey({{title_files::kFlags, {{"1", Map{{"hintArray", entries}}}, {"2", Map{}}}}});
        play("press hint_icon.png; settle");
        const auto list = screen::findTopmost<PromoteHintLayer>();
        ASSERT_TRUE(list) << "the list did not open";
        const Node& body = list->getContentsSp();
        std::vector<Rect> cards;
        for (int index = 0; index < count; ++index) {
            const auto card = screen::findButton("hintCard_" + std::to_string(index));
            ASSERT_TRUE(card) << index;
            const Rect box = card->getBoundingBox();
            // A card's box is given in the space of its parent. Its origin is taken through world
            // space into the body's, so that the margins can be measured there.
            cards.push_back({body.convertToNodeSpace(card->getParent()->convertToWorldSpace(box.origin)), box.size});
        }
        const int inRow = std::min(count, 3);
        // The left margin is the measure for the other gaps. In a body 600 wide, three cards of
        // 160 leave 120, which makes four gaps of 30.
        const float gap = cards[0].minX();
        EXPECT_NEAR(body.getContentSize().width - cards[inRow - 1].maxX(), gap, 1.5);
        for (int index = 1; index < inRow; ++index) {
            EXPECT_NEAR(cards[index].minX() - cards[index - 1].maxX(), gap, 1.5) << index;
            EXPECT_NEAR(cards[index].minY(), cards[0].minY(), 0.01) << index;
        }
        // The first row stands in the middle of the body even when there is a second; the further
        // row goes below it and does not push it up.
        EXPECT_NEAR(cards[0].center().y, body.getContentSize().height / 2, 0.5);
        for (int index = 3; index < count; ++index) {
            // Cards 3 and 4 stand under cards 0 and 1, so an incomplete second row keeps the
            // columns of the first and is not centred.
            EXPECT_NEAR(cards[index].minX(), cards[index - 3].minX(), 0.01) << index;
            EXPECT_LT(cards[index].maxY(), cards[0].minY()) << index;
        }
        play("back; settle");
    }
}

// Of two answers the list keeps the last, and both answer cards show it, drawn as an answer is (by its "name").
TEST_F(HintTextTest, ACommentaryCardShowsAnEmptyFrameAndEachAnswerCardTheLastAnswer) {
    // These answers have no text of their own, only the view to show.
    const auto answer = [](const char* picture) {
        return Map{{"hintType", 6}, {"backs", List{Map{{"id", 1}, {"name", picture}}}}};
    };
    start();
    data.setDevelopPlistMapWithKey({{title_files::kFlags,
                                     {{"1", Map{{"hintArray", List{Map{{"hintType", 7}, {"en", "Said"}},
                                                                   answer("back_2.png"), answer("ending_back.png")}}}},
                                      {"2", Map{}}}}});
    for (int index = 0; index < 3; ++index)
        data.setReleasedHintIndex(index);
    play("press hint_icon.png; settle");
    const auto ending = SpriteFrameCache::getInstance().getSpriteFrameByName("ending_back.png");
    // A null picture stands for a card without a preview, which here is the commentary.
    for (const auto& [index, picture] : {std::pair{0, SpriteFramePtr{}}, {1, ending}, {2, ending}}) {
        SCOPED_TRACE(index);
        const auto card = screen::findButton("hintCard_" + std::to_string(index));
        ASSERT_TRUE(card) << "no card";
        const Node& frame = *card->getChildren().front();
        // The one child is the window. The question mark of a locked card would be a second.
        ASSERT_EQ(frame.getChildren().size(), 1U) << "a released card shows no question mark";
        const auto& window = frame.getChildren().front()->getChildren();
        // The wood, and the preview in front of it.
        ASSERT_EQ(window.size(), picture ? 2U : 1U);
        // Without a preview the last child is the wood, so there is nothing further to compare.
        if (!picture)
            continue;
        const auto* preview = dynamic_cast<const Sprite*>(window.back().get());
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->getSpriteFrame(), picture);
        // The preview is as wide as the card's picture frame and centred in it.
        EXPECT_NEAR(preview->getBoundingBox().size.width, frame.getContentSize().width, 0.01);
        EXPECT_EQ(preview->getPosition(), frame.getContentSize().center());
    }
}

// A card is named by the kind of its hint; a kind that the app does not know leaves it unnamed.
TEST_F(HintTextTest, EachKindOfHintHasItsNameOnItsCardAndMoreRowsScrollWithoutABar) {
    // Several kinds share the general name "hint". Kind 9 stands for one that the app does not
    // know, and a null key expects an empty name.
    const struct {
        int kind;
        const char* key;
    } cases[] = {{0, "hint"}, {1, "hint"},   {2, "answerLocation"}, {3, "hint"}, {4, "hint"},
                 {5, "hint"}, {6, "answer"}, {7, "commentary"},     {9, nullptr}};
    List entries;
    for (const auto& row : cases)
        entries.push_back(Map{{"hintType", row.kind}, {"en", "Said"}});
    start();
    data.setDevelopPlistMapWithKey({{title_files::kFlags, {{"1", Map{{"hintArray", entries}}}, {"2", Map{}}}}});
    play("press hint_icon.png; settle");
    const auto list = screen::findTopmost<PromoteHintLayer>();
    ASSERT_TRUE(list) << "the list did not open";
    for (int index = 0; const auto& [kind, key] : cases) {
        SCOPED_TRACE(kind);
        const std::string name = key != nullptr ? data.getSystemMessage(key) : "";
        EXPECT_TRUE(key == nullptr || !name.empty());
        EXPECT_EQ(list->getHintTitleName(index), name);
        // The labels are read from the first row only; for the rest, the name that the list gives
        // is enough.
        if (index < 3) {
            const auto card = screen::findButton("hintCard_" + std::to_string(index));
            ASSERT_TRUE(card);
            const auto* label = dynamic_cast<const Label*>(card->getChildren().back().get());
            ASSERT_TRUE(label) << "the name is no label";
            EXPECT_EQ(label->getString(), name);
        }
        ++index;
    }

    // Three rows are more than the body shows: the grid scrolls, without a scroll bar.
    const auto grid = screen::findTopmost<KSCollectionView>();
    ASSERT_TRUE(grid);
    // The finger goes down on a card and stays down through the checks below, so they see the grid
    // in the middle of a drag.
    Finger finger(centerOf(*screen::findButton("hintCard_0")));
    // Taken in world space, since scrolling may move the container of the cards and leave their
    // places inside it unchanged.
    const Vec2 first = screen::findButton("hintCard_0")->convertToWorldSpace({});
    finger.moveBy({0, 60});
    // Lets one frame pass so that the drag takes effect before the card is looked up again.
    player->frame();
    EXPECT_NE(screen::findButton("hintCard_0")->convertToWorldSpace({}), first) << "the grid does not scroll";
    for (const auto& child : grid->getChildren()) {
        if (dynamic_cast<const Sprite*>(child.get()) != nullptr) {
            // A bar may exist as long as it can't be seen, whether hidden or fully transparent.
            EXPECT_FALSE(child->isVisible() && child->getOpacity() > 0) << "a scroll bar shows";
        }
    }
    finger.lift();
}

// A development build releases a hint on YES at once, with no video; a release plays one.
TEST_F(HintListTest, DevelopmentAndDebugBuildsReleaseWithoutAVideoAndCanStepOn) {
    HostRecorder host;
    // With no video ready, a release build can earn nothing, so a hint that is released was
    // released without one.
    host.answer("AdmobRewardBridge.isReady", false);
    // Release goes first: it leaves hint 0 locked, which the development round needs in order to
    // be asked about it.
    for (const auto environment : {BuildEnvironment::Release, BuildEnvironment::Development}) {
        const bool development = environment == BuildEnvironment::Development;
        SCOPED_TRACE(development);
        DebugManager::getInstance().init({.environment = environment});
        play("press hintCard_0; settle; press YES; settle");
        EXPECT_EQ(data.isReleasedHint(0), development);
        EXPECT_EQ(isOnScreen(data.getSystemMessage("no_video")), !development);
        // Only the release build has a message to tap away. In development the hint is already
        // given and the script is empty.
        play(development ? "" : "tap 0.5 0.5; settle");
    }

    // A debug build can be set to step on to the next flag whenever the list closes.
    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug, .proceedsToNextFlag = true});
    // Read before the list closes, because closing moves the game on and the same call could then
    // name another flag.
    const float step = data.getFlagIDForHint();
    play("back; settle");
    EXPECT_TRUE(data.getEnableFlagWithFlagID(step));
    // The manager is shared by all tests, so its defaults are put back for those that follow.
    DebugManager::getInstance().init();
}

// A debug build shows the first five hints of a step released, by either rule.
TEST_F(HintTextTest, ADebugBuildOpensTheFirstFiveHints) {
    start();
    List entries;
    // Six entries, one more than the limit, so that the last shows where it ends.
    for (int index = 0; index < 6; ++index)
        entries.push_back(Map{{"hintType", 7}, {"en", "Said"}});
    data.setDevelopPlistMapWithKey({{title_files::kFlags, {{"1", Map{{"hintArray", entries}}}, {"2", Map{}}}}});
    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug});
    for (const auto rule : {AnalyticsHintPatternForAll::Default, AnalyticsHintPatternForAll::Counter}) {
        SCOPED_TRACE(static_cast<int>(rule));
        AnalyticsManager::getInstance().setAnalyticsHintPatternForAll(rule);
        // A new layer for each rule. This test releases no hint itself, so the first five count as
        // released because of the build alone.
        const auto list = PromoteHintLayer::create();
        ASSERT_TRUE(list);
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(list->isReleasedHint(index), index < 5) << index;
    }
    DebugManager::getInstance().init();
}

// Needs no game and no fixture, as the question is answered from the entry alone.
TEST(HintEntryTest, NamesAViewByAnIdThatIsNoTextOrByAListOfBacks) {
    // The type decides and not the value: the number 0 is an id, the text "12" is not. For "backs"
    // a list is enough even when empty, while a map or a number is not. Either of the two keys
    // will do, so a list of backs makes up for an id that is text.
    const struct {
        VariantMap entry;
        bool namesAView;
    } cases[] = {
        {{{"id", 12}}, true},
        {{{"id", 0}}, true},
        {{{"id", "12"}}, false},
        {{{"id", "12"}, {"backs", VariantList{}}}, true},
        {{{"backs", VariantList{}}}, true},
        {{{"backs", VariantMap{{"id", 12}}}}, false},
        {{{"backs", 12}}, false},
        {{}, false},
    };
    for (const auto& [entry, namesAView] : cases)
        EXPECT_EQ(PromoteHintLayer::hasBackId(entry), namesAView) << testing::PrintToString(entry);
}

// A card clicks when it is tapped, and the list says that it is open for as long as it is.
TEST_F(HintListTest, ACardClicksAndTheListIsKnownToBeOpenUntilItHasGone) {
    EXPECT_TRUE(data.getIsShowingPromoteHint());
    // Starts recording when the list is already open, so the sound of the button that opened it is
    // not among those taken below.
    SoundRecorder sounds;
    play("press hintCard_0; settle");
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    // NO closes the question and back closes the list. The flag is read only after the closing has
    // settled.
    play("press NO; settle; back; settle");
    EXPECT_FALSE(data.getIsShowingPromoteHint());
}

TEST_F(HintListTest, ACardTappedWhileTheListClosesOpensNothing) {
    const auto card = screen::findButton("hintCard_0");
    ASSERT_TRUE(card) << "no card";
    // The place is taken while the list is still at rest, as the card is about to go.
    const Vec2 place = centerOf(*card);
    play("back");
    // Back has not been given time to settle, so this touch falls while the list is still closing.
    Finger(place).lift();
    play("settle");
    // Neither a question nor the list itself may be left.
    EXPECT_THAT(layers(), IsEmpty());
}
} // namespace
} // namespace ombrel
