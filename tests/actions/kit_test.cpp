// The builders of the action kit.
#include <functional>

#include "actions/stage_test.h"
#include "core/touch_blocker.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/frame_animation.h"
#include "engine/scene/grid_node.h"
#include "engine/scene/particle_system.h"
#include "interaction/answer_manager.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using KitTest = StageTest;

// Eight hooks are called but seven reports arrive, because the second arrowAction gets an empty
// callback and only has to survive it. Opening is the one hook that reports false; the others
// report true, all of them before the call returns, since nothing here waits.
TEST_F(KitTest, HooksWithoutAScriptReportAtOnce) {
    CustomActionManager plain;
    plain.openingAction(*view, report());
    plain.touchAction("key", *view, report());
    plain.storyAction("key", *view, report());
    plain.arrowAction("key", *view, report());
    plain.arrowAction("key", *view, {});
    plain.sharedFlagAction(1, *view, report());
    plain.sharedTemporaryFlagAction("key", 1, *view, report());
    plain.sharedOtherFlagAction("key", 1, *view, report());
    EXPECT_THAT(reports, ElementsAre(false, true, true, true, true, true, true));
}

// Of the six ways to show a step, Play, Answer and Hint are heard, while the two previews and
// Photo are not. Each finish plays one sound action to its end, and take empties the record for
// the next type.
TEST_F(KitTest, PreviewsAndPhotosAreSilent) {
    using enum ShowType;
    for (const auto showType : {Play, AnswerPreview, Answer, Photo, HintPreview, Hint}) {
        finish(Kit::createSoundAction("pop.mp3", showType));
        EXPECT_EQ(sounds.take().size(), showType == Play || showType == Answer || showType == Hint ? 1U : 0U);
    }
}

// Names without an entry of their own get ".mp3" appended, so an empty name yields ".mp3" instead
// of failing. The kappa and the bear show that a voice need not follow the name.
TEST(KitVoices, ACharacterHasItsOwnVoiceOrOneNamedAfterIt) {
    for (const auto& [name, voice] : {std::pair{"pig", "pig.mp3"},
                                      {"monkey", "monkey.mp3"},
                                      {"kappa", "kyuu.mp3"},
                                      {"bear", "bear_1_short.mp3"},
                                      {"owl", "owl.mp3"},
                                      {"", ".mp3"}})
        EXPECT_EQ(Kit::getCharaVoiceName(name), voice) << name;
}

// Every motion runs twice: once on a picture, where its length and final pose are compared with
// the table, and once on a null picture, where it has to finish without touching the view that
// runs it.
TEST_F(KitTest, MotionsTakeTheirTimeAndEndWhereTheyShould) {
    // The defaults are the pose each picture starts in, so an empty end in the table means that
    // the motion returns to its start. A case names only the values that should differ.
    struct Pose {
        Vec2 position{200, 300};
        float scale = 2;
        float rotation = 0;
        int opacity = 255;
    };
    using P = const NodePtr&;
    const struct {
        const char* name;
        // The total length, derived from the arguments. Three jumps with 0.2 s up and 0.2 s down
        // make 1.2, and two swings to both sides with four quarters of 0.2 s each make 1.6.
        double seconds;
        std::function<ActionPtr(P)> build;
        Pose end;
    } cases[] = {
        {"bounce", 0.75, [](P p) { return Kit::createBounceAction(p, 0.3f); }, {}},
        {"grow", 1, [](P p) { return Kit::createBounceActionToTargetScale(p, 1, 0.1f, 3, 2, 0); }, {.scale = 3}},
        {"hop",
         1.18,
         [&](P p) {
             // The pair is an anchor, not a distance. In a parent of 400 by 600 the anchor {0.25,
             // 0} moves the picture to (100, 0), and both hops land there again.
             return Kit::bounceJumpAction(p, {0.25f, 0}, *view, "", 2);
         },
         {.position = {100, 0}}},
        {"leap",
         1.35,
         [](P p) {
             // The target is absolute. The length is 0.35 s of crouching and pausing plus the leap
             // of 1 s.
             return Kit::bounceJumpToAction(p, {5, 6}, 1, 50);
         },
         {.position = {5, 6}}},
        {"jump",
         1.2,
         [](P p) {
             return Kit::jumpAction(Vec2{40, 30}, 0.2f, p, 2, 3);
         },
         {}},
        {"swing", 1.6, [](P p) { return Kit::swingAction(10, 0.2f, p, 1.5f, {.both = true, .times = 2}); }, {}},
        {"sway",
         0.4,
         [](P p) {
             return Kit::swingAction(Vec2{10, 5}, 0.2f, p, 1.5f);
         },
         {}},
        {"swim",
         2,
         [](P p) {
             // With false the vector is added to the start, giving (200 + 100, 300). The sway of
             // {0, 10} has come back to zero when the last of the four strokes ends.
             return Kit::swimAction(p, 2, 4, false, {100, 0}, {0, 10});
         },
         {.position = {300, 300}}},
        {"float",
         2,
         [](P p) {
             // With true the vector is the destination itself. Zero strokes have to work too,
             // leaving a plain move without any sway.
             return Kit::swimAction(p, 2, 0, true, {7, 8}, {0, 10});
         },
         {.position = {7, 8}}},
        {"path",
         2,
         [&](P p) {
             // Points are shares of the view, so the last one, {1, 0.5}, becomes (400, 300). Five
             // points and the end make two curves, which share the 2 s.
             return act::on(p, Kit::bezierActions(*view, Kit::createBezierPoses({{}, {}, {}, {}, {}}, {1, 0.5f}), 2));
         },
         {.position = {400, 300}}},
        {"skew", 1.2, [](P p) { return Kit::skewAction(p, 0.2f, 10, 2); }, {}},
        {"cloud", 2, [](P p) { return Kit::cloudAction(p, {.hold = 1}); }, {.scale = 1, .opacity = 0}},
        {"cloud stays", 0.5, [](P p) { return Kit::cloudAction(p, {.hold = CloudOptions::kStay}); }, {}},
        {"breath", 2, [](P p) { return Kit::balloonSingleAction(p, 1, 0.3f, 1, {}); }, {.scale = 0.3f, .opacity = 200}},
        {"give", 1.8, [](P p) { return Kit::giveAction(p, 0.6f, 0.9f, true); }, {.scale = 1.8f, .opacity = 0}},
        {"anchor",
         0,
         [&](P p) {
             // The position follows from the new anchor, {1, 0} giving (400, 0), and the whole
             // change takes no time.
             return Kit::changeAnchorAction(*view, p, {1, 0});
         },
         {.position = {400, 0}}},
        {"dig", 3.5, [&](P p) { return Kit::digAction(*view, p); }, {.position = {240, 340}, .rotation = -10}},
        {"dig at", 4.8, [&](P p) { return Kit::digAction(*view, p, {}, nullptr); }, {.rotation = -5}},
        {"cut", 0.6, [&](P p) { return Kit::swingKnifeAction(*view, p); }, {.position = {120, 240}, .rotation = -45}},
        {"no screws",
         0.7,
         [&](P p) { return Kit::driverAction(1, p, {}, *view); },
         {.position = {200, 252}, .opacity = 0}},
    };
    for (const auto& [name, seconds, build, end] : cases) {
        SCOPED_TRACE(name);
        const auto picture = add(Sprite::createRectangle(kView));
        picture->setPosition(Pose().position);
        // A start scale other than 1 tells motions that multiply the current scale from those that
        // set a fixed one. Giving, for example, ends at 2 * 0.9 = 1.8.
        picture->setScale(Pose().scale);
        const auto action = build(picture);
        EXPECT_NEAR(action->getDuration(), seconds, 1e-4);
        start(action);
        // One frame more than the length, so that rounding in the summed frame times cannot leave
        // the last step undone.
        wait(seconds + kFrameTime);
        EXPECT_LT((picture->getPosition() - end.position).length(), 0.01f);
        EXPECT_NEAR(picture->getScaleX(), end.scale, 1e-4);
        EXPECT_NEAR(picture->getScaleY(), end.scale, 1e-4);
        EXPECT_NEAR(picture->getRotation(), end.rotation, 1e-3);
        EXPECT_EQ(picture->getOpacity(), end.opacity);

        // The view runs the action, so a step without a picture of its own would move the view
        // instead. Its untouched position and the empty list of running actions rule that out.
        finish(build(nullptr));
        EXPECT_EQ(view->getNumberOfRunningActions(), 0U);
        EXPECT_EQ(view->getPosition(), Vec2()) << "the steps of a missing picture must not fall on their runner";
    }
}

/// What a motion looks like at one moment: a position or a scale as (x, y), or one value.
struct Sample {
    // The aspect chooses which property the sample is compared with. Position and Scale use both x
    // and y, the others only x; SoundsHeard counts all sounds since the motion began, not those
    // since the previous sample.
    enum Aspect { Position, Scale, Rotation, SkewX, Opacity, SoundsHeard };
    double time;
    Aspect aspect;
    float x;
    float y = 0;
};

// Checks the shape of each motion between its ends, where easing and the order of the legs show.
// Most curves use a rate of 1.5: halfway through a leg an ease-in has covered 0.5^1.5 = 0.3536 of
// it and an ease-out 0.5^(1/1.5) = 0.63, so a swing of 10 degrees stands at 6.2996 halfway out.
TEST_F(KitTest, MotionsPassThroughTheirShapes) {
    using enum Sample::Aspect;
    using P = const NodePtr&;
    // In the view of 400 by 600 the first curve leads from the start (200, 300) by (0, 600) and
    // (200, 600) to (400, 0). Its middle is 200/8 + 0 + 3 * 200/8 + 400/8 = 150 in x and 300/8 + 3
    // * 600/8 + 3 * 600/8 = 487.5 in y, as sampled at 0.5 s.
    const auto twoSegments = Kit::createBezierPoses({{0, 1}, {0.5f, 1}, {1, 0}, {1, 1}, {0, 1}}, {0, 0});
    const struct {
        const char* name;
        std::function<ActionPtr(P)> build;
        // Samples have to be in order of time, because the loop below only ever moves forward by
        // the difference. Several may share one time to check more than one aspect.
        std::vector<Sample> samples;
    } cases[] = {
        {"bounce: wide and flat with an ease-in, narrow and tall with an ease-out, then back in half the time",
         [](P p) { return Kit::createBounceAction(p, 0.3f); },
         {{0.15, Scale, 2.0707f, 1.9646f},
          {0.3, Scale, 2.2f, 1.9f},
          {0.45, Scale, 2.0110f, 2.0260f},
          {0.6, Scale, 1.9f, 2.1f},
          {0.675, Scale, 1.95f, 2.05f}}},
        {"bounce to a scale, by way of the geometric mean",
         [](P p) { return Kit::createBounceActionToTargetScale(p, 1, 0.1f, 3, 2, 2); },
         {{0.2, Scale, 2.0511f, 2.1736f},
          {0.4, Scale, 2.2045f, 2.6944f},
          {0.6, Scale, 2.9791f, 2.6984f},
          {0.8, Scale, 3.3f, 2.7f},
          {0.9, Scale, 3.0879f, 2.9121f}}},
        {"crouch, pause, and a leap that straightens up and is heard",
         [](P p) {
             // The crouch squeezes the height to 2 * 0.92 = 1.84 in 0.2 s and rests for 0.15 s.
             // The leap lasts from 0.35 to 1.35, so at 0.85 it is halfway: x is (200 + 5) / 2 =
             // 102.5 and y is (300 + 6) / 2 + 50 = 203.
             return Kit::bounceJumpToAction(p, {5, 6}, 1, 50, {.sound = "p.mp3"});
         },
         {{0.1, Scale, 2, 1.92f},
          {0.3, Scale, 2, 1.84f},
          {0.3, SoundsHeard, 0},
          {0.3, Position, 200, 300},
          {0.4, Scale, 2, 1.92f},
          {0.4, SoundsHeard, 1},
          {0.85, Position, 102.5f, 203}}},
        {"hops a tenth of the parent high",
         [&](P p) {
             // Each round takes 0.59 s, of which the last 0.24 s are the hop. The tops come at
             // 0.47 and 0.59 + 0.47 = 1.06, at 0.1 * 600 = 60 above the ground.
             return Kit::bounceJumpAction(p, {0.25f, 0}, *view, "", 2);
         },
         {{0.2, Scale, 2, 1.84f}, {0.47, Position, 100, 60}, {0.59, Position, 100, 0}, {1.06, Position, 100, 60}}},
        {"jumps by an offset, its top at half the offset's x",
         [](P p) {
             // The top is half the offset in x and all of it in y, so (220, 330). Rising with an
             // ease-out of rate 2 covers 0.5^(1/2) = 0.7071 of that by 0.1 s, which adds (14.142,
             // 21.213). Falling with an ease-in has lost a quarter of it by 0.3 s, which leaves
             // (215, 322.5).
             return Kit::jumpAction(Vec2{40, 30}, 0.2f, p, 2, 3);
         },
         {{0.1, Position, 214.142f, 321.213f},
          {0.2, Position, 220, 330},
          {0.3, Position, 215, 322.5f},
          {0.5, Position, 214.142f, 321.213f}}},
        {"jumps straight up",
         [](P p) { return Kit::jumpAction(50, 0.2f, p, 2, 2); },
         {{0.1, Position, 200, 335.355f},
          {0.2, Position, 200, 350},
          {0.3, Position, 200, 337.5f},
          {0.6, Position, 200, 350}}},
        {"swings through to the other side, twice",
         [](P p) { return Kit::swingAction(10, 0.2f, p, 1.5f, {.both = true, .times = 2}); },
         {{0.1, Rotation, 6.2996f},
          {0.2, Rotation, 10},
          {0.3, Rotation, 6.4645f},
          {0.4, Rotation, 0},
          {0.6, Rotation, -10},
          {0.7, Rotation, -5},
          {0.8, Rotation, 0},
          {0.9, Rotation, 6.2996f}}},
        {"swings out and back with an ease-in",
         [](P p) { return Kit::swingAction(10, 0.2f, p, 1.5f); },
         {{0.1, Rotation, 6.2996f}, {0.2, Rotation, 10}, {0.3, Rotation, 6.4645f}, {0.4, Rotation, 0}}},
        {"sways out and back, every leg eased in and out",
         [](P p) {
             // An ease in and out covers 0.5 * 0.5^1.5 = 0.1768 of a leg in its first quarter, so
             // 10 becomes 1.768 at 0.05 s. The way back mirrors it, with 10 - 1.768 = 8.232 at
             // 0.25 s.
             return Kit::swingAction(Vec2{10, 5}, 0.2f, p, 1.5f);
         },
         {{0.05, Position, 201.768f, 300.884f},
          {0.1, Position, 205, 302.5f},
          {0.2, Position, 210, 305},
          {0.25, Position, 208.232f, 304.116f},
          {0.4, Position, 200, 300}}},
        {"sways through to the other side",
         [](P p) {
             // The middle leg runs from +10 to -10 in 0.4 s, twice as long as the outer ones. At
             // 0.5 s three quarters of its time have covered 0.8232 of the 20, so x is 210 -
             // 16.464 = 193.536.
             return Kit::swingAction(Vec2{10, 5}, 0.2f, p, 1.5f, {.both = true});
         },
         {{0.2, Position, 210, 305},
          {0.5, Position, 193.536f, 296.768f},
          {0.6, Position, 190, 295},
          {0.7, Position, 195, 297.5f},
          {0.8, Position, 200, 300}}},
        {"swings for ever, from an ease-out into slow full swings",
         [](P p) { return Kit::swingActionForever(10, 0.5f, p, 1.5f); },
         {{0.25, Rotation, 6.2996f},
          {0.5, Rotation, 10},
          {0.75, Rotation, 6.4645f},
          {1.5, Rotation, -10},
          {2, Rotation, 0},
          {2.5, Rotation, 10},
          {3.5, Rotation, -10}}},
        {"sways for ever, from an ease-in-out",
         [](P p) {
             // Only the first leg is a half swing, from the centre to 220 in 0.5 s. From then on
             // every swing covers the full 40 in 1 s, so the turns fall on 0.5, 1.5, 2.5 and so
             // on.
             return Kit::swingActionForever(Vec2{20, 0}, 0.5f, p, 1.5f);
         },
         {{0.125, Position, 203.536f, 300},
          {0.5, Position, 220, 300},
          {1, Position, 200, 300},
          {1.5, Position, 180, 300},
          {2.5, Position, 220, 300}}},
        {"leans back with an ease-out, waits, leans forward with an ease-in",
         [](P p) { return Kit::skewAction(p, 0.2f, 10, 2); },
         {{0.1, SkewX, -6.2996f},
          {0.25, SkewX, -10},
          {0.4, SkewX, -2.9289f},
          {0.55, SkewX, 10},
          {0.7, SkewX, -2.5992f}}},
        {"follows its curves, a share of the total each",
         [&](P p) { return act::on(p, Kit::bezierActions(*view, twoSegments, 2)); },
         {{0.25, Position, 118.75f, 464.0625f},
          {0.5, Position, 150, 487.5f},
          {1, Position, 400, 0},
          {1.5, Position, 200, 450}}},
        {"swims with a sway for each stroke, the whole eased in",
         [](P p) {
             // The easing applies to the whole way, strokes included. After 0.5 of 2 s the
             // progress is 0.25^1.5 = 0.125, giving x = 212.5; four strokes make that half of the
             // first one, where the sway is at its full 10. The strokes therefore get quicker
             // towards the end.
             return Kit::swimAction(p, 2, 4, false, {100, 0}, {0, 10});
         },
         {{0.5, Position, 212.5f, 310}, {1, Position, 235.355f, 308.995f}, {1.5, Position, 264.952f, 308.771f}}},
        {"a cloud pops up from nothing, sounds when it is shown, and pops away",
         [](P p) {
             // Hidden beforehand so that the fade-in can be seen: half of the first 0.5 s gives an
             // opacity of 128 and half the scale. After the hold the cloud shrinks to half its
             // scale, not to nothing, while it fades.
             p->setOpacity(0);
             return Kit::cloudAction(p, {.hold = 1});
         },
         {{0, Scale, 0, 0},
          {0.25, Scale, 1, 1},
          {0.25, Opacity, 128},
          {0.45, SoundsHeard, 0},
          {0.55, SoundsHeard, 1},
          {1.25, Scale, 2, 2},
          {1.75, Scale, 1, 1},
          {1.75, Opacity, 128},
          {2.05, Scale, 1, 1}}},
        {"a swing chimes at its first turn",
         [](P p) { return Kit::swingAction(10, 0.2f, p, 1.5f, {.both = true, .times = 2, .sound = "p.mp3"}); },
         {{0.15, SoundsHeard, 0}, {0.25, SoundsHeard, 1}, {0.95, SoundsHeard, 1}, {1.05, SoundsHeard, 2}}},
    };
    for (const auto& [name, build, samples] : cases) {
        SCOPED_TRACE(name);
        const auto picture = add(Sprite::createRectangle(kView));
        picture->setPosition({200, 300});
        picture->setScale(2);
        // Drops sounds left over from the previous case before the counting starts.
        sounds.take();
        start(build(picture));
        double now = 0;
        std::size_t heard = 0;
        for (const auto& [time, aspect, x, y] : samples) {
            // Advances by the gap to the previous sample. For equal times this is a frame of zero
            // length, which leaves the motion where it is.
            frame(time - now);
            now = time;
            heard += sounds.take().size();
            SCOPED_TRACE(testing::Message() << "at " << time);
            switch (aspect) {
            case Position:
                EXPECT_NEAR(picture->getPosition().x, x, 0.01);
                EXPECT_NEAR(picture->getPosition().y, y, 0.01);
                break;
            case Scale:
                EXPECT_NEAR(picture->getScaleX(), x, 1e-3);
                EXPECT_NEAR(picture->getScaleY(), y, 1e-3);
                break;
            case Rotation:
                EXPECT_NEAR(picture->getRotation(), x, 1e-3);
                break;
            case SkewX:
                EXPECT_NEAR(picture->getSkew().x, x, 1e-3);
                break;
            case Opacity:
                EXPECT_EQ(picture->getOpacity(), x);
                break;
            case SoundsHeard:
                EXPECT_EQ(heard, x);
                break;
            }
        }
        picture->removeFromParent();
    }
}

// The first call creates the picture under the name given in the pivot, and the second has to find
// it by that name. One child and a second fade-in on the very same node, again half visible after
// 0.25 s, show that nothing was added.
TEST_F(KitTest, ACloudThatIsMissingIsMadeOnceAndThenReused) {
    provide({"cloud.png"});
    const Pivot cloud{"cloud.png", {0.5f, 0.25f}};
    start(Kit::cloudAction(*view, cloud), 0.25);
    ASSERT_EQ(view->getChildren().size(), 1U);
    const auto made = view->getChildren()[0];
    EXPECT_EQ(made->getName(), "cloud.png");
    EXPECT_NEAR(made->getOpacity(), 128, 1);
    frame(1.3);
    start(Kit::cloudAction(*view, cloud), 0.25);
    EXPECT_EQ(view->getChildren().size(), 1U);
    EXPECT_NEAR(made->getOpacity(), 128, 1);
}

// The speaker starts bouncing with its voice while the cloud pops up in 0.5 s, and nyu.mp3 follows
// once the cloud is shown. With autoHide the cloud holds for another 0.5 s and then leaves, so
// 1.25 s is the middle of its way out.
TEST_F(KitTest, SpeakersBounceWhileTheirCloudPopsUpAndPerhapsAway) {
    place({"cat.png"});
    place({"cloud.png"}, kHidden);
    auto& cat = child("cat.png");
    auto& cloud = child("cloud.png");
    for (const bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide);
        // A cloud that popped away stays shrunken and a shown one stays visible, so every round
        // puts both pictures back to a known state.
        cat.setScale(2);
        cloud.setScale(1);
        cloud.setOpacity(0);
        start(Kit::cloudBounceAction({share(cat)}, share(cloud), "pig.mp3", autoHide), 0.15);
        EXPECT_THAT(sounds.take(), ElementsAre("pig.mp3"));
        // The bounce takes 0.3 s to widen from 2 to 2.2, and an ease-in has covered 0.3536 of that
        // after half the time: 2 + 0.2 * 0.3536 = 2.0707.
        EXPECT_NEAR(cat.getScaleX(), 2.0707, 1e-3);
        EXPECT_NEAR(cat.getScaleY(), 1.9646, 1e-3);
        frame(0.4);
        EXPECT_THAT(sounds.take(), ElementsAre("nyu.mp3"));
        EXPECT_EQ(cloud.getOpacity(), 255);
        frame(0.7);
        EXPECT_NEAR(cloud.getScale(), autoHide ? 0.5 : 1, 1e-3);
        EXPECT_EQ(cat.getScale(), 2);
        frame(0.3);
        EXPECT_EQ(cloud.getOpacity(), autoHide ? 0 : 255);
    }
    finish(Kit::cloudBounceAction({share(cat)}, share(cloud), "pig.mp3", true, ShowType::Photo));
    EXPECT_THAT(sounds.take(), IsEmpty());
}

// Building the action already places the piece, which is why it can be looked up and measured
// before anything runs. It waits 90 above its place, 0.15 of the height of 600, and sounds only
// when it comes down.
TEST_F(KitTest, APieceDropsIntoItsClipAndBouncesTwice) {
    provide({"back_4.png", "sup_4_clip.png", "sup_4_ball.png"});
    const auto fall = Kit::fallAction(*view, 4, "ball", "fall.mp3");
    // Searches in depth because the piece hangs inside other nodes, below the view's direct
    // children. Returns nullptr when no node has the name.
    const std::function<Node*(Node&)> findPiece = [&](Node& node) -> Node* {
        for (const auto& child : node.getChildren()) {
            if (child->getName() == "sup_4_ball.png")
                return child.get();
            if (auto* found = findPiece(*child))
                return found;
        }
        return nullptr;
    };
    auto* piece = findPiece(*view);
    ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(piece->getPosition().y, 390);
    start(fall, 0.5);
    // The back fades in over 0.6 s, so 0.5 s give 255 * 5 / 6 = 212.5.
    EXPECT_NEAR(child("back_4.png").getOpacity(), 213, 1);
    frame(0.45);
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_FLOAT_EQ(piece->getPosition().y, 390);
    // It falls with an ease-in, and then hops twice on the spot, a hundredth of the parent high.
    double now = 0.95;
    // The fall lasts from 1.0 to 1.2 s. Halfway an ease-in of rate 2 has covered a quarter of the
    // 90, so y is 390 - 22.5 = 367.5. The two hops then take 0.1 s each, with tops 0.01 * 600 = 6
    // above the ground.
    for (const auto& [time, height] : {std::pair{1.1, 367.5f}, {1.2, 300}, {1.25, 306}, {1.3, 300}, {1.35, 306}}) {
        frame(time - now);
        now = time;
        EXPECT_NEAR(piece->getPosition().y, height, 0.01) << time;
        EXPECT_NEAR(piece->getPosition().x, 200, 0.01) << time;
    }
    EXPECT_THAT(sounds.take(), ElementsAre("fall.mp3"));
}

// Each recipe is built twice, first before its pictures exist and then with them. The first pass
// only has to end cleanly; the second checks length, sounds in order, and which pictures end up
// visible or hidden.
TEST_F(KitTest, RecipesPlayToTheirEndWithAndWithoutPictures) {
    const VariantMap flame{{"name", "fire.plist"}};
    // Gives back 5 two flames, which is why matchesAction plays huo.mp3 twice in the table below.
    install({.backs = {{"5", VariantMap{{"particles", VariantList{flame, flame}}}}}});
    const struct {
        // A function instead of a finished action, because building looks up or creates the
        // pictures and has to happen again once they are provided.
        std::function<ActionPtr()> build;
        double seconds;
        Names sounds;
        // Pictures that have to be fully visible at the end, and in gone those that have to be
        // hidden but still present. Both lists also serve as the pictures to provide.
        Names shown;
        Names gone;
    } cases[] = {
        {[&] { return Kit::keyAction(*view, 1); },
         2.5,
         {"p.mp3", "kacha.mp3", "key_0.mp3"},
         {"sup_1_key_1.png"},
         {"sup_1_key_0.png"}},
        {[&] { return Kit::keyAction(*view, 2, false); }, 1.5, {"kacha.mp3"}, {"sup_2_key_0.png"}, {}},
        {[&] { return Kit::openDoorAction(*view, {.openName = "open.png", .sound = "door.mp3"}); },
         2.5,
         {"door.mp3"},
         {"open.png"},
         {}},
        {[&] {
             return Kit::openDoorAction(*view,
                                        {.doorPicture = "door.png", .insidePicture = "inside.png", .swap = true});
         },
         3.5,
         {},
         {"door.png", "inside.png"},
         {}},
        {[&] { return Kit::flipCardAction(*view, "front.png", "back.png", {}, 1); },
         1,
         {},
         {"back.png"},
         {"front.png"}},
        {[&] { return Kit::attentionAction(*view, {"cat.png"}, "mark.png"); }, 1, {"surprise.mp3"}, {}, {"mark.png"}},
        {[&] { return Kit::cloudBounceAction(*view, {{"cat.png"}}, {"cloud.png"}, "pig.mp3", false); },
         0.5,
         {"pig.mp3", "nyu.mp3"},
         {"cloud.png"},
         {}},
        {[&] { return Kit::fallAction(*view, 4, "ball", "fall.mp3"); }, 1.4, {"fall.mp3"}, {"back_4.png"}, {}},
        {[&] { return Kit::moveBackWithBlackOut(*view, 22, "walk.mp3"); }, 1.7, {"walk.mp3"}, {"back_22.png"}, {}},
        {[&] { return Kit::matchAction(*view, 3, VariantMap()); }, 2.4, {"huo.mp3"}, {}, {"sup_3_match.png"}},
        {[&] { return Kit::matchesAction(*view, 5, {}); }, 4, {"huo.mp3", "huo.mp3"}, {}, {"sup_5_match.png"}},
        {[&] {
             // Creates both pictures hidden at build time. In the first pass neither image exists,
             // so the recipe also has to cope with what is returned then.
             const auto picture = [&](const char* name) { return Kit::createSpriteToCenter(name, *view, kHidden); };
             return Kit::receiveAfterGivingAction({}, picture("reward.png"), picture("gift.png"));
         },
         2.4,
         {"pop.mp3"},
         {"reward.png"},
         {"gift.png"}},
        {[&] { return Kit::setItemAfterShowHintAction(*view, "gem", "kon.mp3", "shine.mp3"); },
         2,
         {"kon.mp3", "shine.mp3"},
         {"sup_1_gem_0.png", "sup_1_hint.png"},
         {}},
        {[&] { return Kit::setItemAction(Kit::createSpriteToCenter("gem.png", *view, kHidden)); },
         2,
         {"p.mp3"},
         {"gem.png"},
         {}},
        {[&] { return Kit::shotCameraAction(*view); }, 0.4, {"camera.mp3"}, {}, {}},
        {[&] { return Kit::showFirework(view, *view, {}, {}, {}, {.rise = false}); }, 2.1, {"hanabi_don.mp3"}, {}, {}},
    };
    for (const auto& [build, seconds, expected, shown, gone] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tie(expected, shown, gone)));
        finish(build());
        EXPECT_EQ(view->getNumberOfRunningActions(), 0U);

        // Discards what the pass without pictures played, so only the second pass is compared.
        sounds.take();
        provide(shown);
        provide(gone);
        const auto action = build();
        EXPECT_NEAR(action->getDuration(), seconds, 1e-4);
        finish(action);
        EXPECT_EQ(sounds.take(), expected);
        for (const auto& name : shown)
            EXPECT_EQ(child(name).getOpacity(), 255);
        for (const auto& name : gone)
            EXPECT_EQ(child(name).getOpacity(), 0);
    }
}

// A pivot changes the anchor and the position together, the position being the anchor's share of
// the 400 by 600 view: {0.5, 0} gives (200, 0) and {0.25, 0.5} gives (100, 300). Changing only the
// anchor would shift the picture on the screen.
TEST_F(KitTest, SpeakersAndPropsTurnAboutTheirNewPivots) {
    place({"cat.png", "dog.png", "cloud.png"});
    auto& cat = child("cat.png");
    auto& dog = child("dog.png");
    start(Kit::cloudBounceAction(*view, {{"cat.png", {0.5f, 0}}}, {"cloud.png"}, "pig.mp3"), 0.3);
    EXPECT_EQ(cat.getAnchorPoint(), (Vec2{0.5f, 0}));
    EXPECT_EQ(cat.getPosition(), (Vec2{200, 0}));
    EXPECT_GT(cat.getScaleX(), cat.getScaleY()) << "squashed as it speaks";
    // The cat's bounce was stopped for sampling at 0.3 s and is not finished, so it is cleared
    // before the next action.
    view->stopAllActions();

    finish(Kit::attentionAction(*view, {"dog.png", {0.25f, 0.5f}}, "mark.png"));
    EXPECT_EQ(dog.getAnchorPoint(), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(dog.getPosition(), (Vec2{100, 300}));

    finish(Kit::changeAnchorAction(*view, share(dog), {1, 0}));
    EXPECT_EQ(dog.getAnchorPoint(), (Vec2{1, 0}));
    EXPECT_EQ(dog.getPosition(), (Vec2{400, 0}));

    provide({"open.png", "inside.png"});
    finish(Kit::openDoorAction(*view, {.openName = "open.png", .insidePicture = "inside.png"}));
    // The lookup starts from the open door and not from the view, since the inside has to be its
    // child to appear together with it.
    const auto inside = child("open.png").getChildByName("inside.png");
    ASSERT_NE(inside, nullptr) << "what is behind the door opens with it";
    EXPECT_EQ(inside->getOpacity(), 255);
}

// The door stands for back 6, so the supplements of that back, here the knob, become its children.
// The open picture is its child too, so the door itself has to stay opaque at the end instead of
// being swapped for it.
TEST_F(KitTest, ADoorCarriesThePicturesOfItsBackAndOpensOnIt) {
    install({.backs = {{"6", VariantMap{{"supplements", VariantMap{{"0", VariantList{"knob.png"}}}}}}}});
    provide({"door.png", "knob.png", "open.png"});
    const auto open = Kit::openDoorAction(*view, {.doorPicture = "door.png", .back = 6, .openName = "open.png"});
    auto& door = child("door.png");
    EXPECT_NE(door.getChildByName("knob.png"), nullptr);
    const auto opened = door.getChildByName("open.png");
    ASSERT_NE(opened, nullptr);
    finish(open);
    EXPECT_EQ(door.getOpacity(), 255);
    EXPECT_EQ(opened->getOpacity(), 255);
}

// Two shutters grow from the upper and the lower edge. Each is anchored on its own edge, so
// scaling in y alone moves its free side towards the middle and back while the width stays whole.
TEST_F(KitTest, ACameraShutterClosesOverTheViewAndOpensAgain) {
    start(Kit::shotCameraAction(*view), 0.1);
    ASSERT_EQ(view->getChildren().size(), 2U);
    const auto& upper = *view->getChildren()[0];
    const auto& lower = *view->getChildren()[1];
    EXPECT_EQ(upper.getAnchorPoint(), (Vec2{0.5f, 1}));
    EXPECT_EQ(upper.getPosition(), (Vec2{200, 600}));
    EXPECT_EQ(lower.getAnchorPoint(), (Vec2{0.5f, 0}));
    EXPECT_EQ(lower.getPosition(), (Vec2{200, 0}));
    double now = 0.1;
    // Shut with an ease-in, open with an ease-out, each in 0.2 s.
    for (const auto& [time, scale] : {std::pair{0.1, 0.25f}, {0.2, 1.0f}, {0.3, 0.2929f}, {0.45, 0.0f}}) {
        frame(time - now);
        now = time;
        for (const auto* shutter : {&upper, &lower}) {
            EXPECT_NEAR(shutter->getScaleY(), scale, 1e-3) << time;
            EXPECT_EQ(shutter->getScaleX(), 1);
        }
    }
}

TEST_F(KitTest, ASwapKeepsTheOldPictureUntilTheNewOneIsShown) {
    place({"old.png"});
    place({"new.png"}, kHidden);
    start(Kit::createFadeinChangeAction(0.4f, share(child("old.png")), share(child("new.png"))), 0.39);
    EXPECT_EQ(child("old.png").getOpacity(), 255);
    frame(0.02);
    EXPECT_EQ(child("old.png").getOpacity(), 0);
    EXPECT_EQ(child("new.png").getOpacity(), 255);
}

TEST_F(KitTest, ACrossFadeRunsItsFadesTogetherEachAtItsOwnPace) {
    place({"a.png"});
    place({"b.png", "c.png"}, kHidden);
    const auto a = share(child("a.png"));
    const auto b = share(child("b.png"));
    start(Kit::createChangeAction(0.3f, 0.5f, a, b, "pop.mp3", ShowType::Answer), 0.15);
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
    EXPECT_NEAR(a->getOpacity(), 128, 1);
    EXPECT_NEAR(b->getOpacity(), 77, 1);
    frame(0.15);
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_NEAR(b->getOpacity(), 153, 1);
    frame(0.2);
    EXPECT_EQ(b->getOpacity(), 255);

    finish(Kit::createChangeAction(0.3f, 0.5f, b, a, "pop.mp3", ShowType::Photo));
    EXPECT_THAT(sounds.take(), IsEmpty());

    start(Kit::createFadeinWithSoundAction(share(child("c.png")), 1, "pop.mp3"), 0.45);
    // A fade of 1 s is at 0.45 * 255 = 114.75 here. The sound is still missing at 0.45 and has
    // come by 0.55, so it belongs to the middle of the fade and not to its start.
    EXPECT_NEAR(child("c.png").getOpacity(), 115, 1);
    EXPECT_THAT(sounds.take(), IsEmpty());
    frame(0.1);
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
}

// With a hold of 1 and a fade of 0.5 the pictures start at 0, 1.5 and 2.5 s. From 1.5 s on the
// second needs 0.5 s to appear and the first a full second to go, so at 1.75 they stand at 128 and
// 191.
TEST_F(KitTest, ASlideShowFadesEachPictureInWhileTheOneBeforeFadesOutOverTheHold) {
    const Names names{"a.png", "b.png", "c.png"};
    place(names, kHidden);
    start(Kit::createChangeActionSequence(1, 0.5f, view->getChildren(), {}));
    double now = 0;
    for (const auto& [time, opacities] : {std::pair{0.25, std::vector{128, 0, 0}},
                                          {1.5, {255, 0, 0}},
                                          {1.75, {191, 128, 0}},
                                          {2.25, {64, 255, 0}},
                                          {2.75, {0, 191, 128}},
                                          {3.5, {0, 0, 255}}}) {
        // The expected opacities are listed in the order of the names; the tolerance of 1 covers
        // rounding to whole steps.
        frame(time - now);
        now = time;
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_NEAR(child(names[i]).getOpacity(), opacities[i], 1) << names[i] << " at " << time;
    }
}

// Both choices are tried on the same two pictures, to show that the role follows the index and not
// the order of the children. Both pictures end at scale 0, which is why each round restores them
// first.
TEST_F(KitTest, TheChosenAnswerPopsWhileTheOtherShrinksAway) {
    const Names choices{"sup_201_choice_0.png", "sup_201_choice_1.png"};
    place(choices);
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        auto& chosen = child(choices.at(choice));
        auto& other = child(choices.at(1 - choice));
        chosen.setScale(1);
        other.setScale(1);
        start(Kit::choiceCloudAction(*view, 201, choice, ShowType::Play));
        EXPECT_THAT(sounds.take(), ElementsAre("nyu.mp3"));
        // One ease-in of the whole pop: up to 1.2 and down to nothing; the other shrinks with an ease-in of its own.
        double now = 0;
        // After a quarter of the 0.4 s the other picture's ease-in of rate 1.2 has covered
        // 0.25^1.2 = 0.1895, leaving 0.8105. The chosen one is still growing at that moment and is
        // on its way down at 0.2 s.
        for (const auto& [time, chosenScale, otherScale] :
             {std::tuple{0.1, 1.1010f, 0.8105f}, {0.2, 1.1275f, 0.5647f}, {0.4, 0.0f, 0.0f}}) {
            frame(time - now);
            now = time;
            EXPECT_NEAR(chosen.getScale(), chosenScale, 1e-3) << time;
            EXPECT_NEAR(other.getScale(), otherScale, 1e-3) << time;
        }
    }
    finish(Kit::choiceCloudAction(*view, 201, 1, ShowType::AnswerPreview));
    EXPECT_THAT(sounds.take(), IsEmpty());
}

// Each case runs one input step and looks at it three times: early, while the choices are half
// popped up, and at the end. It covers a first cloud, a change of cloud, the same cloud twice, a
// silent preview and a step without choices.
TEST_F(KitTest, InputTurnsFromCloudToCloudAndOffersTheChoices) {
    const Names clouds{"sup_201_cloud_0.png", "sup_201_cloud_1.png"};
    const Names choices{"sup_201_choice_0.png", "sup_201_choice_1.png"};
    place(clouds);
    place(choices, kHidden);
    const struct {
        int from;
        int to;
        ShowType showType;
        // Choices add 0.5 s to the step, as the change from 0 to 1 shows: 1.2 s with them and 0.7
        // s without. They also add two nyu.mp3 at the end of the sounds.
        bool withChoices;
        double seconds;
        Names sounds;
        // Opacity of cloud 1 after 0.2 s. It stays 0 when the step goes from 1 to 1, since then no
        // cloud changes.
        int newCloudSoon;
        // Cloud 0 is visible before every step and is hidden only when the step starts from it.
        // With kNoCloud, or from 1 to 1, it keeps its 255.
        int oldCloudAtEnd;
        // Play sets the flag to 0 during the step and to 1 after it. An answer or its preview must
        // leave the player's flag alone, so the 5 set beforehand remains.
        const char* flagMeanwhile;
        const char* flagAfter;
    } cases[] = {
        {Kit::kNoCloud, 1, ShowType::Play, true, 1.3, {"nyu.mp3", "nyu.mp3"}, 102, 255, "0", "1"},
        {0, 1, ShowType::Answer, true, 1.2, {"pop.mp3", "nyu.mp3", "nyu.mp3"}, 128, 0, "5", "5"},
        {0, 1, ShowType::AnswerPreview, true, 1.2, {}, 128, 0, "5", "5"},
        {1, 1, ShowType::Play, true, 0.8, {"nyu.mp3", "nyu.mp3"}, 0, 255, "0", "1"},
        {0, 1, ShowType::Play, false, 0.7, {"pop.mp3"}, 128, 0, "0", "1"},
    };
    for (const auto& [from, to, showType, withChoices, seconds, heard, newCloudSoon, oldCloudAtEnd, flagMeanwhile,
                      flagAfter] : cases) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        child(clouds[0]).setOpacity(255);
        child(clouds[1]).setOpacity(0);
        for (const auto& name : choices)
            child(name).setOpacity(0);
        // Neither 0 nor 1, so an untouched flag can be told from one that was shut or opened.
        data.setTemporaryFlag("inputable", 5);

        const auto step = Kit::inputAction(*view, 201, from, to, showType, withChoices);
        EXPECT_NEAR(step->getDuration(), seconds, 1e-4);
        start(step, 0.2);
        EXPECT_NEAR(child(clouds[1]).getOpacity(), newCloudSoon, 1);
        EXPECT_EQ(data.getTemporaryFlag("inputable").asString(), flagMeanwhile);
        // Stops 0.25 s before the end, in the middle of the 0.5 s pop, where the choices are at
        // half scale. The next frame covers exactly the rest.
        frame(seconds - 0.45);
        for (const auto& name : choices)
            EXPECT_NEAR(child(name).getScale(), withChoices ? 0.5f : 1, 1e-3);
        frame(0.25);
        EXPECT_EQ(data.getTemporaryFlag("inputable").asString(), flagAfter);
        EXPECT_EQ(sounds.take(), heard);
        EXPECT_EQ(child(clouds[0]).getOpacity(), oldCloudAtEnd);
        EXPECT_EQ(child(clouds[1]).getOpacity(), from != to ? 255 : 0);
        for (const auto& name : choices)
            EXPECT_EQ(child(name).getOpacity(), withChoices ? 255 : 0);
    }
}

// The turn of 1 s changes sides in its middle. At 0.45 s the front is still the only one visible,
// although its back is already on the view.
TEST_F(KitTest, ACardsBackStaysUnseenWhileItsFrontTurns) {
    provide({"front.png", "back.png"});
    start(Kit::flipCardAction(*view, "front.png", "back.png", {}, 1), 0.45);
    EXPECT_EQ(child("front.png").getOpacity(), 255);
    EXPECT_EQ(child("back.png").getOpacity(), 0);
}

// Small errors per round would add up in a loop without end, so the poses are compared only after
// 9.5 s. Both swings turn at 1.5 s and every 2 s after that; 1.5 + 4 * 2 = 9.5 is such a turn, on
// the far side at -10 degrees and x = 180.
TEST_F(KitTest, EndlessMotionsKeepTheirRangeRoundAfterRound) {
    place({"bell.png"});
    provide({"balloon.png", "finger.png"});
    const auto bell = share(child("bell.png"));
    start(act::spawn({
        Kit::swingActionForever(10, 0.5f, bell, 1.5f),
        Kit::swingActionForever(Vec2{20, 0}, 0.5f, bell, 1.5f),
        act::sequence({act::delay(0.2f), Kit::balloonAction(*view, {"balloon.png"}, 1)}),
        act::forever(act::sequence({Kit::swipeFingerAction(*view), act::delay(0.7f)})),
    }));
    wait(9.5);
    EXPECT_NEAR(bell->getRotation(), -10, 0.01);
    EXPECT_NEAR(bell->getPosition().x, 180, 0.01);
    EXPECT_NEAR(child("balloon.png").getScale(), 1, 0.01);
    // Five snores fit one breath every 2 s that began at 0.2 s: 0.2, 2.2, 4.2, 6.2 and 8.2.
    EXPECT_EQ(sounds.take(), Names(5, "snoring.mp3"));
    EXPECT_NEAR(view->getChildren().at(1)->getPosition().x, 385, 0.01) << "the finger is back at its start";
}

// An existing child wins over the requested options: the cup stays opaque although kHidden is
// passed.
TEST_F(KitTest, APictureThatIsThereAlreadyIsUsedAsItIsAndCanMoveHouse) {
    place({"cup.png", "tray.png"});
    const auto cup = Kit::getCreateSpriteToCenter("cup.png", *view, kHidden);
    EXPECT_EQ(cup.get(), &child("cup.png"));
    EXPECT_EQ(cup->getOpacity(), 255);

    EXPECT_EQ(Kit::reseat("cup.png", *view, child("tray.png")), cup);
    EXPECT_EQ(cup->getParent(), &child("tray.png"));
    // The first call moved the cup to the tray, so the view no longer has a child of that name and
    // the result is nullptr.
    EXPECT_EQ(Kit::reseat("cup.png", *view, child("tray.png")), nullptr);
}

// The length is 0.5 + 1 for the first picture and 1 for each of the other two, so 3.5 s. The one
// sound given is played once, for a change to a later picture and not for the first one's
// appearance.
TEST_F(KitTest, ASlideShowEndsOnItsLastPicture) {
    place({"a.png", "b.png", "c.png"}, kHidden);
    const auto show = Kit::createChangeActionSequence(1, 0.5f, view->getChildren(), {"pop.mp3"});
    EXPECT_DOUBLE_EQ(show->getDuration(), 3.5);
    start(show, 0.2);
    EXPECT_THAT(sounds.take(), IsEmpty());
    frame(3.3);
    EXPECT_THAT(sounds.take(), ElementsAre("pop.mp3"));
    EXPECT_EQ(child("b.png").getOpacity(), 0);
    EXPECT_EQ(child("c.png").getOpacity(), 255);
}

// The first cover only closes and is never told to open. The second action has to lift the cover
// it made itself, not the first one it could find on the view, so the older cover stays opaque and
// the newer one is clear.
TEST_F(KitTest, EachBlackOutLiftsItsOwnCover) {
    const auto first = Kit::moveBlackAction(*view, "blackName", {.in = 0.1f});
    finish(act::sequence({first, Kit::darkeningActionWithBlackingAction(*view, {.in = 1, .out = 1}, nullptr)}));
    EXPECT_EQ(view->getChildren().at(0)->getOpacity(), 255);
    EXPECT_EQ(view->getChildren().at(1)->getOpacity(), 0);
}

// The new back is added above the old picture and below the cover, and both changes hide behind
// black: 0.4 s to darken, the back shown at 1.1 s, then 0.6 s to lift. The total is the 1.7 s that
// the table of recipes expects.
TEST_F(KitTest, AnotherBackIsShownBehindTheBlackAndTheCoverLiftsOverIt) {
    provide({"back_22.png"});
    place({"old.png"});
    start(Kit::moveBackWithBlackOut(*view, 22, "walk.mp3"), 0.2);
    ASSERT_EQ(view->getChildren().size(), 3U);
    const auto& shown = child("back_22.png");
    // The cover is the last child, so it is drawn over both backs.
    const auto& cover = *view->getChildren().back();
    EXPECT_EQ(cover.getName(), "blackName");
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_NEAR(cover.getOpacity(), 128, 1);
    frame(0.25);
    EXPECT_THAT(sounds.take(), ElementsAre("walk.mp3"));
    EXPECT_EQ(cover.getOpacity(), 255);
    frame(0.6);
    EXPECT_EQ(shown.getOpacity(), 0);
    // At 1.1 s it is shown at once, and the cover starts to lift over it.
    frame(0.1);
    EXPECT_EQ(shown.getOpacity(), 255);
    // Of the 0.6 s for lifting 0.05 s have passed, so 255 * (1 - 0.05 / 0.6) = 233.75 remains.
    EXPECT_NEAR(cover.getOpacity(), 234, 1);
    EXPECT_EQ(child("old.png").getOpacity(), 255);
    frame(0.55);
    EXPECT_EQ(cover.getOpacity(), 0);
}

// Each digit picks the action with its own index: 3 plays pinpon.mp3, 1 pop.mp3 and 2 nyu.mp3,
// while p.mp3 at index 0 is not used. One pass lasts 0.6 + 3 * 0.7 + 0.6 = 3.3 s, so the digits
// come at 0.6, 1.3 and 2.0, and the next pass begins to sound at 3.9.
TEST_F(KitTest, AnAnswerIsReplayedDigitByDigitWithoutEnd) {
    ActionList actions;
    for (const char* sound : {"p.mp3", "pop.mp3", "nyu.mp3", "pinpon.mp3"})
        actions.push_back(Kit::createSoundAction(sound));
    start(Kit::backActionForAnswer("312", actions, {.loopPause = 1.2f, .stepPause = 0.7f}));
    double now = 0;
    // Half the pause, a digit every 0.7 s, and the other half before the next pass.
    for (const auto& [time, heard] : {std::pair{0.55, Names{}},
                                      {0.65, {"pinpon.mp3"}},
                                      {1.25, {}},
                                      {1.35, {"pop.mp3"}},
                                      {2.05, {"nyu.mp3"}},
                                      {3.85, {}},
                                      {3.95, {"pinpon.mp3"}}}) {
        frame(time - now);
        now = time;
        EXPECT_EQ(sounds.take(), heard) << time;
    }
    // Nine passes later it still plays: two more of this pass, eight whole passes, and the next one's first.
    frame(33.65 - now);
    EXPECT_EQ(sounds.take().size(), 2U + 8 * 3 + 1);

    view->stopAllActions();
    // A digit that has no action only waits.
    start(Kit::backActionForAnswer("4", actions, {.stepPause = 0.7f}), 2);
    EXPECT_THAT(sounds.take(), IsEmpty());
}

// The points are taken in threes as first control, second control and end, with the final argument
// as the last point. Five points and the end give two curves; four and the end give one, and the
// two points that do not fill another are dropped.
TEST_F(KitTest, APathIsCutIntoSegmentsOfThree) {
    const auto segments = Kit::createBezierPoses({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {6, 6});
    ASSERT_EQ(segments.size(), 2U);
    EXPECT_EQ(segments[0].end, (Vec2{3, 3}));
    EXPECT_EQ(segments[1].control1, (Vec2{4, 4}));
    EXPECT_EQ(segments[1].end, (Vec2{6, 6}));
    EXPECT_EQ(Kit::createBezierPoses({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {5, 5}).size(), 1U) << "what is left over";
}

// One round is 4 * 0.3 = 1.2 s. The samples fall at 0.25 in the wait, 0.7 in the hold, 1.25 just
// after the round and 1.95, which is 0.75 s into a second round and thus in its hold if there is
// one.
TEST_F(KitTest, AHintBlinksOnceOrForEver) {
    place({"hint.png"}, kHidden);
    const auto hint = share(child("hint.png"));
    for (const bool forever : {false, true}) {
        SCOPED_TRACE(forever);
        hint->setOpacity(0);
        const auto blink =
            Kit::flashHintWithTarget(hint, {.wait = 0.3f, .in = 0.3f, .hold = 0.3f, .out = 0.3f, .forever = forever});
        start(blink, 0.25);
        EXPECT_EQ(hint->getOpacity(), 0);
        frame(0.45);
        EXPECT_EQ(hint->getOpacity(), 255);
        frame(0.55);
        EXPECT_EQ(hint->getOpacity(), 0);
        frame(0.7);
        EXPECT_EQ(hint->getOpacity(), forever ? 255 : 0);
        // The endless blink would otherwise keep running on the view.
        view->stopAllActions();
    }
}

TEST_F(KitTest, InputIsShutOnlyWhileItsStepPlays) {
    start(Kit::inputAction(*view, 201, Kit::kNoCloud, 0, ShowType::Play), 1.25);
    EXPECT_EQ(data.getTemporaryFlag("inputable").asString(), "0");
    frame(0.1);
    EXPECT_EQ(data.getTemporaryFlag("inputable").asString(), "1");
}

// The same two screws are driven twice. With holes the screw is still there and opaque beside its
// hole afterwards, which lets the second run work on them; without holes the screws are removed
// from the view, not just hidden.
TEST_F(KitTest, TheDriverTakesScrewsAwayOrLeavesHoles) {
    place({"sup_1_screw_0.png", "sup_1_screw_1.png"});
    provide({"sup_1_driver.png", "sup_1_hole_1.png"});
    // Shares of the view, so the driver starts at (100, 300). It is placed there while the action
    // is built, before anything runs.
    const std::vector<Vec2> points{{0.25f, 0.5f}, {0.75f, 0.5f}};
    const auto withHoles = Kit::driverAction(1, points, *view, {.withHoles = true});
    EXPECT_EQ(child("sup_1_driver.png").getPosition(), kView.at(points[0]));
    EXPECT_EQ(child("sup_1_driver.png").getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // In, three hops and a screw at each point, the move between them, and out.
    EXPECT_NEAR(withHoles->getDuration(), 0.8 + 1.2 + 0.9 + 1.2 + 0.7, 1e-4);
    finish(withHoles);
    EXPECT_EQ(child("sup_1_hole_1.png").getOpacity(), 255);
    EXPECT_EQ(child("sup_1_screw_1.png").getOpacity(), 255);

    const auto withoutHoles = Kit::driverAction(1, points, *view);
    EXPECT_NEAR(withoutHoles->getDuration(), withHoles->getDuration(), 1e-4);
    finish(withoutHoles);
    EXPECT_EQ(view->getChildByName("sup_1_screw_0.png"), nullptr);
    EXPECT_EQ(view->getChildByName("sup_1_screw_1.png"), nullptr);
}

// The flags are enabled one by one, and the hint is heard only in the round that leaves a single
// one of the three unset. With two missing it is too early, and with none missing it has been
// shown already. The pending flag is queued once, in that same round.
TEST_F(KitTest, OnlyTheLastItemOfASetShowsTheHint) {
    const SetItem item{.key = "gem", .hintSound = "shine.mp3", .flagIDs = {1, 2, 3}, .pendingFlag = 9};
    for (const float flag : {1.0f, 2.0f, 3.0f}) {
        data.setEnableFlag(flag);
        finish(Kit::setMutiItemAfterShowHintAction(*view, item));
        EXPECT_EQ(sounds.take().size(), flag == 2 ? 1U : 0U);
    }
    EXPECT_THAT(AnswerManager::getInstance().queuedFlagIDs, ElementsAre(9));
}

// The picture does not exist, yet sound and report still come. Without a callback only kon.mp3 is
// heard; with one, pinpon.mp3 follows and true is reported. Setting a null picture plays p.mp3 and
// pinpon.mp3 and also reports true.
TEST_F(KitTest, PuttingAnItemChimesAndReports) {
    finish(Kit::putAction(*view, "missing.png", "kon.mp3", 0.5f, {}));
    finish(Kit::putAction(*view, "missing.png", "kon.mp3", 0.5f, report()));
    Kit::runSetItemAction(*view, nullptr, report());
    waitForReport();
    EXPECT_THAT(sounds.take(), ElementsAre("kon.mp3", "kon.mp3", "pinpon.mp3", "p.mp3", "pinpon.mp3"));
    EXPECT_THAT(reports, ElementsAre(true, true));
}

// Passing true leaves touches open during the delay, and false puts a blocker on the scene. Both
// reports read false because the blocker has already gone when the callback runs, so the callback
// may start something that needs touches. Only two reports arrive: the third delay ends with its
// node, which takes the blocker away but never calls back.
TEST_F(KitTest, ADelayBlocksTouchesUntilItEndsOrItsNodeGoes) {
    const auto isBlocked = [] { return scene().getChildByName(kTouchBlockerName) != nullptr; };
    const auto note = [&] { reports.push_back(isBlocked()); };
    Kit::delayAndCallBack(*view, 1, true, note);
    EXPECT_FALSE(isBlocked());
    wait(2);
    Kit::delayAndCallBack(*view, 1, false, note);
    EXPECT_TRUE(isBlocked());
    wait(2);
    Kit::delayAndCallBack(*view, 1, false, note);
    view->removeFromParent();
    wait(2);
    EXPECT_FALSE(isBlocked());
    EXPECT_THAT(reports, ElementsAre(false, false));
}

// Only %d is replaced by the number. The %n and %s in the names stay as they are, so the pattern
// must not go through printf, which would read them as instructions.
TEST_F(KitTest, ARunLoopsForAboutItsTotalAndItsPatternIsPlainText) {
    provide({"run%n_1%s.png", "run%n_4%s.png"});
    const auto animation = Kit::createRunAnimation("run%n_%d%s.png", 1, 4, 2);
    EXPECT_EQ(animation.loops, 5U);
    // Frames 2 and 3 have no picture and keep their places as null, so the rhythm of the run does
    // not change.
    EXPECT_THAT(animation.frames, ElementsAre(testing::NotNull(), nullptr, nullptr, testing::NotNull()));
    // A range that runs backwards holds no frames, and dividing the total by its length must not
    // fail: the result is zero loops.
    EXPECT_EQ(Kit::createRunAnimation("%d.png", 4, 1, 2).loops, 0U);
}

// A missing picture returns nullptr and must not leave an empty grid on the view. Otherwise the
// picture hangs in a grid that takes over its name, so looking up sea.png on the view finds the
// grid. The wave is an action of the grid, not of the picture.
TEST_F(KitTest, WavingPicturesSitOnAGridThatIsRunning) {
    const WaveOptions options{.time = 1, .grid = {0.02f, 0.03f}, .amplitude = 0.01f};
    EXPECT_EQ(Kit::createWave3DSprite(*view, "sea.png", options), nullptr);
    EXPECT_THAT(view->getChildren(), IsEmpty());

    provide({"sea.png"});
    for (const auto& picture : {Kit::createWaveSprite(*view, "sea.png", options, 0, true, false),
                                Kit::createWave3DSprite(*view, "sea.png", options),
                                Kit::createRipple3DSprite(*view, "sea.png", options, {0.5f, 0.5f}, 0.5f)}) {
        const auto* grid = dynamic_cast<GridNode*>(picture->getParent());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getParent(), view.get());
        EXPECT_EQ(grid->getName(), "sea.png");
        EXPECT_EQ(grid->getNumberOfRunningActions(), 1U);
    }
}

// Adds one emitter per colour, in a fixed order. The sizes follow the host: 400 * 0.035 = 14 for a
// piece, 600 * 0.2 = 120 for the speed, and a start one piece above the upper edge, 600 + 14 =
// 614, so that none pops up in sight.
TEST_F(KitTest, ConfettiFallInSixColoursSizedFromTheirHost) {
    Kit::clearParticleAction(*view);
    const Color3 colors[] = {{54, 129, 168}, {221, 118, 114}, {29, 164, 129},
                             {109, 177, 52}, {240, 168, 92},  {211, 20, 108}};
    ASSERT_EQ(view->getChildren().size(), std::size(colors));
    for (std::size_t i = 0; i < std::size(colors); ++i) {
        SCOPED_TRACE(i);
        const auto& confetti = dynamic_cast<const ParticleSystem&>(*view->getChildren()[i]);
        const auto& emitter = confetti.getEmitter();
        const ColorF color = emitter.startColor.value;
        EXPECT_NEAR(color.r * 255, colors[i].r, 0.01);
        EXPECT_NEAR(color.g * 255, colors[i].g, 0.01);
        EXPECT_NEAR(color.b * 255, colors[i].b, 0.01);
        EXPECT_EQ(color.a, 1);
        // Equal colours at start and end mean that the pieces keep full colour and do not fade as
        // they fall.
        EXPECT_EQ(emitter.endColor.value, color);
        // The host is 400 by 600.
        EXPECT_FLOAT_EQ(emitter.startSize.value, 14);
        EXPECT_FLOAT_EQ(emitter.startSize.variance, 2);
        EXPECT_FLOAT_EQ(emitter.endSize.value, 14);
        EXPECT_FLOAT_EQ(emitter.speed.value, 120);
        EXPECT_EQ(confetti.getPosition(), (Vec2{200, 614}));
        EXPECT_EQ(emitter.positionVariance, (Vec2{320, 0}));
    }
}

// The tag is 100 by 40, while the box is only 80 wide. Confetti are children of a clipping node
// whose stencil covers exactly the box, since they start above it and would otherwise be drawn
// outside.
TEST_F(KitTest, TheClearPictureLetsConfettiFallOverItsTagWithinItsBox) {
    // Registers a frame without a texture, which is enough because only sizes and positions are
    // compared.
    SpriteFrameCache::getInstance().addSpriteFrame("tag_alert.png", SpriteFrame::of(nullptr, {{}, {100, 40}}));
    const auto box = Kit::createClearPicture();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), (Size{80, 40}));
    ASSERT_EQ(box->getChildren().size(), 2U);
    EXPECT_EQ(box->getChildren()[0]->getPosition(), (Vec2{40, 20}));
    const auto* window = dynamic_cast<const ClippingNode*>(box->getChildren()[1].get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getStencil()->getContentSize(), (Size{80, 40}));
    EXPECT_EQ(window->getStencil()->getPosition(), (Vec2{40, 20}));
    ASSERT_EQ(window->getChildren().size(), 6U);
    for (const auto& child : window->getChildren()) {
        const auto& confetti = dynamic_cast<const ParticleSystem&>(*child);
        // The same proportions as on a whole view: 80 * 0.035 = 2.8 for a piece, 40 * 0.2 = 8 for
        // the speed and 40 + 2.8 = 42.8 for the start.
        EXPECT_FLOAT_EQ(confetti.getEmitter().startSize.value, 2.8f);
        EXPECT_FLOAT_EQ(confetti.getEmitter().speed.value, 8);
        EXPECT_THAT(confetti.getPosition(), testing::FieldsAre(testing::FloatEq(40), testing::FloatEq(42.8f)));
    }
}

// The meteor climbs from the first point and the burst opens at the second. Only the meteor exists
// for the first 2 s; the burst and its sound come together between 1.95 and 2.05 s. Passing Photo
// keeps both sounds away.
TEST_F(KitTest, AFireworkRisesForTwoSecondsAndBurstsWithItsSound) {
    const ColorF red{1, 0, 0, 1};
    start(Kit::showFirework(view, *view, red, {200, 0}, {100, 500}));
    EXPECT_THAT(sounds.take(), ElementsAre("hanabi_pyuu.mp3"));
    ASSERT_EQ(view->getChildren().size(), 1U);
    const auto& meteor = dynamic_cast<const ParticleSystem&>(*view->getChildren()[0]);
    const auto& rising = meteor.getEmitter();
    // A burst in proportion to the reference's width of 400.
    constexpr float kSize = 400.0f / 60;
    constexpr float kSpeed = 400.0f / 14;
    EXPECT_EQ(rising.startColor.value, red);
    EXPECT_FLOAT_EQ(rising.startSize.value, 0.9f * kSize);
    EXPECT_FLOAT_EQ(rising.startSize.variance, 0.09f * kSize);
    EXPECT_EQ(rising.endSize.value, 0);
    EXPECT_FLOAT_EQ(rising.life.value, 0.3f);
    EXPECT_EQ(rising.life.variance, 0);
    EXPECT_EQ(rising.duration, 2);
    EXPECT_EQ(rising.positionVariance.x, 0);
    // It slows down as it rises: an ease-out of rate 3, to the vertical spread of its list above the burst.
    frame(1);
    // The spread comes from the effect's own data, so it is read from the emitter instead of being
    // written here as a number.
    const float top = 500 + rising.positionVariance.y;
    // Half the time with an ease-out of rate 3 covers 0.5^(1/3) = 0.7937 of the way, so x has gone
    // from 200 to about 120.6.
    EXPECT_NEAR(meteor.getPosition().x, 200 - 100 * 0.7937f, 0.01);
    EXPECT_NEAR(meteor.getPosition().y, top * 0.7937f, 0.01);
    frame(0.95);
    EXPECT_THAT(sounds.take(), IsEmpty());
    EXPECT_EQ(view->getChildren().size(), 1U);
    frame(0.1);
    EXPECT_THAT(sounds.take(), ElementsAre("hanabi_don.mp3"));
    ASSERT_EQ(view->getChildren().size(), 2U);
    const auto& burst = dynamic_cast<const ParticleSystem&>(*view->getChildren()[1]);
    const auto& bursting = burst.getEmitter();
    EXPECT_EQ(burst.getPosition(), (Vec2{100, 500}));
    EXPECT_EQ(bursting.startColor.value, red);
    EXPECT_FLOAT_EQ(bursting.startSize.value, kSize);
    EXPECT_FLOAT_EQ(bursting.startSize.variance, 0.1f * kSize);
    EXPECT_FLOAT_EQ(bursting.endSize.value, 0.9f * kSize);
    EXPECT_EQ(bursting.endSize.variance, 0);
    EXPECT_FLOAT_EQ(bursting.life.value, 1.3f);
    EXPECT_EQ(bursting.gravity, (Vec2{0, -50}));
    EXPECT_FLOAT_EQ(bursting.speed.value, kSpeed);
    EXPECT_FLOAT_EQ(bursting.speed.variance, 1.25f * kSpeed);

    finish(Kit::showFirework(view, *view, red, {}, {}, {.showType = ShowType::Photo}));
    EXPECT_THAT(sounds.take(), IsEmpty());
}

// No one removes the emitters by hand. After 15 s the six confetti emitters, the meteor and the
// burst all have to be gone, or each celebration would leave nodes behind on its host.
TEST_F(KitTest, ConfettiAndFireworksClearThemselvesAway) {
    Kit::clearParticleAction(*view);
    EXPECT_EQ(view->getChildren().size(), 6U);
    start(Kit::showFirework(view, *view, {1, 0, 0, 1}, {200, 0}, {100, 500}), 2.05);
    EXPECT_EQ(view->getChildren().back()->getPosition(), (Vec2{100, 500}));
    wait(15);
    EXPECT_THAT(view->getChildren(), IsEmpty());
}

} // namespace
} // namespace ombrel
