// The scroll view under a finger, on its own, and on the screen.
#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/widget/scroll_view.h"
#include "support/finger.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using Event = ScrollView::Event;
using testing::ElementsAre;

// Drives a 200 by 200 scroll view with simulated fingers and direct calls, then checks its
// container's position, its events and its pixels. Content 1000 long can shift from 0 down to 200
// - 1000 = -800, and the expected offsets follow from these two ends. Time passes only through the
// test helpers, so a flight after a flick is watched by waiting for it.
constexpr Vec2 kInside{200, 200};

/// A view from (100, 100) to (300, 300) on content 1000 long.
std::shared_ptr<ScrollView> createView(ScrollView::Direction direction = ScrollView::Direction::Horizontal) {
    auto view = ScrollView::create({200, 200}, direction);
    view->setPosition(100, 100);
    view->setInnerContainerSize(direction == ScrollView::Direction::Horizontal ? Size{1000, 0} : Size{0, 1000});
    return view;
}

class ScrollViewTest : public EngineTest {
protected:
    float offset() const { return view->getInnerContainerPosition().x; }
    void flick() { drag({kInside, {180, 200}, {160, 200}, {140, 200}}); }

    std::shared_ptr<ScrollView> view = add(createView());
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndStaysWhereAPausedFingerLeavesIt) {
    std::vector<Event> events;
    view->setEventCallback([&](Event event) { events.push_back(event); });
    view->setScale(2);

    Finger finger(kInside);
    finger.moveBy({50, 0});
    EXPECT_EQ(offset(), 0);
    // The first move pushes against the end at 0 and is lost, not saved up. This one counts from
    // where the finger is now: -60 on screen is -30 inside a view scaled by 2, and the 40 across
    // the axis is dropped.
    finger.moveBy({-60, 40});
    // The pause takes the finger's speed away, so lifting it starts no flight.
    wait(0.2);
    finger.lift();
    wait(1);
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-30, 0}));
    EXPECT_THAT(events,
                ElementsAre(Event::ScrollingBegan, Event::ContainerMoved, Event::Scrolling, Event::ScrollingEnded));
}

TEST_F(ScrollViewTest, FliesOnAfterAFlickUntilItRestsOrIsCaught) {
    flick();
    wait(2);
    const float flown = offset();
    // The finger itself covers only 60, so anything beyond -120 needs the flight.
    EXPECT_LT(flown, -120);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_TRUE(std::isinf(Director::getInstance().getIdleTime()));

    flick();
    const float caught = offset();
    tap(kInside);
    wait(1);
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, GoesOnlyAsFarAsTheContentReaches) {
    view->setInnerContainerPosition({-730, 0});
    flick();
    // The drag ends at -790, so the flight must run into the end. Watching it all the way would
    // also catch an overshoot that springs back.
    EXPECT_FALSE(waitUntil([&] { return offset() < -800; }, 2));
    EXPECT_EQ(offset(), -800);

    view->setInnerContainerPosition({-5000, 70});
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-800, 0}));

    view->setInnerContainerSize({50, 50});
    EXPECT_EQ(view->getInnerContainerSize(), (Size{200, 200}));
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, StartsAtTheTopAndKeepsItsPlaceWhenTheContentGrows) {
    const auto column = createView(ScrollView::Direction::Vertical);
    EXPECT_EQ(column->getInnerContainerPosition().y, -800);
    column->setInnerContainerPosition({0, -700});
    column->setInnerContainerSize({0, 1500});
    // The top is now at 200 - 1500 = -1300. The view was 100 away from it before, and still is.
    EXPECT_EQ(column->getInnerContainerPosition().y, -1200);
}

TEST_F(ScrollViewTest, SwallowsEveryTouchInsideItAndFollowsOnlyTheFirst) {
    int passed = 0;
    // Counts the touches that get past the view and claims none, since the count is never below
    // zero.
    scene().addListener({.onTouchBegan = [&](const Touch&) { return ++passed < 0; }});
    Finger first(kInside);
    Finger second(kInside, 1);
    second.moveBy({-50, 0});
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(passed, 0);
    first.lift();

    tap({350, 200});
    view->setVisible(false);
    tap(kInside);
    EXPECT_EQ(passed, 2);
}

using ScrollViewPixels = PixelTest;

TEST_F(ScrollViewPixels, ShowsOnlyWhatLiesInsideIt) {
    const auto view = add(createView());
    view->getInnerContainer().addChild(Sprite::createRectangle({2000, 2000}, colors::kRed));
    view->setInnerContainerPosition({-100, 0});
    for (const Vec2 inside : {Vec2{102, 102}, Vec2{298, 298}})
        EXPECT_THAT(pixelAt(inside), looksLike(colors::kRed));
    // Each point lies 2 beyond one edge, where the far larger red rectangle would show if it were
    // not clipped.
    for (const Vec2 outside : {Vec2{98, 200}, Vec2{302, 200}, Vec2{200, 98}, Vec2{200, 302}})
        EXPECT_THAT(pixelAt(outside), looksLike(colors::kBlack));
}

} // namespace
} // namespace ombrel
