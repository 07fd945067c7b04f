// A window on content that is larger than itself, which the finger drags along one axis.
#include "engine/widget/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/actions.h"
#include "engine/base/clock.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"

namespace ombrel {
namespace {

// Moves a container behind a clipping window, by finger, by glide or by a direct jump. A drag
// records samples of the offset, and on release their speed decides whether letGo starts a glide.
// Drag and glide both advance through scrollStep, which reports the scrolling and shows the bar,
// while stopScrolling ends either. Every later change of the container's position passes through
// moveContainer, so ContainerMoved is reported for jumps and resizes too.
constexpr int kGlideTag = 0x474c4944;
/// Only this last stretch of a drag, in seconds, decides how fast the content flies on.
constexpr double kFlickWindow = 0.1;
/// In points a second.
constexpr float kSlowestFlick = 50;
// Limits a glide to 5000 * 5000 / 2000 / 3, about 4167 points, in 2.5 seconds.
constexpr float kFastestFlick = 5000;
/// In points a second squared, on average.
constexpr float kFriction = 2000;
/// A glide eases out cubically, so it starts at this multiple of its mean speed.
constexpr float kGlideEase = 3;

constexpr float kBarThickness = 4;
constexpr float kBarInset = 4;
constexpr float kBarFadeTime = 0.3f;
constexpr Color3 kBarColor{64, 64, 64};

} // namespace

bool ScrollView::init(Size size, Direction scrollDirection) {
    direction = scrollDirection;
    container = Node::create();
    stencil = Sprite::create();
    stencil->setAnchorPoint({});
    const auto window = ClippingNode::create(stencil);
    window->addChild(container);
    addChild(window);
    for (Node* link : std::initializer_list<Node*>{this, window.get(), container.get()})
        link->setCascadeOpacityEnabled(true);

    scrollBar = Sprite::createRectangle({}, kBarColor);
    scrollBar->setOpacity(0);
    addChild(scrollBar);

    addTouchListeners();
    // Comes last because it needs the stencil and the container. The call is virtual, so a
    // subclass's override already runs here, before the subclass has finished its own init.
    setContentSize(size);
    return true;
}

void ScrollView::addTouchListeners() {
    touchListener = addListener({
        .onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); },
        .onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
    });
    // Swallowing is a listener of its own, so that it also holds for a second finger, which the view does not follow.
    addListener({.onTouchBegan = [this](const Touch& touch) { return isUnder(touch); }, .swallowsTouches = true});
}

// Moves only the listener that follows the finger. The swallowing one stays on the view itself,
// behind the content, so buttons still get their touches.
void ScrollView::seeTouchesBeforeContent() {
    const auto front = Node::create();
    addChild(front);
    removeListener(touchListener);
    touchListener = front->addListener(*touchListener);
}

// Size and position.

void ScrollView::setContentSize(Size size) {
    stencil->setTextureRect({{}, size});
    resize(size);
}

void ScrollView::setInnerContainerSize(Size size) {
    wantedInnerSize = size;
    resize(getContentSize());
}

void ScrollView::resize(Size viewSize) {
    // Measured before either size changes. With a view of 100 on content of 300 at offset -200,
    // nothing is hidden above; if the content grows to 500, the new offset is 100 + 0 - 500 =
    // -400, which still shows the top.
    const float hiddenAbove = getInnerContainerSize().height - getVisibleRect().maxY();
    const Size inner{std::max(wantedInnerSize.width, viewSize.width),
                     std::max(wantedInnerSize.height, viewSize.height)};
    Node::setContentSize(viewSize);
    container->setContentSize(inner);
    setInnerContainerPosition({getInnerContainerPosition().x, viewSize.height + hiddenAbove - inner.height});
}

void ScrollView::setInnerContainerPosition(Vec2 target) {
    // A glide left running would overwrite the new position at its next step.
    stopScrolling();
    moveContainer(clampPosition(target));
}

Rect ScrollView::getVisibleRect() const {
    return container->getNodeToParentTransform().inverse().applyToRect({{}, getContentSize()});
}

Vec2 ScrollView::clampPosition(Vec2 target) const {
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    // The lower bound is never above zero, as std::clamp requires, because resize keeps the
    // container at least as large as the view.
    return {std::clamp(target.x, view.width - inner.width, 0.0f),
            std::clamp(target.y, view.height - inner.height, 0.0f)};
}

Vec2 ScrollView::positionAt(float offset) const {
    const Vec2 present = getInnerContainerPosition();
    return direction == Direction::Vertical ? Vec2{present.x, offset} : Vec2{offset, present.y};
}

void ScrollView::moveContainer(Vec2 target) {
    if (target == getInnerContainerPosition())
        return;
    container->setPosition(target);
    report(Event::ContainerMoved);
}

// The finger.

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (dragging || !isUnder(touch))
        return false;
    // A finger that lands on gliding content catches it.
    stopScrolling();
    dragging = true;
    samples.clear();
    // This first sample means that getFlickSpeed finds the queue filled even if the finger never
    // moves.
    recordSample();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging)
        return;
    // Turns the movement into the view's own space: in a view drawn at twice its size, 10 points
    // of finger travel move the content by 5.
    const float delta = along(getNodeToWorldTransform().inverse().applyToVector(touch.getDelta()));
    scrollStep(clampOffset(getOffset() + delta));
    recordSample();
}

void ScrollView::onTouchEnded(const Touch&) {
    // Marks the moment of release, so that movement from before a pause of over 0.1 seconds drops
    // out and does not set off a glide.
    recordSample();
    letGo(getFlickSpeed());
}

void ScrollView::onTouchCancelled(const Touch&) {
    letGo(0);
}

void ScrollView::onExit() {
    dragging = false;
    // The position stays the same; the call is made to stop a glide and report the end of
    // scrolling.
    setInnerContainerPosition(getInnerContainerPosition());
}

void ScrollView::recordSample() {
    const double now = Clock::getCurrent().getSeconds();
    samples.push_back({now, getOffset()});
    // Cannot empty the queue, since the sample just added has an age of zero.
    while (now - samples.front().time > kFlickWindow)
        samples.pop_front();
}

float ScrollView::getFlickSpeed() const {
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const float speed = divide(last.offset - first.offset, static_cast<float>(last.time - first.time));
    return std::clamp(speed, -kFastestFlick, kFastestFlick);
}

// Moving on its own.

void ScrollView::letGo(float speed) {
    dragging = false;
    if (std::abs(speed) < kSlowestFlick)
        return stopScrolling();

    const float start = getOffset();
    // At 1000 points a second this is 1000 * 1000 / 2000 / 3, about 167 points, unless the content
    // ends sooner.
    const float target = clampOffset(start + speed * std::abs(speed) / kFriction / kGlideEase);
    const auto step = [this, start, target](Node&, float progress) {
        // The remaining distance shrinks with the cube of the remaining time: halfway through, one
        // eighth is left.
        scrollStep(std::lerp(target, start, std::pow(1 - progress, kGlideEase)));
    };
    // Computed from the clamped distance, so a glide cut short by the edge still starts at the
    // finger's speed. The 167 points above take 0.5 seconds.
    const auto glide = act::tween(kGlideEase * (target - start) / speed, [step](Node&) { return step; });
    container->runAction(act::sequence({glide, act::call([this] { stopScrolling(); })}), kGlideTag);
}

void ScrollView::scrollStep(float offset) {
    // Pulling against an edge therefore neither begins scrolling nor shows the bar.
    if (offset == getOffset())
        return;
    if (!std::exchange(scrolling, true))
        report(Event::ScrollingBegan);
    moveContainer(positionAt(offset));
    showScrollBar();
    report(Event::Scrolling);
}

void ScrollView::stopScrolling() {
    container->stopActionByTag(kGlideTag);
    // The flag is cleared before the report, so a callback that jumps to another position does not
    // cause a second ScrollingEnded.
    if (!std::exchange(scrolling, false))
        return;
    if (scrollBar->getOpacity() > 0)
        scrollBar->runAction(act::fadeOut(kBarFadeTime));
    report(Event::ScrollingEnded);
}

void ScrollView::report(Event event) {
    onScrollEvent(event);
    if (const EventCallback callback = eventCallback) // a copy, since it may replace itself
        callback(event);
}

// The scroll bar.

void ScrollView::setScrollBarEnabled(bool enabled) {
    scrollBar->setVisible(enabled);
}

void ScrollView::showScrollBar() {
    if (!scrollBar->isVisible())
        return;
    const Size view = getContentSize();
    const float viewLength = along(view.at(1, 1));
    const float ratio = divide(viewLength, along(getInnerContainerSize().at(1, 1)));
    const float length = viewLength * ratio;
    // Offsets are zero or negative. With a view of 100 on content of 400 the bar is 25 long, and
    // its centre runs from 12.5 at offset 0 to 87.5 at offset -300.
    const float center = -getOffset() * ratio + length / 2;
    if (direction == Direction::Vertical) {
        scrollBar->setTextureRect({{}, {kBarThickness, length}});
        scrollBar->setPosition(view.width - kBarInset, center);
    } else {
        scrollBar->setTextureRect({{}, {length, kBarThickness}});
        scrollBar->setPosition(center, kBarInset);
    }
    // Ends a fade begun by stopScrolling, which would otherwise go on dimming the bar.
    scrollBar->stopAllActions();
    scrollBar->setOpacity(scrollBarOpacity);
}

} // namespace ombrel
