// The play scene's top bar.
#include "screens/top_menu_sprite.h"

#include "core/audio_manager.h"
#include "core/common.h"
#include "core/events.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/widget/scroll_view.h"
#include "screens/bar_support.h"
#include "screens/fittings.h"
#include "screens/ombrel_common.h"
#include "sprites/escape_stage_sprite.h"
#include "supplements/supplements_manager.h"
#include "ui/menu_for_scroll.h"
#include "ui/rounded_box_sprite.h"

namespace ombrel {
namespace {

// Draws a wooden bar with a round end on each side for the menu and hint buttons, and between them
// a scrolling strip of the items the player owns. init() publishes the bar's measurements through
// DataManager, where other screens can read them. The strip is rebuilt from DataManager's list
// whenever the reload event arrives. A first tap on an item selects it, and a second one deselects
// it and asks for its popup. Other events update the mini game's counter, point at a button or
// fade the controls out when the game is cleared.
constexpr int kZOrder = 2;
// In heights of the bar.
constexpr float kEndDiameter = 1.2f;
// Follows from createBoard(): a circle 1.2 bar heights across, with its centre at 0.3, reaches
// down to -0.3. It has to change along with the diameter or the centre.
constexpr float kEndOverhang = 0.3f;
constexpr float kBoxSide = 0.8f;

// The states of an item box.
constexpr std::size_t kUnselected = 0;
constexpr std::size_t kSelected = 1;
constexpr std::uint8_t kUnselectedOpacity = 114;

// One look of an item's box, the item on a tinted square. Null if the item has no picture to show.
MenuItemPtr createBoxState(int itemID, std::uint8_t opacity) {
    const auto item = SupplementsManager::getInstance().createItemBox(itemID);
    if (!item)
        return nullptr;
    const auto square = createPicture("round_square_icon.png");
    square->setColor(colors::kCream);
    square->setOpacity(opacity);
    scaleToHeight(*addCentered(*square, item), square->getContentSize().height);
    return MenuItemScale::create(square, square);
}

void onMenuButtonTapped(MenuItem&) {
    if (isRoomCovered())
        return;
    Common::playClick();
    postSideBarToggle();
}

// While the side bar is open, a tap on the hint button closes it instead of opening the hints.
void onHintButtonTapped(MenuItem&) {
    if (DataManager::sharedManager().getIsShowingSideBar()) {
        postSideBarToggle();
    } else if (!isRoomCovered()) {
        Common::playClick();
        showHintList();
    }
}

} // namespace

// The order matters: the board supplies the inset for the buttons and lies under them, and
// createItemBoxes() needs both the spacing and the scroll view.
bool TopMenuSprite::init(Rect rect) {
    const auto [width, height] = rect.size;
    setTextureRect({{}, rect.size});
    setPosition(rect.origin);
    setOpacity(100);
    setLocalZOrder(kZOrder);
    enable = true;

    const float inset = createBoard().x;
    createButtons(inset);

    itemBoxSpace = 5 * Common::getDensity();
    itemBoxWidth = height;
    auto& data = DataManager::sharedManager();
    // The position is the bar's centre, and the rectangle includes the overhanging ends. For a bar
    // 100 high centred at y 750 it runs from 670 up to 800.
    data.setTopSpriteRect({{0, rect.origin.y - (0.5f + kEndOverhang) * height}, {width, (1 + kEndOverhang) * height}});
    data.setItemBoxSpace(itemBoxSpace);
    data.setItemBoxWidth(itemBoxWidth);

    // The strip begins where the round end stops. With a height of 100 the inset is 48 and the
    // radius 60, so it starts at 108, and a bar 1000 wide leaves 784 for it.
    const float itemStripLeft = inset + kEndDiameter * height / 2;
    itemScrollView = ScrollView::create({width - 2 * itemStripLeft, height}, ScrollView::Direction::Horizontal);
    addAt(*this, itemScrollView, {itemStripLeft, 0})->setScrollBarOpacity(0);
    createItemBoxes();
    addNotification();
    return true;
}

TopMenuSprite::~TopMenuSprite() {
    OMBREL_LOG("Top解放");
}

// Returns the centre of the left end, whose x also serves as the inset of both buttons. The
// stencil joins the bar's rectangle with the two circles, so the wood is cut to that outline.
Vec2 TopMenuSprite::createBoard() {
    const Size bar = getContentSize();
    const float diameter = kEndDiameter * bar.height;
    const Vec2 left{0.4f * diameter, 0.25f * diameter};
    const auto outline = createStencil(bar, bar.center());
    for (const Vec2 end : {left, Vec2{bar.width - left.x, left.y}}) {
        scaleToHeight(*addAt(*outline, createPicture("circle_icon.png"), end), diameter);
        // Added before the wood, so that only the rim that sticks out past the circle remains
        // visible.
        scaleToHeight(*addAt(*this, createPicture("circle_shadow.png"), end), 1.1f * diameter);
    }
    scaleToWidth(*addAt(*this, createPicture("shadow_line.png"), bar.at(0.5f, 0)), bar.width);
    OmbrelCommon::addWoodClip(*this, outline, {});
    return left;
}

void TopMenuSprite::createButtons(float inset) {
    const Size bar = getContentSize();
    const auto createButton = [&](const char* picture, float x, MenuItem::Callback onTap) {
        auto button = createSinkingButton(createPicture(picture), std::move(onTap));
        scaleToHeight(*button, 0.6f * bar.height);
        button->setPosition(x, 0.4f * bar.height);
        return button;
    };
    addMenu(*this, {createButton("setting_title.png", inset, onMenuButtonTapped),
                    createButton("hint_icon.png", bar.width - inset, onHintButtonTapped)});
}

// The items.

void TopMenuSprite::reloadItemBox() {
    itemMenu->removeFromParent();
    // createItemBox() appends to this list, so without clearing it the removed boxes would stay in
    // it and be faded with the new ones.
    itemImages.clear();
    createItemBoxes();
}

void TopMenuSprite::createItemBoxes() {
    const auto& data = DataManager::sharedManager();
    const float height = getContentSize().height;
    const float side = kBoxSide * height;

    std::vector<MenuItemPtr> boxes;
    // Starts half a box left of the edge, so that the first step lands on the first centre. With
    // boxes of 80 and a space of 10 the centres are 50, 140 and 230.
    for (float x = -side / 2; const int itemID : data.ownedItemIDs) {
        x += side + itemBoxSpace;
        const auto box = createItemBox(itemID);
        if (!box) {
            OMBREL_LOG("存在しないitemID");
            continue;
        }
        box->setSelectedIndex(itemID == data.getSelectedItemID() ? kSelected : kUnselected);
        scaleToHeight(*box, side);
        box->setPosition(x, height / 2);
        boxes.push_back(box);
    }

    const float lastX = boxes.empty() ? 0 : boxes.back()->getPosition().x;
    // Ends one space after the last box: a last centre of 230 gives a width of 280. With no boxes
    // the width is 50.
    itemScrollView->setInnerContainerSize({lastX + side / 2 + itemBoxSpace, height});
    itemMenu = MenuForScroll::createWithArray(boxes);
    itemMenu->setScrollView(*itemScrollView);
    itemScrollView->getInnerContainer().addChild(itemMenu);
}

std::shared_ptr<MenuItemToggle> TopMenuSprite::createItemBox(int itemID) {
    // This first state also tells whether the item exists, so the second one needs no test of its
    // own.
    const auto unselected = createBoxState(itemID, kUnselectedOpacity);
    if (!unselected)
        return nullptr;
    const auto selected = createBoxState(itemID, 255);
    itemImages.insert(itemImages.end(), {unselected, selected});
    auto box = MenuItemToggle::create(
        {unselected, selected}, [this](MenuItem& tapped) { onItemBoxTapped(static_cast<MenuItemToggle&>(tapped)); });
    // onItemBoxTapped() reads the item back from the tag and uses it to tell the boxes apart.
    box->setTag(itemID);
    box->setName(format("itemBox_%d", itemID));
    return box;
}

void TopMenuSprite::onItemBoxTapped(MenuItemToggle& box) {
    auto& data = DataManager::sharedManager();
    const int itemID = box.getTag();
    const bool selects = box.getSelectedIndex() == kSelected; // the box has flipped already

    // Taps that must have no effect: those made while the side bar is open, and those that would
    // select the item already shown in the popup. As the box has flipped by now, it is flipped
    // back.
    if (data.getIsShowingSideBar() || (selects && data.getShowingItemID() == itemID)) {
        OMBREL_LOG("表示中のアイテムですよ");
        box.setSelectedIndex(selects ? kUnselected : kSelected);
    } else if (selects) {
        AudioManager::getInstance().playSE(kBarSound);
        data.setSelectedItemID(itemID);
        // The boxes are independent toggles, so keeping a single one selected is done by hand.
        for (const NodePtr& other : itemMenu->getChildren())
            if (other->getTag() != itemID)
                static_cast<MenuItemToggle&>(*other).setSelectedIndex(kUnselected);
    } else {
        // The second tap on a box. If item 3 was selected, the selection becomes 0 and the popup
        // is asked for item 3. If another popup is already open, the tap only deselects.
        data.setSelectedItemID(0);
        if (data.getShowingItemID() > 0) {
            OMBREL_LOG("すでにポップアップ表示中");
            return;
        }
        // Set before the event is posted, so that a listener can look up which item to show.
        data.setShowingItemID(itemID);
        EventDispatcher::getInstance().postEvent(events::kWillShowPopup);
    }
}

// The mini game.

void TopMenuSprite::adaptMiniGame() {
    miniGameLabel = Label::create("", fonts::kText, 0.8f * itemBoxWidth);
    // The text is filled in before the label is placed, because its width decides where its centre
    // goes.
    reloadMinigameLabel();
    const Size bar = getContentSize();
    addAt(*this, miniGameLabel, {bar.width - miniGameLabel->getContentSize().width / 2 - itemBoxSpace, bar.height / 2});
}

void TopMenuSprite::reloadMinigameLabel() {
    const auto& data = DataManager::sharedManager();
    // Without a label, when adaptMiniGame() has not run, the event changes nothing. With two of
    // five found the label reads "2 / 5".
    if (miniGameLabel)
        miniGameLabel->setString(
            format("%d / %d", data.getFoundMysteryCount(), data.getMiniGameData()["mysteryCount"].asInt()));
}

// What others ask of the bar.

void TopMenuSprite::visibleMenuButton(int index) {
    const int count = static_cast<int>(menuButtons.size());
    OMBREL_LOG("メニューボタンを表示します%d::::%d", count, index);
    // An index out of range is ignored, negative ones included.
    if (index >= 0 && index < count)
        menuButtons[index]->setVisible(true);
}

void TopMenuSprite::showHintLayer() {
    showHintList(restorePanelAd);
}

void TopMenuSprite::addNotification() {
    addEventListener(events::kReloadItems, [this](const Variant&) { reloadItemBox(); });
    addEventListener(events::kFoundMystery, [this](const Variant&) { reloadMinigameLabel(); });
    addEventListener(events::kPointAtTopBar, [this](const Variant&) {
        if (!menuButtons.empty())
            menuButtons.front()->runAction(createPulse(*menuButtons.front()));
    });
    addEventListener(events::kSkipPointing, [this](const Variant&) {
        if (!menuButtons.empty())
            runAction(endPulse(menuButtons.front(), itemBoxWidth));
    });
    // The event's value is the length of the fade in seconds.
    addEventListener(events::kGameClear, [this](const Variant& seconds) { fadeOutButtons(seconds.asFloat()); });
}

void TopMenuSprite::fadeOutButtons(float seconds) {
    // Everything is gathered into one spawn, so the buttons, the item boxes and the rounded boxes
    // fade together.
    ActionList fades{retireButtons(menuButtons, seconds), retireButtons(itemImages, seconds)};
    for (const auto& box : roundedBoxes)
        if (box)
            fades.push_back(act::on(box->getMaskedSprite(), act::fadeOut(seconds)));
    runAction(act::spawn(fades));
}

} // namespace ombrel
