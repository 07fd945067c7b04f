// What a player can see of the running game.
#include "replay/screen.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "core/touch_blocker.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "interaction/pop_up_layer.h"
#include "interaction/touch_manager.h"
#include "screens/clear_scene.h"
#include "screens/corporation_scene.h"
#include "screens/escape_loading_scene.h"
#include "screens/request_scene.h"
#include "screens/side_bar_layer.h"
#include "screens/story_layer.h"
#include "sprites/animate_layer.h"
#include "sprites/part_support.h"
#include "ui/base_scene.h"
#include "ui/custom_alert.h"
#include "ui/ks_collection_view_cell.h"
#include "ui/ks_loading_layer.h"

namespace ombrel::screen {
namespace {

using Test = std::function<bool(const Node&)>;

// A type derived from T passes as well, so a test for a base class takes in everything built on
// it.
template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

// Walks the tree against the drawing order: the last child's whole subtree first, then the earlier
// children's, and the node itself after them. A parent with children A and B is tried as B, A,
// parent. The first match ends the walk. A hidden node is skipped with all that it holds, and a
// null root gives null.
NodePtr findTopmostIn(const NodePtr& node, const Test& test) {
    if (!node || !node->isVisible())
        return nullptr;
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto found = findTopmostIn(*child, test))
            return found;
    return test(*node) ? node : nullptr;
}

// The match is exact and may lie at any depth, which is how a button is found by the label or
// picture inside it. A picture matches when the sprite's frame is the one cached under that name.
bool answersTo(const Node& node, const std::string& name) {
    const auto* label = dynamic_cast<const Label*>(&node);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return node.getName() == name || (label != nullptr && label->getString() == name) ||
           (sprite != nullptr &&
            sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(name)) ||
           std::ranges::any_of(node.getChildren(), [&name](const NodePtr& child) { return answersTo(*child, name); });
}

std::string getClassName(const Node& node) {
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Drops the namespace: in "ombrel::GameScene" the last colon is at index 7, so the name starts
    // at 8. Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

/// A card's own rectangle is never drawn, so only a menu item can have faded away.
bool isButton(const Node& node) {
    return is<KSCollectionViewCell>(node) || (is<MenuItem>(node) && node.getDisplayedColor().a > 0);
}

// Judges a single node; takesTouches tries it on the visible tree, where one such node is enough
// to hold touches back. The types are tried in turn, and the first that fits decides alone.
bool keepsThePlayerWaiting(const Node& node) {
    // These run their own openings, page turns and closings, and a card reports its tap only when it has sprung back.
    if (is<CustomAlert>(node) || is<SideBarLayer>(node) || is<KSCollectionViewCell>(node))
        return node.getNumberOfRunningActions() > 0;
    if (const auto* story = dynamic_cast<const StoryLayer*>(&node))
        return !story->getCanClose();
    if (const auto* request = dynamic_cast<const RequestScene*>(&node))
        return !request->getIsReady();
    if (const auto* clear = dynamic_cast<const ClearScene*>(&node))
        return !clear->getIsTouchable();
    if (const auto* closeUp = dynamic_cast<const PopUpLayer*>(&node))
        return !closeUp->getEnable() || closeUp->baseSprite->getNumberOfRunningActions() > 0;
    // For these, being visible is enough to keep the player waiting, whatever their state.
    return node.getName() == kTouchBlockerName || is<AnimateLayer>(node) || is<KSLoadingLayer>(node) ||
           is<CorporationScene>(node) || is<EscapeLoadingScene>(node);
}

} // namespace

Vec2 centerOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

NodePtr findTopmost(const Test& test) {
    return findTopmostIn(Director::getInstance().getRunningScene(), test);
}

// Returns the button itself, not the label or picture that matched. Where one button holds
// another, the inner one is tried first.
NodePtr findButton(const std::string& name) {
    return findTopmost([&name](const Node& node) { return isButton(node) && answersTo(node, name); });
}

std::vector<Vec2> locateButtons() {
    std::vector<Vec2> middles;
    findTopmost([&middles](const Node& node) {
        if (is<MenuItem>(node))
            middles.push_back(centerOf(node));
        // A test that never succeeds turns the search into a full walk, so the middles are
        // gathered topmost first.
        return false;
    });
    // A node scrolled out of the window still counts as visible, so the middles are checked
    // against the window too.
    const Rect window{{}, Director::getInstance().getWinSize()};
    std::erase_if(middles, [window](Vec2 middle) { return !window.contains(middle); });
    return middles;
}

Rect getTouchBox(const Variant& area) {
    const Vec2 origin = pointOf(area.asMap());
    // A round area is given by its centre: (0.5, 0.4) with radius 0.1 becomes a box from (0.4,
    // 0.3), 0.2 wide and high. Otherwise the point is already the box's origin.
    if (const float radius = area["radius"].asFloat(); radius > 0)
        return {origin - Vec2{radius, radius}, {2 * radius, 2 * radius}};
    return {origin, {area["width"].asFloat(), area["height"].asFloat()}};
}

std::string getSceneName() {
    const auto& scene = Director::getInstance().getRunningScene();
    return scene ? getClassName(*scene) : "";
}

std::vector<std::string> getLayerNames() {
    std::vector<std::string> names;
    // The cast gives null without a scene or for one that is no BaseScene, and the list stays
    // empty.
    if (const auto scene = std::dynamic_pointer_cast<BaseScene>(Director::getInstance().getRunningScene()))
        for (const auto& layer : scene->getLayerStack())
            names.push_back(getClassName(*layer));
    return names;
}

bool takesTouches() {
    const auto& director = Director::getInstance();
    // The walk through the tree comes last, so it is made only when the cheaper checks have
    // passed.
    return director.getRunningScene() && !director.isChangingScene() && !director.isPaused() &&
           !director.isFrameLoopStopped() && !TouchManager::getInstance().getIsManagingTouch() &&
           !findTopmost(keepsThePlayerWaiting);
}

} // namespace ombrel::screen
