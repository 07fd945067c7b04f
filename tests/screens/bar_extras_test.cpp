// What the play scene's bars offer a title with a tutorial or a mini game.
#include "core/common.h"
#include "core/events.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sprite_frame_cache.h"
#include "screens/game_scene.h"
#include "screens/screens_test.h"
#include "screens/top_menu_sprite.h"
#include "screens/under_menu_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Every test starts on the play scene with the bottom bar's menus already built, since the checks
// look for their buttons. If the bar is missing, the failed assertion ends SetUp before the
// pointer is used, and the test body does not run.
class BarExtrasTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        const auto bar = screen::findTopmost<UnderMenuSprite>();
        ASSERT_TRUE(bar) << "no bottom bar on the screen";
        bar->createMenues();
    }

    // A wait of 0 is for tests that post another event straight after or read the outcome at once.
    void post(const char* event, const Variant& value, double thenWait) {
        EventDispatcher::getInstance().postEvent(event, value);
        player->wait(thenWait);
    }
};

TEST_F(BarExtrasTest, TheLowerButtonsOpenTheHintsAndTheCamera) {
    // Each stands a little more than half its height in from its end of the bar.
    const auto bar = screen::findTopmost<UnderMenuSprite>();
    const Size size = bar->getContentSize();
    // On a bar 600 wide and 100 high, tag 0 belongs at x = 60 and tag 1 at x = 540.
    for (const auto& [tag, x] : {std::pair{0, 0.6f * size.height}, {1, size.width - 0.6f * size.height}}) {
        SCOPED_TRACE(tag);
        const MenuItem* button = nullptr;
        // The cast comes before the tag check because other kinds of node carry tags too. Should
        // several items share a tag, the last one visited is the one kept.
        Common::recursive(*bar, [&](Node& node) {
            if (auto* item = dynamic_cast<MenuItem*>(&node); item && item->getTag() == tag)
                button = item;
        });
        ASSERT_TRUE(button);
        EXPECT_EQ(bar->convertToNodeSpace(screen::centerOf(*button)), Vec2(x, size.height / 2));
        EXPECT_NEAR(button->getBoundingBox().size.height, size.height, 0.01);
    }
    // The camera sets the panel ad aside for the side bar.
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    // A panel is shown by hand, so that the camera has one to set aside. The set is held by
    // reference, so the later checks read its current content.
    SupplementsManager::getInstance().showPanel(*GameScene::findMainSprite());
    ASSERT_EQ(shown.size(), 1U);
    play("press picture.png; settle");
    EXPECT_TRUE(data.getIsShowingSideBar());
    EXPECT_THAT(shown, testing::IsEmpty());

    // The hints bring the panel ad back when they close.
    play("back; settle");
    // Any panel is hidden first, so that the one counted at the end can only have come from
    // closing the hints.
    SupplementsManager::getInstance().hidePanel();
    play("tap 0.1 0.12; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    play("back; settle");
    EXPECT_EQ(shown.size(), 1U);
}

TEST_F(BarExtrasTest, APointedAtButtonSwellsAndComesToRestEvenIfTheTutorialIsSkipped) {
    const auto camera = screen::findButton("picture.png");
    const auto arrow = screen::findTopmost([](const Node& node) { return node.getName() == "arrow_center"; });
    // The index is sent with the event and picks the button: 1 for the camera, 2 for the center
    // arrow. The arrow takes longer to swell, so it is looked at later.
    const struct {
        int index;
        NodePtr button;
        double untilSwollen;
    } cases[] = {{1, camera, 0.2}, {2, arrow, 1.2}};
    for (const auto& [index, button, untilSwollen] : cases) {
        ASSERT_TRUE(button) << "no button " << index << " on the screen";
        // The resting values are read once, before any pointing. The second pass is therefore held
        // to them as well, and anything left over from the first would show.
        const float scale = button->getScale();
        const int opacity = button->getOpacity();
        for (const bool skips : {false, true}) {
            SCOPED_TRACE(testing::PrintToString(std::pair{index, skips}));
            post(events::kPointAtTopBar, {}, 0);
            post(events::kPointAtUnderBar, index, untilSwollen);
            EXPECT_GT(button->getScale(), 1.1f * scale);
            EXPECT_EQ(button->getOpacity(), 255);
            if (skips) {
                post(events::kSkipPointing, {}, 0.4);
            } else if (index == 2) {
                // The arrow fades out over 0.4 s once it has swollen twice.
                player->wait(1.2);
                // This is 2.4 s after the event, partway through the fade, so the opacity must lie
                // between about a quarter and three quarters of 255.
                EXPECT_GT(button->getOpacity(), 64);
                EXPECT_LT(button->getOpacity(), 192);
                player->wait(1.3);
            } else {
                player->wait(2.5);
            }
            EXPECT_NEAR(button->getScale(), scale, 1e-4);
            EXPECT_EQ(button->getOpacity(), opacity);
        }
    }
}

TEST_F(BarExtrasTest, AClearedGameLosesItsArrowsAndItems) {
    // The item gives the bar something to lose when the game is cleared.
    data.addNewItem(1);
    post(events::kGameClear, 1, 0);
    // The arrow is pressed just after the clear, and the room must still be back 1 after 1.1 s.
    play("press arrow_right; wait 1.1; expect back 1");
    EXPECT_FALSE(screen::findButton("arrow_right"));
    EXPECT_FALSE(screen::findButton("picture.png"));
    // An item's sprite may stay in the tree, as only one with a visible alpha counts.
    EXPECT_FALSE(screen::findTopmost([](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite != nullptr && sprite->getDisplayedColor().a > 0 &&
               sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName("item.png");
    }));
}

TEST_F(BarExtrasTest, TheMiniGamesCounterFollowsWhatIsFound) {
    const Map mysteries{{"1", Map{{"enFlagID", 101}}}, {"2", Map{{"enFlagID", 102}}}};
    data.setDevelopPlistMapWithKey({{title_files::kMinigame, {{"mysteryCount", 2}, {"mystery", mysteries}}}});
    const auto bar = screen::findTopmost<TopMenuSprite>();
    ASSERT_TRUE(bar) << "no top bar on the screen";
    bar->adaptMiniGame();
    EXPECT_TRUE(isOnScreen("0 / 2"));
    // At the bar's right end, in the middle of its height.
    const auto counter = screen::findTopmost([](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getString() == "0 / 2";
    });
    ASSERT_TRUE(counter);
    const Size size = bar->getContentSize();
    // With a bar 600 wide, a label 80 wide and a space of 10, the label's middle is at 600 - 40 -
    // 10 = 550.
    EXPECT_FLOAT_EQ(counter->getPosition().x,
                    size.width - counter->getContentSize().width / 2 - data.getItemBoxSpace());
    EXPECT_FLOAT_EQ(counter->getPosition().y, size.height / 2);
    // The flag is set before the event, so a count made on the event finds one of the two
    // mysteries solved.
    data.setEnableFlag(101);
    post(events::kFoundMystery, {}, 0);
    EXPECT_TRUE(isOnScreen("1 / 2"));
}

} // namespace
} // namespace ombrel
