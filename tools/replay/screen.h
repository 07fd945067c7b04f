// What a player can see of the running game: its scene, its buttons and its two views.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "engine/scene/menu_item.h"

namespace ombrel::screen {

/// In the window.
Vec2 centerOf(const Node& node);

/// The last node to be drawn, of those that are shown and satisfy the test; null without one.
NodePtr findTopmost(const std::function<bool(const Node&)>& test);

template <class T>
std::shared_ptr<T> findTopmost() {
    return std::static_pointer_cast<T>(
        findTopmost([](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }));
}

/// The topmost visible button or card that shows that text or picture, or that has or holds a node of that name.
NodePtr findButton(const std::string& name);

/// The middle of every button that is shown on the screen, covered or not.
std::vector<Vec2> locateButtons();
/// The rectangle of a touch area, or the square around a round one, in fractions of its view.
Rect getTouchBox(const Variant& area);

/// Such as "GameScene"; empty before the first frame.
std::string getSceneName();
/// The class names of the open modal layers, the top one last.
std::vector<std::string> getLayerNames();

/// False while the game is loading, changing scene or playing something out.
bool takesTouches();

} // namespace ombrel::screen
