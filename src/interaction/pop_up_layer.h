// The item close-up: the shown item, large and framed, over the dimmed play scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/variant.h"
#include "sprites/part_support.h"
#include "ui/base_layer.h"

namespace ombrel {

class ClippingNode;
class EscapeStageSprite;
class Sprite;
class TouchChain;

class PopUpLayer : public BaseLayer {
public:
    /// Shows the title data's shown item. `onClose` runs when the close animation ends, and so not when a touch area
    /// takes the close-up down at once.
    static std::shared_ptr<PopUpLayer> create(std::function<void()> onClose = {}) {
        return make<PopUpLayer>(std::move(onClose));
    }

    bool init(std::function<void()> closed);
    ~PopUpLayer() override;

    /// Does nothing while the close-up opens or closes.
    void closeAnimation();
    void onAndroidBackKeyPressed() override;
    /// Draws the item again, in the present state of the flags.
    void reloadItemImage();
    /// Turns the item to its next angle, if it has one.
    void changeAngle();
    std::string getShowingFileName() const;
    ActionPtr fadeOutAll(float seconds);

    /// Where, outside the panel, touches are left to the nodes below.
    Rect getTouchThroughRect() const { return touchThroughRect; }
    void setTouchThroughRect(Rect rect) { touchThroughRect = rect; }
    /// The room view's rectangle.
    Rect getMainRect() const { return mainRect; }
    void setMainRect(Rect rect) { mainRect = rect; }
    /// Whether the close-up takes touches and may close.
    bool getEnable() const { return enable; }
    void setEnable(bool value) { enable = value; }

    // For the title's scripts to draw on. None is ever null.

    /// The item's picture, which holds its supplements and parts.
    std::shared_ptr<EscapeStageSprite> itemSprite;
    /// The square panel, which touch areas are measured on.
    std::shared_ptr<Sprite> baseSprite;
    /// Clips its children to the panel.
    std::shared_ptr<ClippingNode> clippingNode;

private:
    void loadData();
    void showItemImage();
    void addItemPicture();
    /// The picture of the shown angle, or a blank one when it is missing.
    void showItemPicture();
    void addSupplements();

    void addEventListner();
    bool onTouchBegan(const Touch& touch);
    void adoptAreaAt(Vec2 point);
    void onTouchMoved(const Touch& touch);
    void onShake();

    /// Acts on whatever the touch or the shake has adopted.
    void manageTouchMap();
    void startChain(const VariantMap& area);
    void manageCustomAction(const std::string& key, const StepCallback& next);
    void showAnimateLayer(const Variant& record, const StepCallback& next);
    void manageMysteryAction(const Variant& mysteryID, const StepCallback& next);
    void manageDataByTouch(const VariantMap& area);
    void takeNewItem(int oldItem, int newItem, int angle);

    std::function<void()> onClose;
    VariantMap shownItemRecord;
    Rect touchThroughRect;
    Rect mainRect;
    bool enable = false;
    std::weak_ptr<TouchChain> runningChain;
};

} // namespace ombrel
