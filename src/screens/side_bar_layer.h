// The side bar: a column of buttons that slides in over the play scene, and beside it the album or the settings.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/types.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"

namespace ombrel {

class SideBarLayer : public ColorLayer {
public:
    /// It opens as soon as it is in the running scene. `onClose` runs once, just before it removes itself.
    static std::shared_ptr<SideBarLayer> create(SideBarType type, std::function<void()> onClose = {}) {
        return make<SideBarLayer>(type, std::move(onClose));
    }

    bool init(SideBarType type, std::function<void()> closed);
    /// Does nothing while it is closing already.
    void close();

    SideBarType getSideBarType() const { return sideBarType; }
    void setSideBarType(SideBarType type) { sideBarType = type; }
    /// Whether its animations are over, so that a tap can close it or take a photo.
    bool getIsAnimated() const { return isAnimated; }
    void setIsAnimated(bool value) { isAnimated = value; }

private:
    enum class Panel { Photo, Settings };

    // The column, and what the panels share (side_bar_layer.cpp).
    void createMenu();
    void show();
    /// The column's way in from the window's edge.
    Vec2 getSlide() const { return {sideBarType == SideBarType::Left ? barWidth : -barWidth, 0}; }
    void showPanel(Panel panel);
    const NodePtr& getShowingPanel() const { return showingPanel == Panel::Photo ? photoPanel : settingPanel; }
    /// Spins one panel out and grows the other in. Either may be null.
    void changeAnimation(const NodePtr& from, const NodePtr& to);

    static SpritePtr createWoodCircleSp(const std::string& imageName);
    MenuItemPtr createButton(const NodePtr& face, MenuItem::Callback onTap) const;
    MenuItemPtr createWoodCircleButton(const std::string& imageName, MenuItem::Callback onTap) const;
    void createButtonName(Node& parent, const std::string& text, const Node& button, bool localFont) const;
    /// Adds a transparent panel with its window at that height above its centre.
    NodePtr createWoodBackSp(float windowY);
    void addWindowFrame(Node& parent, float windowY) const;

    // The album and the camera (side_bar_album.cpp).
    static void chooseAlbum();
    void createPhotoBack(int back);
    /// Draws what lay on the back when the album's photo of that index was taken.
    static void addSupAndBackAction(Node& photo, int back, int photoIndex);
    void pushCamera();

    // The settings (side_bar_settings.cpp).
    struct SettingRow;
    void createSettingSprite();
    void addSlider(const SettingRow& row, const char* name, float value, std::function<void(float)> onChange) const;
    void addVibrationSwitch(const SettingRow& row) const;
    void addContactButtons(const SettingRow& row) const;
    void showAbout() const;
    /// The x of one of three buttons that stand in a row of that width.
    float getButtonX(int index, float rowWidth) const;

    SideBarType sideBarType = SideBarType::Left;
    std::function<void()> onClose;
    bool isAnimated = false;
    bool isClosing = false;

    float barWidth = 0;
    float woodButtonSize = 0;
    Size windowSize;
    Size panelSize;
    Vec2 panelCenter;

    SpritePtr barSprite;
    NodePtr photoPanel;
    /// Null until it is first asked for.
    NodePtr settingPanel;
    Panel showingPanel = Panel::Photo;
};

} // namespace ombrel
