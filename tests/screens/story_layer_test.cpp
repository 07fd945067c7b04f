#include "screens/screens_test.h"
#include "screens/story_layer.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoryLayerTest : public ScreensTest {
protected:
    void SetUp() override { start(); }

    void tell(const List& pages) {
        story = StoryLayer::create(pages, [this] { ++endings; });
        scene().addChild(story);
    }

    static Map say(const char* text, Map page = {}) {
        page.set("texts", Map{{"en", text}});
        return page;
    }

    std::shared_ptr<StoryLayer> story;
    int endings = 0;
};

TEST_F(StoryLayerTest, PagesTurnOnlyWhenTheyAreOpenAndDoWhatTheySay) {
    SoundRecorder sounds;
    tell({say("One", {{"backId", 1}, {"backID", 2}, {"soundName", "camera.mp3"}, {"playSE", "tap.mp3"}}),
          say("Two", {{"getItemID", 1}, {"playEndingBGM", true}, {"showAfterAction", true}, {"speakerName", "cat"}})});
    play("wait 0.8; tap 0.25 0.5; settle; expect back 2");
    EXPECT_EQ(story->getShowMessage().text, "One");
    EXPECT_THAT(data.ownedItemIDs, IsEmpty());

    play("tap 0.25 0.5; settle; expect item 1");
    EXPECT_EQ(story->getShowMessage().text, "Two");
    EXPECT_TRUE(story->getChildByName("item.png"));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3", "finale.mp3"));

    play("tap 0.25 0.5; settle");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(story->getParent());
}

TEST_F(StoryLayerTest, SkippingDoesAtOnceWhatTheRemainingPagesWould) {
    SoundRecorder sounds;
    tell({say("One"), say("Two", {{"backID", 2}, {"getItemId", 2}}),
          say("Three", {{"getItemID", 1}, {"playEndingBGM", true}})});
    play("settle; press SKIP>; settle; expect back 2");
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(2, 1));
    EXPECT_THAT(sounds.take(), ElementsAre("finale.mp3"));
    EXPECT_EQ(endings, 1);
}

TEST_F(StoryLayerTest, ClosingAPageShowsTheBackThatWasSetForIt) {
    tell({say("One"), say("Two"), say("Three")});
    story->setReplace(1, 2);
    play("settle; tap 0.5 0.5; settle; expect back 1; tap 0.5 0.5; expect back 2");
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
        EXPECT_NEAR(words.minX(), 0.075f * width, 0.5);
        if (const auto picture = story->getChildByName("sprite"); pictured) {
            ASSERT_TRUE(picture) << "no picture";
            EXPECT_LE(words.maxX(), picture->getBoundingBox().minX());
            EXPECT_GT(words.maxX(), picture->getBoundingBox().minX() - picture->getBoundingBox().size.width / 2);
            EXPECT_LE(picture->getBoundingBox().maxX(), width);
        } else {
            EXPECT_FALSE(picture);
            EXPECT_NEAR(words.maxX(), width - words.minX(), 0.5);
        }
        story->removeFromParent();
    }
}

TEST_F(StoryLayerTest, AStoryWithoutPagesFinishesAtOnce) {
    tell({});
    player->frame();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(story->getParent());
}

TEST_F(StoryLayerTest, ASpeakerReplacesAllOfThePagesOwnLook) {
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
    EXPECT_EQ(pages[1].characters[0].slideRatio, 0.3f);
    EXPECT_EQ(pages[1].characters[1].position, CharaPosition::Right);
    EXPECT_EQ(pages[1].characters[1].slideRatio, 0);
}

} // namespace
} // namespace ombrel
