// The timing rules that the game's scripts rely on.
#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "support/engine_test.h"

namespace ombrel {
namespace {

using namespace act;

// Notes are marks appended to a string by callback actions, so comparing the string shows both
// which steps ran and in which order.
class ActionTest : public EngineTest {
protected:
    /// Runs the action up to its first frame, in which no time passes for it.
    void start(ActionPtr action) {
        // The action takes its zero-time first frame here, so a test counts durations from the
        // first frame after this helper returns.
        node->runAction(std::move(action));
        frame();
    }
    ActionPtr note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    NodePtr node = add(Node::create());
    std::string notes;
};

TEST_F(ActionTest, StartsOnTheNextFrameAndWaitsOutsideTheScene) {
    // The first callback runs another action on the same node while actions are being stepped.
    // That one gets its own first frame only in the next frame, so 'b' follows 'a' although it was
    // asked for earlier.
    node->runAction(sequence({call([this] { node->runAction(note('b')); }), note('a'), delay(1), note('c')}));
    EXPECT_EQ(notes, "");
    frame(100); // time from before the action was run is not its own
    EXPECT_EQ(notes, "a");
    frame(0.5);
    EXPECT_EQ(notes, "ab");

    // The delay of 1 s has used 0.5 s. The 5 s outside the scene do not count, so the next waits
    // bring it to 0.9 s, still short, and then to 1.1 s.
    node->detach();
    wait(5);
    add(node);
    wait(0.4);
    EXPECT_EQ(notes, "ab");
    wait(0.2);
    EXPECT_EQ(notes, "abc");
}

TEST_F(ActionTest, ASequenceLastsTheSameAtAnyFrameRate) {
    // A round lasts 0.03 s plus the longer spawned step, 0.07 s, so ten rounds take 1 s and move
    // the node by 10. With two frames, each frame spans five rounds, so the time a step leaves
    // over has to pass to the next one.
    const auto round = sequence({delay(0.03f), note('.'), spawn({moveBy(0.07f, {1, 0}), delay(0.02f)})});
    const auto script = sequence({repeat(round, 10), note('!')});
    for (const int frames : {2, 7, 60, 1000}) {
        notes.clear();
        node->setPosition({});
        // The same action object is run once for each frame count, so a run must leave nothing
        // behind in it.
        start(script);
        // One frame is held back, so that the end mark can be shown to come in the last frame and
        // not before.
        for (int i = 1; i < frames; ++i)
            frame(1.0 / frames);
        EXPECT_FALSE(notes.ends_with('!')) << frames;
        frame(1.0 / frames);
        EXPECT_EQ(notes, "..........!") << frames;
        EXPECT_NEAR(node->getPosition().x, 10, 1e-4) << frames;
    }
}

TEST_F(ActionTest, EndlessRepeatsWorkInsideASequence) {
    // The marks fall at 1, 1.5 and 2 s. What follows an endless repeat in a sequence is never
    // reached.
    start(sequence({delay(1), forever(sequence({note('a'), delay(0.5f)})), note('!')}));
    frame(2.2);
    EXPECT_EQ(notes, "aaa");

    node->stopAllActions();
    notes.clear();
    // A round that takes no time runs once a frame, here in the first frame and in the long one;
    // otherwise the frame would never end.
    start(sequence({forever(note('b')), note('!')}));
    frame(10);
    EXPECT_EQ(notes, "bb");

    node->stopAllActions();
    notes.clear();
    // Twenty delays of 9e-6 s make a round of 1.8e-4 s, so the zero-time first frame begins just
    // one.
    start(forever(sequence({note('c'), sequence(ActionList(20, delay(9e-6f)))})));
    EXPECT_EQ(notes, "c");
}

TEST_F(ActionTest, StepsReachTheseStatesAQuarterOfTheWayThrough) {
    using Reading = float (*)(const Node&);
    const Reading x = [](const Node& n) { return n.getPosition().x; };
    const Reading y = [](const Node& n) { return n.getPosition().y; };
    // The expected values are those at 0.25 s. Easing in gives 16 * 0.25^2 = 1, and easing out 16
    // * 0.25^0.5 = 8. The eased sequence is halfway: 4 - 3 * (0.25 / 0.75) = 3. The moves give 4 +
    // 5, the jump its peak of 10 plus a quarter of 4, and the curve 27 + 1. Turning from 350 to 30
    // covers 40 degrees, so a quarter ends at 0.
    const struct {
        const char* name;
        ActionPtr action;
        Reading read;
        float expected;
    } cases[] = {
        {"ease in", easeIn(moveBy(1, {16, 0}), 2), x, 1},
        {"ease out", easeOut(moveBy(1, {16, 0}), 2), x, 8},
        {"ease in-out", easeInOut(moveBy(1, {16, 0}), 2), x, 2},
        {"eased sequence", easeOut(sequence({moveBy(0.25f, {4, 0}), moveBy(0.75f, {-3, 0})}), 2), x, 3},
        {"moves add up", spawn({moveTo(1, {16, 0}), moveBy(0.5f, {10, 0})}), x, 9},
        {"jump", jumpBy(1, {0, 4}, 10, 2), y, 11},
        {"curve", bezierTo(1, {{0, 64}, {0, 0}, {0, 64}}), y, 28},
        {"short way", sequence({rotateBy(0, 350), rotateTo(1, 30)}), [](const Node& n) { return n.getRotation(); }, 0},
        {"fade from present", sequence({fadeTo(0, 100), fadeOut(1)}),
         [](const Node& n) { return static_cast<float>(n.getOpacity()); }, 75},
        {"anew each round", repeat(scaleBy(0.125f, 2), 8), [](const Node& n) { return n.getScale(); }, 4},
    };
    for (const auto& [name, action, read, expected] : cases) {
        node = add(Node::create());
        start(action);
        frame(0.125);
        frame(0.125);
        EXPECT_NEAR(read(*node), expected, 1e-3) << name;
    }
}

TEST_F(ActionTest, TheClosingCallbackComesWhateverIsMissing) {
    auto doomed = Node::create();
    // The steps without an action or with a negative delay take no time. A step whose target is
    // missing keeps its length and its callbacks, so 'a' comes at 1 s, and the move of the doomed
    // node fills the second up to 2 s even though that node dies at 1.5 s.
    start(sequence({nullptr, on(nullptr, sequence({fadeIn(1), note('a')})), easeIn(nullptr, 2), spawn({nullptr}),
                    on(doomed, moveBy(1, {5, 5})), repeat(nullptr, 3), delay(-1), call({}), note('b')}));
    frame(1.5);
    doomed.reset();
    frame(0.5);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(ActionTest, AStepMayRemoveItsOwnNodeOrAnAncestor) {
    std::weak_ptr<Node> parent = node;
    Node* raw = node.get();
    auto child = Node::create();
    node->addChild(child);
    child->runAction(sequence({delay(1), call([raw] { raw->removeFromParent(); }),
                               call([this, raw] { notes += raw->isRunning() ? '?' : 'a'; }), delay(1), note('?')}));
    child->runAction(sequence({delay(2), note('?')}));
    child.reset();
    // Only the tree owns both nodes now, so the removal at 1 s would destroy them in the middle of
    // a step if nothing else held them.
    node.reset();
    frame();
    // This one frame has time for all the steps. The callback right after the removal still runs
    // and can read the node, but the later delay and the second action end with it.
    frame(10);
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(parent.expired());
}

TEST_F(ActionTest, TheLoopMaySleepThroughADelayButNotThroughAMove) {
    const auto& director = Director::getInstance();
    start(sequence({delay(30), moveBy(1, {1, 0})}));
    frame(10);
    // Ten of the 30 s have passed, so nothing is due for 20 s. During the move each frame matters,
    // hence 0, and with no action left the idle time is infinite.
    EXPECT_NEAR(director.getIdleTime(), 20, 1e-6);
    frame(20.5);
    EXPECT_EQ(director.getIdleTime(), 0);
    frame(1);
    EXPECT_TRUE(std::isinf(director.getIdleTime()));
}

} // namespace
} // namespace ombrel
