// The play scene's top bar: the menu button, the hint button, and between them the strip of owned items.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"

namespace ombrel {

class Label;
class MenuForScroll;
class RoundedBoxSprite;
class ScrollView;

class TopMenuSprite : public Sprite {
public:
    /// The rectangle's origin is where the bar's centre goes.
    static std::shared_ptr<TopMenuSprite> create(Rect rect) { return make<TopMenuSprite>(rect); }

    bool init(Rect rect);
    ~TopMenuSprite() override;

    void reloadItemBox();
    /// Adds the counter of the differences found.
    void adaptMiniGame();
    void reloadMinigameLabel();
    /// Does nothing for an index outside `menuButtons`.
    void visibleMenuButton(int index);
    void showHintLayer();

    bool getEnable() const { return enable; }
    void setEnable(bool value) { enable = value; }

private:
    /// Answers the centre of the round end on the left, in which the right one's mirrors.
    Vec2 createBoard();
    void createButtons(float inset);
    void createItemBoxes();
    /// Null for an item that the title lacks.
    std::shared_ptr<MenuItemToggle> createItemBox(int itemID);
    void onItemBoxTapped(MenuItemToggle& box);
    void addNotification();
    void fadeOutButtons(float seconds);

    bool enable = false;
    float itemBoxSpace = 0;
    float itemBoxWidth = 0;
    std::shared_ptr<ScrollView> itemScrollView;
    std::shared_ptr<MenuForScroll> itemMenu;
    /// Both states of every box.
    std::vector<MenuItemPtr> itemImages;
    std::shared_ptr<Label> miniGameLabel;

    // For a tutorial to point at and fade. This title has none, and leaves them empty.
    std::vector<MenuItemPtr> menuButtons;
    std::array<std::shared_ptr<RoundedBoxSprite>, 2> roundedBoxes;
};

} // namespace ombrel
