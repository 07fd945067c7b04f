/*
 * Tells short stories over a running game and checks what their pages do to the back, the items,
 * the sounds and the screen. Most tests build page maps with say() and hand them to tell(), which
 * lays a StoryLayer over the scene and counts its end in `endings`. Scripted waits and taps then
 * drive the story, and their timing matters: a page turns only once it is fully open, so a test
 * either settles first or waits a measured time to look into the middle of a fade. Some tests need
 * no layer and check only how getMessageVector() reads page maps.
 */
#include "core/audio_manager.h"
#include "core/common.h"
#include "engine/audio/audio_player.h"
#include "screens/game_scene.h"
#include "screens/screens_test.h"
#include "screens/story_layer.h"
#include "supplements/supplements_manager.h"
#include "support/host_recorder.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoryLayerTest : public ScreensTest {
protected:
    void SetUp() override { start(); }

    // The callback only counts, so a test can tell a story that ended once from one that ended
    // twice or not at all. The count is not reset when a second story is told in the same test.
    void tell(const List& pages) {
        story = StoryLayer::create(pages, [this] { ++endings; });
        scene().addChild(story);
    }

    // The page's other keys are passed in and the text is added to them. Only English is given, so
    // a test of another language has to build its map itself.
    static Map say(const char* text, Map page = {}) {
        page.set("texts", Map{{"en", text}});
        return page;
    }

    // The button has no name to look for, so its label is found first and the menu item is taken
    // from the label's parent. The result is null when the story shows no such label.
    std::shared_ptr<MenuItem> skipButton() const {
        std::shared_ptr<MenuItem> skip;
        Common::recursive(*story, [&](Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == "SKIP>")
                skip = std::dynamic_pointer_cast<MenuItem>(node.getParent()->shared_from_this());
        });
        return skip;
    }

    // The fixture shares ownership of the layer, so a test can still ask it for its parent or its
    // last message after it has removed itself from the scene.
    std::shared_ptr<StoryLayer> story;
    int endings = 0;
};

TEST_F(StoryLayerTest, PagesTurnOnlyWhenTheyAreOpenAndDoWhatTheySay) {
    SoundRecorder sounds;
    // The first page gives two spellings of the same order with different values. The checks
    // expect back 2 and tap.mp3, so backID wins over backId and playSE over soundName.
    tell({say("One", {{"backId", 1}, {"backID", 2}, {"soundName", "camera.mp3"}, {"playSE", "tap.mp3"}}),
          say("Two", {{"getItemID", 1}, {"playEndingBGM", true}, {"showAfterAction", true}, {"speakerName", "cat"}})});
    // A page's band comes only a second after the page begins, so this tap at 0.8 is too early and
    // must not turn it.
    play("wait 0.8; tap 0.25 0.5; settle; expect back 2");
    EXPECT_EQ(story->getShowMessage().text, "One");
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());

    play("tap 0.25 0.5; settle; expect item 1");
    EXPECT_EQ(story->getShowMessage().text, "Two");
    // A character's node is named after its picture file; this one comes with the speaker of the
    // second page.
    EXPECT_TRUE(story->getChildByName("item.png"));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3", "finale.mp3"));

    play("tap 0.25 0.5; settle");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(story->getParent());
}

TEST_F(StoryLayerTest, SkippingDoesAtOnceWhatTheRemainingPagesWould) {
    SoundRecorder sounds;
    tell({say("One"), say("Two", {{"backID", 1}, {"getItemId", 2}}),
          say("Three", {{"backId", 2}, {"getItemID", 1}, {"playEndingBGM", true}})});
    // The wait of 0.25 falls within the fade to the last back, which would be over if the back had
    // been set at once.
    play("settle; press SKIP>; wait 0.25");
    const auto view = GameScene::findMainSprite();
    ASSERT_TRUE(view);
    EXPECT_LT(view->getOpacity(), 255) << "the last back of the story comes with a slow fade";
    play("settle; expect back 2");
    // Both spellings of the item key are used and both must count. The items arrive in the order
    // of the pages, 2 and then 1, while of the two backs only the last is left to see.
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(2, 1));
    EXPECT_THAT(sounds.take(), ElementsAre("finale.mp3"));
    EXPECT_EQ(endings, 1);
}

TEST_F(StoryLayerTest, NeitherATapNorTheSkipActsWhileAPageOpensOrCloses) {
    SoundRecorder sounds;
    tell({say("One"), say("Two"), say("Three")});
    const auto skip = skipButton();
    ASSERT_TRUE(skip) << "no skip button";
    play("wait 0.2; tap 0.5 0.5; settle"); // while the first page fades in
    EXPECT_EQ(story->getShowMessage().text, "One");
    play("tap 0.5 0.5; wait 0.1");
    // The button is still fully visible at this moment, so it is the closing page and not a hidden
    // button that makes the press below do nothing.
    ASSERT_EQ(skip->getOpacity(), 255);
    // Called directly rather than through a touch, so that the item's own action is tested even if
    // the layer would have held the touch back.
    skip->activate(); // while the first page fades out
    play("settle");
    EXPECT_EQ(story->getShowMessage().text, "Two");
    EXPECT_EQ(endings, 0);

    // A story without ending music plays none when it is skipped.
    play("press SKIP>; settle");
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(sounds.take(), testing::Not(testing::Contains("finale.mp3")));
}

TEST_F(StoryLayerTest, APageSpeaksTheDevicesLanguage) {
    HostRecorder host;
    host.answer("NativeBridge.getCurrentLanguage", "ja-JP");
    // The host answers with a region, "ja-JP", while the page's key is just "ja"; the text must be
    // found all the same.
    const auto pages = getMessageVector({Map{{"texts", Map{{"en", "One"}, {"ja", "いち"}}}}});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].text, "いち");
}

TEST_F(StoryLayerTest, ClosingAPageShowsTheBackThatWasSetForIt) {
    tell({say("One"), say("Two"), say("Three")});
    // Pages count from 0, so this sets back 2 for the closing of the second page. The first tap
    // therefore leaves back 1 in place, and only the second changes it.
    story->setReplace(1, 2);
    play("settle; tap 0.5 0.5; settle; expect back 1; tap 0.5 0.5; expect back 2");
    player->frame();
    const auto view = GameScene::findMainSprite();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getOpacity(), 255) << "the back is shown at once, without a fade";
}

TEST_F(StoryLayerTest, APageKeepsItsTextWithinItsMarginsAndOnTheLeftOfItsPicture) {
    const std::string text = "Words enough to run from one side of the page to the other, and on to a second line";
    const float width = scene().getContentSize().width;
    for (const bool pictured : {false, true}) {
        SCOPED_TRACE(pictured);
        tell({say(text.c_str(), pictured ? Map{{"imageName", "item.png"}} : Map{})});
        play("settle");
        const auto label = std::ranges::find_if(story->getChildren(), [&](const NodePtr& child) {
            const auto* shown = dynamic_cast<const Label*>(child.get());
            return shown != nullptr && shown->getString() == text;
        });
        ASSERT_NE(label, story->getChildren().end()) << "no text";
        const Rect words = (*label)->getBoundingBox();
        // The margin is 0.075 of the width, 30 on a window of 400. Without a picture the right
        // margin has to match it.
        EXPECT_NEAR(words.minX(), 0.075f * width, 0.5);
        if (const auto picture = story->getChildByName("sprite"); pictured) {
            ASSERT_TRUE(picture) << "no picture";
            const float side = 0.15f * scene().getContentSize().height;
            // The picture's centre is 0.625 of its side from the right edge. Half a side of that
            // is the picture itself, so an eighth of a side stays free: 12.5 for a side of 100.
            EXPECT_NEAR(picture->getPosition().x, width - 0.625f * side, 0.5);
            EXPECT_NEAR(picture->getBoundingBox().size.width, side, 0.01);
            EXPECT_NEAR(picture->getBoundingBox().size.height, side, 0.01);
            EXPECT_LE(words.maxX(), picture->getBoundingBox().minX());
            // The text must not only stay clear of the picture but also come within half a
            // picture's width of it. Otherwise text wrapped far too narrowly would pass as well.
            EXPECT_GT(words.maxX(), picture->getBoundingBox().minX() - picture->getBoundingBox().size.width / 2);
            EXPECT_LE(picture->getBoundingBox().maxX(), width);
        } else {
            EXPECT_FALSE(picture);
            EXPECT_NEAR(words.maxX(), width - words.minX(), 0.5);
        }
        // tell() replaces the fixture's pointer but not the layer in the scene, so the first story
        // is taken out before the second is added.
        story->removeFromParent();
    }
}

TEST_F(StoryLayerTest, AStoryWithoutPagesFinishesAtOnce) {
    tell({});
    // A single frame is enough: with no page to open there is nothing to wait for, and the story
    // still reports its end and removes itself.
    player->frame();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(story->getParent());
}

TEST_F(StoryLayerTest, ASpeakerReplacesAllOfThePagesOwnLook) {
    // The page sets all three parts of its look, the band's colour, a single character and a list
    // of characters, so that any part that slipped past the speaker would show.
    const Map own{{"backColorCode", "cream"},
                  {"characterInfo", Map{{"fileName", "own.png"}}},
                  {"characterInfos", List{Map{{"position", "right"}, {"slideRatio", 0}}}}};
    Map spoken = own;
    spoken.set("speakerName", "cat");
    const auto pages = getMessageVector({own, spoken});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].backColor, colors::kBlack);
    EXPECT_EQ(pages[0].characters.at(0).fileName, "own.png");
    EXPECT_EQ(pages[1].backColor, colors::kBlack);
    ASSERT_EQ(pages[1].characters.size(), 2u);
    EXPECT_EQ(pages[1].characters[0].fileName, "item.png");
    // The speaker's first character slides by 0.3 and the second by 0, and neither value nor the
    // file name comes from the page's own single character.
    EXPECT_EQ(pages[1].characters[0].slideRatio, 0.3f);
    EXPECT_EQ(pages[1].characters[1].position, CharaPosition::Right);
    EXPECT_EQ(pages[1].characters[1].slideRatio, 0);
}

TEST_F(StoryLayerTest, APageFadesSlowlyToItsBackAndAfterASecondCutsInItsBandAndGivesItsItemAtOnce) {
    tell(
        {say("One",
             {{"backID", 2}, {"backId", 1}, {"getItemId", 1}, {"backColorCode", "cream"}, {"textColorCode", "gold"}})});
    // The waits add up to 0.25, 0.95 and 1.05 from the start. The first looks into the back's
    // fade, and the other two stand just before and just after the full second at which the band
    // appears.
    player->wait(0.25);
    EXPECT_EQ(data.getNowBack(), 2);
    const auto view = GameScene::findMainSprite();
    ASSERT_TRUE(view);
    EXPECT_GT(view->getOpacity(), 0);
    EXPECT_LT(view->getOpacity(), 255) << "the back changes with a slow fade";
    player->wait(0.7);
    EXPECT_FALSE(story->cutInBand);
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());
    player->wait(0.1);
    ASSERT_TRUE(story->cutInBand) << "no band a second after the page began";
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(1));
    // The band is there but still fading in, so the page cannot be closed yet. Half a second later
    // the band has reached its final opacity of 180 and closing is allowed.
    EXPECT_FALSE(story->getCanClose());

    const Size window = scene().getContentSize();
    const Node& band = *story->cutInBand;
    EXPECT_LT(band.getOpacity(), 100) << "the band fades in";
    EXPECT_EQ(band.getContentSize(), (Size{window.width, 0.25f * window.height}));
    EXPECT_EQ(band.getPosition(), window.center());
    EXPECT_EQ(band.getColor(), colors::kCream);
    const auto text = std::dynamic_pointer_cast<Label>(screen::findTopmost([](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getString() == "One";
    }));
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->getFontSize(), 0.03f * window.height);
    EXPECT_EQ(text->getTextColor(), withAlpha(colors::kGold));
    player->wait(0.5);
    EXPECT_EQ(band.getOpacity(), 180);
    EXPECT_TRUE(story->getCanClose());
}

TEST_F(StoryLayerTest, AStartDelayIsWaitedBeforeEveryPage) {
    story = make<StoryLayer>(0.5f, List{say("One"), say("Two")}, [this](StoryLayer&) { ++endings; });
    scene().addChild(story);
    for (const char* page : {"One", "Two"}) {
        SCOPED_TRACE(page);
        // 0.45 stops just short of the delay of 0.5, and the 0.1 further down goes just past it.
        // Both pages are checked, since a delay might otherwise be kept only before the first.
        player->wait(0.45);
        EXPECT_FALSE(story->getCanClose() || story->getChildByName("sprite"));
        EXPECT_FALSE(isOnScreen(page));
        if (page == std::string("One")) {
            // Nor does a tap close the first page before it is built, even if a script lets it.
            story->setCanClose(true);
            player->tap(scene().getContentSize().center());
            // Closing is forbidden again, so that the page opens in its usual way and the tap at
            // the end of the round meets the normal rule.
            story->setCanClose(false);
            EXPECT_EQ(story->getShowMessage().text, page);
        }
        player->wait(0.1);
        EXPECT_TRUE(isOnScreen(page));
        // The page gets 0.6 to open fully before the tap. The 0.35 after it covers the closing
        // fades, so the next round starts counting about when the next delay does.
        play("wait 0.6; tap 0.5 0.5; wait 0.35");
    }
}

TEST_F(StoryLayerTest, TheSkipButtonShowsFromTheFirstPageToTheLastAndTheStoryEndsAfterItsFadeOuts) {
    tell({say("One"), say("Two")});
    const auto skip = skipButton();
    ASSERT_TRUE(skip) << "no skip button";
    EXPECT_EQ(skip->getOpacity(), 0);
    // In the top right corner of the room view, below the top bar.
    const Size window = scene().getContentSize();
    const float margin = 0.025f * window.height;
    EXPECT_FLOAT_EQ(dynamic_cast<const Label&>(*skip->getChildren().front()).getFontSize(), 0.033f * window.height);
    // The button hangs from the lower of two edges, the top of the room view and the underside of
    // the top bar, so it never reaches into either.
    const float top = std::min(data.getMainSpriteRect().maxY(), data.getTopSpriteRect().minY());
    // Positions are centres. For a window 400 wide, a button of 60 and a margin of 20, x is 400 -
    // 30 - 20 = 350.
    EXPECT_FLOAT_EQ(skip->getPosition().x, window.width - skip->getContentSize().width / 2 - margin);
    EXPECT_FLOAT_EQ(skip->getPosition().y, top - skip->getContentSize().height / 2 - margin);
    // While it is unseen it does nothing, even if a script lets the page close.
    story->setCanClose(true);
    skip->activate();
    story->setCanClose(false);
    play("settle");
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(skip->getOpacity(), 255);
    play("tap 0.5 0.5; wait 0.4");
    EXPECT_EQ(skip->getOpacity(), 255) << "it stays between the pages";
    play("settle");

    // A sound that a script of the page plays ends with it, and what it drew on the band fades with the band.
    const int sound = AudioManager::getInstance().playSE("tap.mp3", {.loop = true});
    const auto drawn = Sprite::createRectangle({10, 10}, colors::kWhite);
    story->cutInBand->addChild(drawn);
    // At 0.25 after the tap the fades are well under way but the story has not ended, so the sound
    // still plays and the button can still be seen. The 0.1 that follows takes it past the end,
    // where all of this is over at once.
    play("tap 0.5 0.5; wait 0.25");
    EXPECT_EQ(endings, 0);
    EXPECT_LT(drawn->getOpacity(), 128);
    EXPECT_TRUE(AudioPlayer::getInstance().isPlaying(sound));
    EXPECT_GT(skip->getOpacity(), 0);
    play("wait 0.1");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(skip->getOpacity(), 0);
    EXPECT_FALSE(AudioPlayer::getInstance().isPlaying(sound));
}

TEST_F(StoryLayerTest, CharactersStandWhereTheirPositionsSayAndReachIntoTheLoweredBand) {
    const char* names[] = {"chara_left.png", "chara_out.png", "chara_center.png", "chara_right.png", "chara_odd.png"};
    for (const char* name : names)
        addBlankFrames({name}, {100, 200});
    // The second entry names no file and must not keep those after it from being drawn. The last
    // spells its position with a capital, which is not a known position, and is expected at x = 0.
    const List characters{
        Map{{"fileName", names[0]}, {"position", "left"}},
        Map{{"position", "center"}},
        Map{{"fileName", names[1]}, {"position", "leftout"}, {"slideRatio", 0.5}},
        Map{{"fileName", names[2]}, {"position", "center"}, {"supplements", List{"item.png"}}},
        Map{{"fileName", names[3]}, {"position", "right"}, {"slideRatio", 0}},
        Map{{"fileName", names[4]}, {"position", "Left"}},
    };
    tell({say("One", {{"characterInfos", characters}, {"imageName", "item.png"}})});
    play("settle");

    const Size window = scene().getContentSize();
    const Rect room = data.getMainSpriteRect();
    ASSERT_GT(room.minY(), 0);
    const Node& band = *story->cutInBand;
    // With characters on the page the band is 0.2 of the window high instead of 0.25, and it
    // stands on the lower edge of the room view instead of in the window's middle.
    EXPECT_EQ(band.getContentSize(), (Size{window.width, 0.2f * window.height}));
    EXPECT_FLOAT_EQ(band.getPosition().y, room.minY() + 0.1f * window.height);
    for (const char* taken : {"sprite"})
        EXPECT_FLOAT_EQ(story->getChildByName(taken)->getPosition().y, band.getPosition().y);

    // The blank frames are 100 wide and a character takes 0.4 of the window's width, so a window
    // of 500 gives a scale of 2 and a height of 400.
    const float scale = 0.4f * window.width / 100;
    const struct {
        const char* name;
        float x;
        float slideRatio;
    } cases[] = {{names[0], 0.2f, 0.3f},
                 {names[1], -0.2f, 0.5f},
                 {names[2], 0.5f, 0.3f},
                 {names[3], 0.8f, 0},
                 {names[4], 0, 0.3f}};
    for (const auto& [name, x, slideRatio] : cases) {
        SCOPED_TRACE(name);
        const auto character = story->getChildByName(name);
        ASSERT_TRUE(character) << "not drawn";
        EXPECT_FLOAT_EQ(character->getScale(), scale);
        EXPECT_FLOAT_EQ(character->getPosition().x, x * window.width);
        const float height = 200 * scale;
        // The slide ratio is the share of a character that sinks below the band's upper edge. With
        // the room's lower edge at 50, a window 1000 high, a character of 400 and a ratio of 0.3,
        // the band ends at 250, the feet are at 130 and the centre is at 330.
        EXPECT_NEAR(character->getPosition().y, room.minY() + 0.2f * window.height - slideRatio * height + height / 2,
                    0.01);
        EXPECT_EQ(character->getOpacity(), 255);
        const auto& drawn = story->getChildren();
        // Children are drawn in their order, so a character must come before the band for the band
        // to cover its lower part.
        EXPECT_LT(std::ranges::find(drawn, character) - drawn.begin(),
                  std::ranges::find(drawn, story->cutInBand) - drawn.begin())
            << "the band is drawn over the characters";
    }
    const auto supplement = story->getChildByName(names[2])->getChildByName("item.png");
    ASSERT_TRUE(supplement) << "the supplement is not on its character";
    // The supplement sits in the middle of its character, in the character's unscaled coordinates:
    // half of 100 by 200.
    EXPECT_EQ(supplement->getPosition(), (Vec2{50, 100}));
}

TEST_F(StoryLayerTest, WhileAStoryIsToldNothingBelowTakesATouchAndThePanelAdIsHidden) {
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    SupplementsManager::getInstance().showPanel(*GameScene::findMainSprite());
    // Without a panel on show beforehand, the check that the story hides it would pass without
    // proving anything.
    ASSERT_THAT(shown, testing::Not(IsEmpty()));
    tell({say("One"), say("Two")});
    play("settle");
    EXPECT_THAT(shown, IsEmpty());
    // The press on the title button lands on the story instead. It turns the page, as the check
    // for "Two" shows, and the side bar stays closed.
    play("press setting_title.png; settle");
    EXPECT_FALSE(data.getIsShowingSideBar());
    EXPECT_EQ(story->getShowMessage().text, "Two");
}

TEST_F(StoryLayerTest, AStoryOfTheTitleIsFoundByItsNameAndHandsItselfToItsEnd) {
    // The story is put into the title's data under its name, with its pages in a "messages" list,
    // because create() is given only the name here.
    data.setDevelopPlistMapWithKey({{title_files::kStories, {{"dawn", Map{{"messages", List{say("One")}}}}}}});
    StoryLayer* ended = nullptr;
    story = StoryLayer::create("dawn", [&](StoryLayer& told) { ended = &told; });
    scene().addChild(story);
    play("settle");
    EXPECT_EQ(story->getShowMessage().text, "One");
    play("tap 0.5 0.5; settle");
    // Only the address is compared. It is still that of a living layer, since the fixture holds
    // the story after the scene has let it go.
    EXPECT_EQ(ended, story.get());
}

TEST_F(StoryLayerTest, ColoursAreNamedAndThoseMissingFromTheListGiveABlackBandAndWhiteText) {
    // The four pages are, in order, one with nothing set, one with an unlisted band colour but a
    // listed text colour, one with an unknown speaker, and one that only sets the flag. The second
    // shows that a bad band colour does not spoil the text's.
    const auto pages =
        getMessageVector({Map{}, Map{{"backColorCode", "nosuch"}, {"textColorCode", "cream"}},
                          Map{{"speakerName", "nobody"}, {"backColorCode", "cream"}}, Map{{"showAfterAction", true}}});
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_FALSE(pages[0].showAfterAction);
    EXPECT_TRUE(pages[3].showAfterAction);
    EXPECT_EQ(pages[0].backColor, colors::kBlack);
    EXPECT_EQ(pages[0].textColor, withAlpha(colors::kWhite));
    EXPECT_EQ(pages[1].backColor, colors::kBlack);
    EXPECT_EQ(pages[1].textColor, withAlpha(colors::kCream));
    EXPECT_EQ(pages[2].backColor, colors::kCream) << "an unknown speaker is no speaker";
}

} // namespace
} // namespace ombrel
