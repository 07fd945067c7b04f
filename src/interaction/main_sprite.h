// The room view: the current back with all that lies on it, and the road of a tap from its area to its effects.
#pragma once

#include <memory>
#include <string>

#include "core/types.h"
#include "engine/base/variant.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/part_support.h"

namespace ombrel {

class MainSpriteDelegate {
public:
    virtual ~MainSpriteDelegate() = default;

    /// Puts a new room view, of the current back, in the place of the old one.
    virtual void changeMainSprite(ReplaceType type) = 0;
};

class MainSprite : public EscapeStageSprite {
public:
    /// The rectangle's origin is where the view's centre goes. Null when the back has no picture.
    static std::shared_ptr<MainSprite> create(Rect rect) { return make<MainSprite>(rect); }

    bool init(Rect rect);

    /// Shows the current back: in place, or by having the delegate replace this view.
    void reloadSprite(bool playSound, ReplaceType type);
    /// Changes the back, unless the new one has no picture.
    void warp(int back, ReplaceType type);
    /// Blocks touches for that long.
    void delayAndCallBack(float seconds, const StepCallback& next);

    std::weak_ptr<MainSpriteDelegate> delegate;

private:
    void build(bool playSound);
    void loadData();
    void addSupplements();
    void backCustomAction(bool playSound);

    void addEventListner();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    /// The window took the touch away, as when it loses the focus or a question comes up.
    void onTouchCancelled();
    void onShake();

    /// Acts on whatever the touch or the shake has adopted.
    void manageTouchMap();
    void startChain(const VariantMap& area);
    void manageCustomAction(const std::string& key, const StepCallback& next);
    void showAnimateLayer(const Variant& record, const StepCallback& next);
    void manageMysteryAction(const Variant& mysteryID, const StepCallback& next);
    void manageDataByTouch(const VariantMap& area);

    VariantList touchAreas;
};

} // namespace ombrel
