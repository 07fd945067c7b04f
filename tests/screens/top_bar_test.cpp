// The top bar: the strip of owned items, and its two buttons.
#include "core/events.h"
#include "engine/base/format.h"
#include "engine/input/event_dispatcher.h"
#include "engine/widget/scroll_view.h"
#include "screens/screens_test.h"
#include "screens/top_menu_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TopBarTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        bar = screen::findTopmost<TopMenuSprite>();
        ASSERT_TRUE(bar) << "no top bar on the screen";
        sounds.take();
    }

    ScrollView& strip() const {
        for (const auto& child : bar->getChildren())
            if (auto* view = dynamic_cast<ScrollView*>(child.get()))
                return *view;
        throw std::runtime_error("the top bar has no strip");
    }

    static std::shared_ptr<MenuItemToggle> box(int itemID) {
        return std::dynamic_pointer_cast<MenuItemToggle>(screen::findButton(format("itemBox_%d", itemID)));
    }

    /// The opacity of the square that the box shows now.
    static int opacityOf(const MenuItemToggle& box) {
        const auto& state = box.getChildren().front();
        return state->getChildren().front()->getOpacity();
    }

    std::shared_ptr<TopMenuSprite> bar;
    SoundRecorder sounds;
};

TEST_F(TopBarTest, BoxesStandInTheSlotsOfTheirItemsWithAGapBeforeEachAndOnlyTheSelectedOneIsOpaque) {
    const float gap = data.getItemBoxSpace();
    const float side = 0.8f * data.getItemBoxWidth();
    ASSERT_GT(gap, 0);

    // The title lacks item 77: its slot stays empty.
    data.setSelectedItemID(2);
    for (const int item : {77, 1, 2})
        data.addNewItem(item);
    ASSERT_TRUE(box(1) && box(2));
    EXPECT_FALSE(box(77));
    const float height = bar->getContentSize().height;
    EXPECT_FLOAT_EQ(box(1)->getPosition().x, 1.5f * side + 2 * gap);
    EXPECT_FLOAT_EQ(box(2)->getPosition().x, 2.5f * side + 3 * gap);
    EXPECT_FLOAT_EQ(box(1)->getPosition().y, height / 2);
    EXPECT_EQ(box(1)->getSelectedIndex(), 0U);
    EXPECT_EQ(box(2)->getSelectedIndex(), 1U);
    EXPECT_EQ(opacityOf(*box(1)), 114);
    EXPECT_EQ(opacityOf(*box(2)), 255);

    // A rebuild keeps the strip and replaces only its boxes.
    ScrollView* const before = &strip();
    data.addNewItem(3);
    EXPECT_EQ(&strip(), before);
}

TEST_F(TopBarTest, ATapSelectsWithASoundAndASecondTapOpensTheCloseUpWhichTheStripCannotSelectAgain) {
    for (const int item : {1, 2})
        data.addNewItem(item);
    play("select 2; select 1");
    EXPECT_EQ(data.getSelectedItemID(), 1);
    EXPECT_EQ(box(1)->getSelectedIndex(), 1U);
    EXPECT_EQ(box(2)->getSelectedIndex(), 0U);
    EXPECT_THAT(sounds.take(), ElementsAre("cha.mp3", "cha.mp3"));

    play("select 1; settle");
    EXPECT_EQ(data.getSelectedItemID(), 0);
    EXPECT_THAT(layers(), ElementsAre("PopUpLayer"));
    EXPECT_EQ(data.getShowingItemID(), 1);
    sounds.take();

    // The item in the close-up cannot be selected; another can, but its second tap only lets it go.
    play("select 1");
    EXPECT_EQ(data.getSelectedItemID(), 0);
    EXPECT_EQ(box(1)->getSelectedIndex(), 0U);
    EXPECT_THAT(sounds.take(), IsEmpty());
    play("select 2");
    EXPECT_EQ(data.getSelectedItemID(), 2);
    EXPECT_THAT(sounds.take(), ElementsAre("cha.mp3"));
    play("select 2; settle");
    EXPECT_EQ(data.getSelectedItemID(), 0);
    EXPECT_EQ(data.getShowingItemID(), 1);
    EXPECT_THAT(layers(), ElementsAre("PopUpLayer"));
}

TEST_F(TopBarTest, TheButtonsClickAndOpenTheirPanelsButNotOverACloseUpAndTheHintButtonClosesTheSideBar) {
    data.addNewItem(1);
    std::vector<int> sideBarTypes;
    const auto listener = EventDispatcher::getInstance().addEventListener(
        events::kShowSideBar, [&](const Variant& type) { sideBarTypes.push_back(type.asInt()); });
    const auto heard = [&] { return std::exchange(sideBarTypes, {}); };

    play("press setting_title.png; settle");
    EXPECT_TRUE(data.getIsShowingSideBar());
    EXPECT_THAT(heard(), ElementsAre(0));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    play("press hint_icon.png; settle");
    EXPECT_FALSE(data.getIsShowingSideBar()) << "the hint button closes the side bar";
    EXPECT_THAT(heard(), ElementsAre(0));
    EXPECT_THAT(layers(), IsEmpty());
    EXPECT_THAT(sounds.take(), IsEmpty());

    play("select 1; select 1; settle");
    ASSERT_THAT(layers(), ElementsAre("PopUpLayer"));
    sounds.take();
    play("press setting_title.png; settle; press hint_icon.png; settle");
    EXPECT_FALSE(data.getIsShowingSideBar());
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(layers(), ElementsAre("PopUpLayer"));
    EXPECT_THAT(sounds.take(), IsEmpty());

    play("back; settle; press hint_icon.png; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    EventDispatcher::getInstance().removeListener(listener);
}

TEST_F(TopBarTest, TheBarTellsWhereItReachesFromTheLowestPointOfItsRoundEndsToItsTop) {
    const Size size = bar->getContentSize();
    const Rect told = data.getTopSpriteRect();
    EXPECT_FLOAT_EQ(told.origin.x, 0);
    EXPECT_FLOAT_EQ(told.origin.y, bar->getPosition().y - 0.8f * size.height);
    EXPECT_FLOAT_EQ(told.size.width, size.width);
    EXPECT_FLOAT_EQ(told.size.height, 1.3f * size.height);
}

TEST_F(TopBarTest, TheHintListOpenedByTheBarBringsThePanelAdBackWhenItCloses) {
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    bar->showHintLayer();
    play("settle");
    ASSERT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    SupplementsManager::getInstance().hidePanel();
    ASSERT_THAT(shown, IsEmpty());
    play("back; settle");
    EXPECT_THAT(layers(), IsEmpty());
    EXPECT_EQ(shown.size(), 1U);
}

} // namespace
} // namespace ombrel
