// What the play scene's two bars have in common.
#include "screens/bar_support.h"

#include "core/events.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/input/event_dispatcher.h"
#include "screens/game_scene.h"
#include "screens/promote_hint_layer.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

// Two kinds of helper meet here: the first four act on the play scene through shared managers and
// events, and the last three build button animations. An animation does nothing until the caller
// runs the returned action, but endPulse and retireButtons also change the buttons at once, before
// that action starts.
bool isRoomCovered() {
    const auto& data = DataManager::sharedManager();
    return data.getShowingItemID() > 0 || data.getIsShowingPromoteHint();
}

void postSideBarToggle() {
    EventDispatcher::getInstance().postEvent(events::kShowSideBar, static_cast<int>(SideBarType::Left));
}

void showHintList(std::function<void()> onClose) {
    PromoteHintLayer::create([onClose = std::move(onClose)](CustomAlert&) {
        if (onClose)
            onClose();
    })->showAlert();
}

void restorePanelAd() {
    if (const auto room = GameScene::findMainSprite(); room && DataManager::sharedManager().getShowingItemID() == 0)
        SupplementsManager::getInstance().showPanel(*room);
}

ActionPtr endPulse(const NodePtr& button, float width) {
    // A pulse cut off midway leaves any scale up to 1.2 times the old one, so the way back goes to
    // an absolute scale: width 60 on a content width of 120 gives 0.5.
    button->stopAllActions();
    return act::on(button, act::scaleTo(0.3f, divide(width, button->getContentSize().width, 1)));
}

ActionPtr createPulse(const Node& button) {
    // Read once, so both beats return to the scale the button has now: 0.5 swells to 0.6 and comes
    // back.
    const float scale = button.getScale();
    const auto beat = act::sequence({act::scaleTo(0.15f, 1.2f * scale), act::scaleTo(0.15f, scale), act::delay(0.3f)});
    return act::repeat(act::easeIn(beat, 1.4f), 2);
}

ActionPtr retireButtons(const std::vector<MenuItemPtr>& buttons, float seconds) {
    ActionList fades;
    for (const auto& button : buttons) {
        button->setEnabled(false);
        fades.push_back(act::on(button, act::fadeOut(seconds)));
    }
    return act::spawn(fades);
}

} // namespace ombrel
