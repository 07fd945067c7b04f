// Scene changes, stopped time, and the placement of nodes.
#include <thread>

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "support/engine_test.h"

namespace ombrel {
namespace {

/// Writes what happens to it into a diary.
class DiaryScene : public Scene {
public:
    // The scene keeps only a reference to the diary, so several scenes can write into one string
    // in the order of events, and that string must outlive them.
    DiaryScene(std::string name, std::string& diary) : diary(diary) {
        setName(std::move(name));
        // The comma makes the listener write first and then return true for the touch.
        addListener({.onTouchBegan = [this](const Touch&) { return write("touch"), true; },
                     .onKeyReleased = [this](Key) { write("key"); }});
    }

private:
    void onEnter() override { write("enter"); }
    void onEnterTransitionDidFinish() override { write("ready"); }
    void onExit() override { write("exit"); }
    void write(const char* event) { diary += getName() + ":" + event + " "; }

    std::string& diary;
};

class HookedNode : public Node {
public:
    std::function<void()> entered = [] {};
    std::function<void()> exited = [] {};

private:
    void onEnter() override { entered(); }
    void onExit() override {
        // The hook is taken out before it is called, so it runs once at most. The test below needs
        // this: its hook refers to local variables and puts the node back into a scene, which may
        // be left again after those variables are gone.
        std::exchange(exited, [] {})();
    }
};

class DirectorTest : public EngineTest {
protected:
    std::shared_ptr<Scene> named(std::string name) { return std::make_shared<DiaryScene>(std::move(name), diary); }
    // Empties the diary as it reads it, so each expectation names only what happened since the one
    // before.
    std::string diaryAfter(double seconds) {
        wait(seconds);
        return std::exchange(diary, {});
    }

    Director& director = Director::getInstance();
    std::string diary;
};

TEST_F(DirectorTest, AFadeSpendsHalfItsTimeOnEachSceneWithInputOff) {
    run(named("a"));
    EXPECT_EQ(diaryAfter(0), "a:enter a:ready ");

    // The scenes change places after 1 s of the 2. The checks fall at 0.9, 1.1, 1.9 and 2 s, and
    // the tap and the back key given during the fade must never reach the diary.
    director.replaceScene(named("b"), {2});
    tap(Vec2{1, 1});
    EXPECT_EQ(diaryAfter(0.9), "");
    EXPECT_EQ(diaryAfter(0.2), "a:exit b:enter ");
    pressBackKey();
    EXPECT_EQ(diaryAfter(0.8), "");
    EXPECT_EQ(diaryAfter(0.1), "b:ready ");
    tap(Vec2{1, 1});
    pressBackKey();
    EXPECT_EQ(diaryAfter(0), "b:touch b:key ");
}

TEST_F(DirectorTest, TheLastSceneAskedForWins) {
    director.replaceScene(named("a"), {1});
    wait(0.2);
    // At 0.2 s the first scene has not entered yet, so it is dropped without a single entry.
    director.replaceScene(named("b"), {1});
    EXPECT_EQ(diaryAfter(0.6), "b:enter ");
    // Now the second scene is on the screen but its fade is not over. It exits without ever being
    // ready.
    director.replaceScene(named("c"), {1});
    EXPECT_EQ(diaryAfter(1.1), "b:exit c:enter c:ready ");
}

TEST_F(DirectorTest, HandedOverWorkRunsWhileStoppedTimeDoesNotCount) {
    const auto node = add(Node::create());
    node->runAction(act::moveBy(10, {10, 0}));
    frame();
    // This second counts, as the action is running. At 10 points in 10 s it is worth 1 point.
    getClock().advance(1);
    director.pause();
    director.stopFrameLoop();

    auto& scheduler = Scheduler::getInstance();
    // The thread is joined before time moves on, so all three pieces of work are waiting by then.
    // The delayed one is handed over first to show that it does not hold up the others.
    std::thread([&] {
        scheduler.performInMainThreadAfter(50, [this] { diary += "later "; });
        scheduler.performInMainThread([this] { diary += "first "; });
        scheduler.performInMainThread([this] { diary += "second "; });
    }).join();
    EXPECT_EQ(diaryAfter(1), "first second ");
    // Of the 50 s delay 1 has passed, even though the director is paused and its loop stopped.
    EXPECT_NEAR(director.getIdleTime(), 49, 1e-6);
    frame(100);
    EXPECT_EQ(diary, "later ");

    director.resume();
    // The loop is still stopped, so these 100 s must not reach the action. Its 2 points are the
    // second before the pause and the one after the start.
    getClock().advance(100);
    director.startFrameLoop();
    frame(1);
    EXPECT_NEAR(node->getPosition().x, 2, 1e-4);
}

TEST_F(DirectorTest, SlowHandedOverWorkLetsAFrameComeBetween) {
    for (const char* name : {"first ", "second "}) {
        Scheduler::getInstance().performInMainThread([this, name] {
            diary += name;
            // Each piece takes 50 ms by the clock, enough for the second to be put off to the next
            // frame.
            getClock().advance(0.05);
        });
    }
    frame();
    EXPECT_EQ(diary, "first ");
    frame();
    EXPECT_EQ(diary, "first second ");
}

TEST_F(DirectorTest, AHookMayRemoveItsParentOrMoveItsNode) {
    // Only a plain pointer is kept, so the test does not hold the parent alive when the hook
    // removes it in the middle of its own addChild.
    Node* doomed = add(Node::create()).get();
    const auto node = std::make_shared<HookedNode>();
    node->entered = [doomed] { doomed->removeFromParent(); };
    doomed->addChild(node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(node->isRunning());

    const auto refuge = add(Node::create());
    // The old hook points to the parent that was removed, so it must be replaced before the node
    // enters again.
    node->entered = [] {};
    node->exited = [&] { refuge->addChild(node); };
    add(node)->removeFromParent();
    EXPECT_EQ(node->getParent(), refuge.get());
    EXPECT_TRUE(node->isRunning());
}

TEST_F(DirectorTest, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
    const auto parent = add(Node::create());
    parent->setContentSize({20, 10});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setRotation(90);
    const auto layer = Layer::create();
    layer->setPosition(20, 5);
    parent->addChild(layer);

    // The layer is (10, 0) from the parent's anchor, which lies at (10, 5). Scaled by 2 that is
    // (20, 0), and a quarter turn clockwise makes it (0, -20), so the corner lands at (100, 80).
    const Vec2 corner = layer->convertToWorldSpace({});
    EXPECT_NEAR((corner - Vec2{100, 80}).length(), 0, 1e-3);
    EXPECT_NEAR(layer->convertToNodeSpace(corner).length(), 0, 1e-3);
    // The turn makes the width the height: 20 points by the scale of 2.
    EXPECT_NEAR(parent->getBoundingBox().size.height, 40, 1e-3);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    // With a scale of 0 there is no way back from world to node space, so even the node's own
    // position must count as outside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 100}));
}

} // namespace
} // namespace ombrel
