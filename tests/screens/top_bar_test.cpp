// The top bar: the strip of owned items, and its two buttons.
#include "core/common.h"
#include "core/events.h"
#include "core/theme.h"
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

// Drives the top bar of a started game and checks its item strip, its two buttons, its counter and
// the area it reports. Setup starts the game, fetches the bar and drops the sounds made so far, so
// each test begins with an empty record. Taps come from play scripts or straight from the player,
// and their effects are read from the shared data, the open layers, the sounds and the toggles,
// where index 1 means selected and 0 not. Boxes are looked up afresh by item number, because
// adding an item replaces them.
class TopBarTest : public ScreensTest {
protected:
    // The order matters: there is no bar to find until the game has started, and the sounds of
    // starting must be gone before a test compares exact lists.
    void SetUp() override {
        start();
        bar = screen::findTopmost<TopMenuSprite>();
        ASSERT_TRUE(bar) << "no top bar on the screen";
        sounds.take();
    }

    // Throws rather than asserts, as the fatal assertions of GoogleTest work only in functions
    // that return void. Callers therefore get a usable reference without checking it.
    ScrollView& strip() const {
        for (const auto& child : bar->getChildren())
            if (auto* view = dynamic_cast<ScrollView*>(child.get()))
                return *view;
        throw std::runtime_error("the top bar has no strip");
    }

    // Null when the item has no box, which is how a test tells that a slot is empty.
    static std::shared_ptr<MenuItemToggle> box(int itemID) {
        return std::dynamic_pointer_cast<MenuItemToggle>(screen::findButton(format("itemBox_%d", itemID)));
    }

    /// The opacity of the square that the box shows now.
    static int opacityOf(const MenuItemToggle& box) {
        // The toggle's first child is the state on show and that state's first child is the
        // square, so the value changes with the selection.
        const auto& state = box.getChildren().front();
        return state->getChildren().front()->getOpacity();
    }

    std::shared_ptr<TopMenuSprite> bar;
    SoundRecorder sounds;
};

TEST_F(TopBarTest, BoxesStandInTheSlotsOfTheirItemsWithAGapBeforeEachAndOnlyTheSelectedOneIsOpaque) {
    const float gap = data.getItemBoxSpace();
    const float side = 0.8f * data.getItemBoxWidth();
    EXPECT_EQ(gap, 5 * Common::getDensity());

    // The title lacks item 77: its slot stays empty.
    data.setSelectedItemID(2);
    // Item 77 goes first, so it takes the first slot and pushes the other two along even though it
    // shows nothing.
    for (const int item : {77, 1, 2})
        data.addNewItem(item);
    ASSERT_TRUE(box(1) && box(2));
    EXPECT_FALSE(box(77));
    const float height = bar->getContentSize().height;
    // Slot n, counted from 0, has its centre at (n + 0.5) sides plus n + 1 gaps. With a side of 80
    // and a gap of 10, item 1 in slot 1 stands at 120 + 20 = 140 and item 2 at 200 + 30 = 230.
    EXPECT_FLOAT_EQ(box(1)->getPosition().x, 1.5f * side + 2 * gap);
    EXPECT_FLOAT_EQ(box(2)->getPosition().x, 2.5f * side + 3 * gap);
    EXPECT_FLOAT_EQ(box(1)->getPosition().y, height / 2);
    EXPECT_FLOAT_EQ(box(1)->getBoundingBox().size.height, side);
    // A cream square, which the item's picture fills from top to bottom.
    const Node& square = *box(1)->getChildren().front()->getChildren().front();
    EXPECT_EQ(square.getColor(), colors::kCream);
    ASSERT_FALSE(square.getChildren().empty()) << "no picture in the square";
    EXPECT_NEAR(square.getChildren().front()->getBoundingBox().size.height, square.getContentSize().height, 0.01);
    EXPECT_EQ(box(1)->getSelectedIndex(), 0U);
    EXPECT_EQ(box(2)->getSelectedIndex(), 1U);
    EXPECT_EQ(opacityOf(*box(1)), 114);
    EXPECT_EQ(opacityOf(*box(2)), 255);

    // The strip runs between the round ends, and scrolls on to a gap after the last box.
    const Size size = bar->getContentSize();
    EXPECT_FLOAT_EQ(strip().getPosition().x, 1.08f * height);
    // The strip leaves 1.08 bar heights free at each end, hence twice that here. A bar of 1000 by
    // 100 has a strip from 108 to 892.
    EXPECT_FLOAT_EQ(strip().getContentSize().width, size.width - 2.16f * height);
    Map many;
    for (int item = 1; item <= 15; ++item)
        many.set(std::to_string(item), Map{{"name", "item.png"}});
    data.setDevelopPlistMapWithKey({{title_files::kItems, many}});
    // Items 1 and 2 are owned already, and 3 is held back for the rebuild at the end.
    for (int item = 4; item <= 15; ++item)
        data.addNewItem(item);
    ASSERT_TRUE(box(15));
    ASSERT_GT(box(15)->getPosition().x, strip().getContentSize().width) << "the boxes do not fill the strip";
    // Fifteen slots are in use, counting the empty one. With a side of 80 and a gap of 10 the last
    // centre is 1310, and 40 + 10 more makes 1360, the same as 15 sides and 16 gaps.
    EXPECT_FLOAT_EQ(strip().getInnerContainerSize().width, box(15)->getPosition().x + side / 2 + gap);
    // A box that runs out of the strip takes no tap beyond its end.
    const float stripEnd = strip().convertToWorldSpace({strip().getContentSize().width, 0}).x;
    // Finds the first box whose right edge passes the strip's end by more than 2, so that the tap
    // 1 beyond the end surely falls within the box's bounds. Item 77 is skipped for having no box.
    const auto reaching = std::ranges::find_if(data.ownedItemIDs, [&](int item) {
        return box(item) && screen::centerOf(*box(item)).x + side / 2 > stripEnd + 2;
    });
    ASSERT_NE(reaching, data.ownedItemIDs.end()) << "no box runs out of the strip";
    // The box must also begin inside the strip, or it would not be one that is cut by the edge.
    EXPECT_LT(screen::centerOf(*box(*reaching)).x - side / 2, stripEnd);
    player->tap(Vec2{stripEnd + 1, screen::centerOf(*box(*reaching)).y});
    player->settle();
    EXPECT_EQ(data.getSelectedItemID(), 2);

    // A rebuild keeps the strip and replaces only its boxes.
    ScrollView* const before = &strip();
    // Adding an item sets off the rebuild; comparing addresses shows that the strip is the same
    // object.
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

    // Item 1 is still selected here, so this is its second tap: the selection returns to 0 and the
    // item moves to the close-up.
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
    // Unlike the second tap on item 1 earlier, this one leaves the showing item at 1 and adds no
    // layer.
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
    // Hands over the numbers heard so far and leaves the list empty, so each check sees only the
    // events since the last one.
    const auto heard = [&] { return std::exchange(sideBarTypes, {}); };

    play("press setting_title.png; settle");
    EXPECT_TRUE(data.getIsShowingSideBar());
    EXPECT_THAT(heard(), ElementsAre(0));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    // With the side bar open this press sends the same 0 as the one that opened it, so only the
    // flag tells opening from closing. It makes no sound and opens no hint list.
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

    // The close-up has to be closed first, since the hint button does nothing while it is open.
    play("back; settle; press hint_icon.png; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    // Nor do they act under the hint list, even if asked directly.
    for (const char* button : {"setting_title.png", "hint_icon.png"})
        std::dynamic_pointer_cast<MenuItem>(screen::findButton(button))->activate();
    // The direct activate() calls go past the touch handling, so the refusal checked below comes
    // from the buttons' own actions and not from the layer above catching the taps.
    play("settle");
    EXPECT_FALSE(data.getIsShowingSideBar());
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    EXPECT_THAT(sounds.take(), IsEmpty());
    // The listener writes to a local vector by reference, so it must be gone before that vector
    // is.
    EventDispatcher::getInstance().removeListener(listener);
}

TEST_F(TopBarTest, TheMenuAndHintButtonsStandOverTheRoundEnds) {
    const Size size = bar->getContentSize();
    // Both buttons stand 0.48 bar heights in from their end: for a bar of 1000 by 200 that is x =
    // 96 and x = 904.
    for (const auto& [picture, x] :
         {std::pair{"setting_title.png", 0.48f * size.height}, {"hint_icon.png", size.width - 0.48f * size.height}}) {
        SCOPED_TRACE(picture);
        const auto button = screen::findButton(picture);
        ASSERT_TRUE(button);
        EXPECT_FLOAT_EQ(button->getPosition().x, x);
        EXPECT_FLOAT_EQ(button->getPosition().y, 0.4f * size.height);
        EXPECT_FLOAT_EQ(button->getBoundingBox().size.height, 0.6f * size.height);
    }
}

TEST_F(TopBarTest, TheMiniGamesCounterIsSetInEightTenthsOfTheBarsHeight) {
    bar->adaptMiniGame();
    // The counter is found by its text, which reads zero of zero as no mini game has given it
    // numbers yet.
    const auto counter = screen::findTopmost([](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getString() == "0 / 0";
    });
    ASSERT_TRUE(counter);
    EXPECT_FLOAT_EQ(dynamic_cast<const Label&>(*counter).getFontSize(), 0.8f * bar->getContentSize().height);
}

TEST_F(TopBarTest, TheBarTellsWhereItReachesFromTheLowestPointOfItsRoundEndsToItsTop) {
    const Size size = bar->getContentSize();
    const Rect told = data.getTopSpriteRect();
    EXPECT_FLOAT_EQ(told.origin.x, 0);
    // The area starts 0.8 heights below the bar's position and is 1.3 heights tall, so it ends 0.5
    // above it. A bar 100 high at y = 900 reports 820 to 950.
    EXPECT_FLOAT_EQ(told.origin.y, bar->getPosition().y - 0.8f * size.height);
    EXPECT_FLOAT_EQ(told.size.width, size.width);
    EXPECT_FLOAT_EQ(told.size.height, 1.3f * size.height);
}

TEST_F(TopBarTest, TheHintListOpenedByTheBarBringsThePanelAdBackWhenItCloses) {
    // A reference and not a copy, so the later checks see the list as it changes.
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    bar->showHintLayer();
    play("settle");
    ASSERT_THAT(layers(), ElementsAre("PromoteHintLayer"));
    // Empties the list while the hint list is open, so the single ID found at the end can only
    // have come after this point.
    SupplementsManager::getInstance().hidePanel();
    ASSERT_THAT(shown, IsEmpty());
    play("back; settle");
    EXPECT_THAT(layers(), IsEmpty());
    EXPECT_EQ(shown.size(), 1U);
}

} // namespace
} // namespace ombrel
