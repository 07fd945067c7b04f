// What the play scene's two bars have in common.
#pragma once

#include <functional>
#include <vector>

#include "engine/action/action.h"
#include "engine/scene/menu_item.h"

namespace ombrel {

/// The sound of an arrow, and of choosing an item.
inline constexpr char kBarSound[] = "cha.mp3";

/// Whether the close-up or the hint list is open.
bool isRoomCovered();
/// Asks the play scene to open the side bar, or to close it if it is open.
void postSideBarToggle();
void showHintList(std::function<void()> onClose = {});
/// Brings the room's panel ad back, unless a close-up covers it.
void restorePanelAd();

/// Draws the eye to the button by swelling it twice.
ActionPtr createPulse(const Node& button);
/// Stops the button's actions now, and answers the one that takes it back to that width.
ActionPtr endPulse(const NodePtr& button, float width);
/// Disables the buttons now, and answers the action that fades them out.
ActionPtr retireButtons(const std::vector<MenuItemPtr>& buttons, float seconds);

} // namespace ombrel
