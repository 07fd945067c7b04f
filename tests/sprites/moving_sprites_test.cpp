// The sprites that follow a finger or the clock: drag pieces, locks, reels, cut-ins, fingers and cards.
#include <algorithm>
#include <optional>

#include "engine/scene/draw_node.h"
#include "interaction/answer_manager.h"
#include "sprites/animate_layer.h"
#include "sprites/changing_sprite.h"
#include "sprites/drag_sprite.h"
#include "sprites/finger_sprite.h"
#include "sprites/flip_sprite.h"
#include "sprites/pattern_sprite.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using MovingSpritesTest = StageTest;

// Positions are fractions of a 600 by 900 view, so the entry's x of 0.5 and y of 0.2 put the piece
// at (300, 180).
TEST_F(MovingSpritesTest, DragPieceStaysWithinItsBordersAndInItsPlaceOnceSolved) {
    addPictures({"peg.png", "peg_in.png"});
    const Map entry{{"name", "peg.png"}, {"end_filename", "peg_in.png"}, {"x", 0.5f},
                    {"y", 0.2f},         {"border_left", 0.2f},          {"selected_distance", Map{{"y", 0.1f}}}};
    const auto peg = add(DragSprite::create(entry, {}, kView));
    // The call with true lifts the piece by its selected_distance: 0.1 of 900 is 90, which raises
    // y from 180 to 270. The touch has not moved from its start, so x stays at 300.
    peg->drag({10, 10}, {10, 10}, true);
    wait(0.2);
    EXPECT_THAT(peg->getPosition(), isAt(300, 270));
    // Later calls measure from the lifted place, not from the last position: the finger is (20,
    // 30) away from where it began, which gives (320, 300).
    peg->drag({30, 40}, {10, 10}, false);
    EXPECT_THAT(peg->getPosition(), isAt(320, 300));
    // A finger far outside leaves the piece at its limits. The left one is border_left, 0.2 of
    // 600, or 120. The entry sets no upper border, and the piece stops at the view's height of
    // 900.
    peg->drag({-999, 999}, {10, 10}, false);
    EXPECT_THAT(peg->getPosition(), isAt(120, 900));

    // With a solved answer the piece takes its end picture and stands at the view's centre, (300,
    // 450), instead of the entry's (300, 180). The drag must leave it there, and its default
    // position must agree with where it stands.
    const auto placed = DragSprite::create(entry, solved({}), kView);
    placed->drag({30, 40}, {10, 10}, false);
    EXPECT_TRUE(shows(*placed, "peg_in.png"));
    EXPECT_THAT(placed->getPosition(), isAt(300, 450));
    EXPECT_EQ(placed->getDefaultPosition(), placed->getPosition());
}

TEST_F(MovingSpritesTest, PatternLockJudgesAStroke) {
    const std::vector<Vec2> areas{{0.2f, 0.2f}, {0.5f, 0.2f}, {0.8f, 0.2f}};
    const Map record{{"answer", "012"}, {"answer_1", "02"}};
    // Each case lists the areas touched in turn, the record to judge by, the passcode that
    // results, the verdict, and how many sounds and shakes follow. Touching 0, 1, 0, 1, 2 yields
    // "012", because an area already in the stroke is not added again. Either "answer" or
    // "answer_1" may match. The right passcode "01" still fails while the flag in needFlagID is
    // unset. A stroke of one area fails without a complaint, even where the answer is "0".
    const struct {
        std::vector<int> visits;
        Map answer;
        std::string passcode;
        bool right;
        std::size_t complaints;
    } cases[] = {
        {{0, 1, 0, 1, 2}, record, "012", true, 0}, {{2, 0, 2}, record, "02", true, 0},
        {{0, 2, 1}, record, "021", false, 1},      {{0, 1}, {{"answer", "01"}, {"needFlagID", 3}}, "01", false, 1},
        {{0}, {{"answer", "0"}}, "0", false, 0},   {{1}, {}, "", false, 0},
    };
    const auto door = Node::create();
    door->setName("door");
    door->setPosition({100, 100});
    view->addChild(door);
    for (const auto& [visits, answer, passcode, right, complaints] : cases) {
        SCOPED_TRACE(passcode);
        // The passcode lives in a singleton, so what one case leaves behind would run on into the
        // next if it were not cleared here.
        AnswerManager::getInstance().resetPasscode(false);
        const auto lock = PatternSprite::create(*view);
        lock->setStartAreas(areas);
        lock->setStartAreaWidth(60);
        lock->setEndAreaWidth(40);
        // A stroke may begin at area 0 alone. Touches before that are dropped, which is why 2, 0,
        // 2 gives "02" and a lone touch of 1 gives an empty passcode.
        lock->setNeedStartIndexs({0});
        for (const int area : visits)
            lock->drag(kView.at(areas.at(area)) + Vec2{45, 45}, false);
        EXPECT_EQ(AnswerManager::getInstance().getPasscode(), passcode);

        // The optional keeps "not judged yet" apart from "judged wrong", which a plain bool
        // starting at false could not do.
        std::optional<bool> verdict;
        lock->end(false);
        lock->check(*view, answer, {{"incorrectPlaySE", "p.mp3"}, {"shakeSupName", "door"}}, false,
                    [&](bool result) { verdict = result; });
        // The three waits add up to 0.1, 0.25 and 0.5 seconds and separate three outcomes. A
        // stroke that fails quietly is judged by the first, a right one by the second, and one
        // with a complaint by the third, when the shaken picture is back in its place.
        wait(0.1);
        EXPECT_EQ(door->getPosition().x != 100, complaints > 0) << "the named picture shakes at a complaint";
        EXPECT_EQ(verdict.has_value(), !right && complaints == 0) << "a right stroke is judged after a pause";
        wait(0.15);
        EXPECT_EQ(verdict.has_value(), complaints == 0) << "judged before the shake is over";
        wait(0.25);
        EXPECT_THAT(door->getPosition(), isAt(100, 100));
        EXPECT_EQ(verdict, right);
        // A right stroke keeps its drawing and its passcode after the verdict, while a wrong one
        // loses both, so that the next stroke starts from nothing.
        EXPECT_EQ(lock->getChildren().empty(), !right);
        EXPECT_EQ(AnswerManager::getInstance().getPasscode().empty(), !right);
        EXPECT_EQ(sounds.take().size(), complaints);
    }
}

// A dot is twice as wide as a line, round the centre of the area that the stroke reaches.
TEST_F(MovingSpritesTest, PatternLockDotsItsAreasAtTwiceTheLinesWidth) {
    const Vec2 area{0.5f, 0.5f};
    const auto lock = PatternSprite::create(*view);
    lock->setStartAreas({area});
    lock->setStartAreaWidth(60);
    // With the anchor centred, an area 60 wide reaches 30 to each side of its point, so the touch
    // 20 away on both axes falls inside it.
    lock->setCenteringAnchor(true);
    lock->setLineWidth(5);
    lock->drag(kView.at(area) + Vec2{20, 20}, false);
    ASSERT_EQ(lock->getChildren().size(), 2u) << "the line that follows the finger, and the dot";
    const auto dot = std::dynamic_pointer_cast<DrawNode>(lock->getChildren().at(1));
    ASSERT_TRUE(dot);
    // The farthest vertex is measured from the area's centre, not from the touch. It should lie 10
    // away, twice the line width of 5. A dot drawn round the touch would reach well beyond that,
    // as the touch itself is about 28 from the centre.
    float reach = 0;
    for (const auto& vertex : dot->getTriangles())
        reach = std::max(reach, (vertex.position - kView.at(area)).length());
    EXPECT_NEAR(reach, 10, 0.5);
}

TEST_F(MovingSpritesTest, ReelStopsOnThePictureThatIsShownOrComing) {
    addNumberedPictures("reel_1", 3);
    // One picture takes two seconds here, a delay of 1 and then a cross-fade of 1. A stop at 0.5
    // falls in the first delay and keeps picture 0. At 1.2 the fade to picture 1 has begun, so the
    // reel settles on 1, as it does at 2.5 during the next delay. At 5.5 picture 2 is giving way
    // to 0, which shows the wrap at the end of the list.
    for (const auto& [seconds, index] : {std::pair{0.5, 0}, {1.2, 1}, {2.5, 1}, {3.5, 2}, {5.5, 0}, {7.5, 1}}) {
        const auto reel = add(ChangingSprite::create("reel", {{"indexs", List{0, 1, 2}}}, {}, 1));
        reel->setDelay(1);
        reel->setDuration(1);
        reel->startAnimate();
        wait(seconds);
        int calls = 0;
        reel->stopAnimate([&] { ++calls; });
        wait(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reel->getIndex(), index) << seconds;
        EXPECT_TRUE(shows(*reel, numberedPicture("reel_1", index)));
        EXPECT_EQ(reel->getOpacity(), 255);
    }
}

TEST_F(MovingSpritesTest, ReelCrossFadesThenSquashesAndChimesAsItStops) {
    addNumberedPictures("reel_1", 3);
    // With a deflection of 0.5 and a scale of 2, the reel first goes to 2.1 by 1.9, then to 1.9 by
    // 2.05, then back to 2 by 2, in steps of about 0.1 seconds. A deflection of 0 leaves the scale
    // alone but keeps the same fade.
    const struct {
        float deflection;
        /// The scale at moments after the stop, while the opacity comes back from where the cross-fade left it.
        std::vector<std::tuple<double, float, float, int>> samples;
    } cases[] = {
        {0.5f,
         {{0.0495, 2.05f, 1.95f, 181},
          {0.099, 2.1f, 1.9f, 195},
          {0.1485, 2, 1.975f, 210},
          {0.198, 1.9f, 2.05f, 225},
          {0.2475, 1.95f, 2.025f, 240},
          {0.297, 2, 2, 254}}},
        {0, {{0.0495, 2, 2, 181}, {0.1485, 2, 2, 210}, {0.297, 2, 2, 254}}},
    };
    for (const auto& [deflection, samples] : cases) {
        SCOPED_TRACE(deflection);
        const auto reel = add(ChangingSprite::create("reel", {{"indexs", List{0, 1, 2}}}, {}, 1));
        reel->setDelay(1);
        reel->setDuration(1);
        reel->setPlaySE("p.mp3");
        reel->setDeflection(deflection);
        reel->setScale(2);
        reel->startAnimate();
        // A frame of no length comes first, so that the timed frames after it count from the start
        // of the animation.
        frame(0);
        frame(1.35);
        // The next picture comes in faster than the shown one goes.
        const auto first = reel->getChildByName("reel_1_1.png");
        ASSERT_NE(first, nullptr);
        // After the delay of 1, the fade has run for 0.35 seconds. The shown picture has lost 35%
        // of 255 and stands at 166. The coming one is already at half, 128, which fits a fade-in
        // over 0.7 of the duration.
        EXPECT_NEAR(first->getOpacity(), 128, 1);
        EXPECT_NEAR(reel->getOpacity(), 166, 1);
        // Then the reel takes the picture over and stands still for its delay.
        frame(1.15);
        EXPECT_TRUE(shows(*reel, "reel_1_1.png"));
        EXPECT_EQ(reel->getOpacity(), 255);
        EXPECT_EQ(first->getOpacity(), 0);
        // The clock now stands at 3.35 seconds, 0.35 into the second fade, so the stop below
        // catches the reel at an opacity of 166 with picture 2 on its way in.
        frame(0.85);
        const auto coming = reel->getChildByName("reel_1_2.png");
        ASSERT_NE(coming, nullptr);
        EXPECT_NEAR(coming->getOpacity(), 128, 1);
        EXPECT_NEAR(reel->getOpacity(), 166, 1);
        EXPECT_THAT(sounds.take(), testing::IsEmpty());

        int calls = 0;
        reel->stopAnimate([&] { ++calls; });
        EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
        // The reel adopts the coming picture at the moment of the stop and hides the child that
        // carried it. Its own opacity then climbs from 166 to 255 in 0.3 seconds: a third of the
        // way, at 0.099, it has gained about 29 and reads 195.
        EXPECT_EQ(coming->getOpacity(), 0);
        EXPECT_TRUE(shows(*reel, "reel_1_2.png"));
        EXPECT_EQ(reel->getIndex(), 2);
        frame(0);
        double now = 0;
        for (const auto& [time, scaleX, scaleY, opacity] : samples) {
            frame(time - now);
            now = time;
            EXPECT_NEAR(reel->getScaleX(), scaleX, 1e-3) << time;
            EXPECT_NEAR(reel->getScaleY(), scaleY, 1e-3) << time;
            EXPECT_NEAR(reel->getOpacity(), opacity, 1) << time;
        }
        EXPECT_EQ(calls, 0);
        frame(0.01);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reel->getOpacity(), 255);

        // A reel that already stands still answers a second stop at once and without a sound, so a
        // caller that waits for the callback is not left hanging.
        reel->stopAnimate([&] { ++calls; });
        EXPECT_EQ(calls, 2);
        EXPECT_THAT(sounds.take(), testing::IsEmpty());
        reel->removeFromParent();
    }
}

TEST_F(MovingSpritesTest, ReelThatIsSolvedOrLockedNeverRuns) {
    addNumberedPictures("reel_1", 3);
    // An entry without "indexs" yields no reel at all, so callers must check what create returns.
    EXPECT_FALSE(ChangingSprite::create("reel", {}, {}, 1));
    const auto locked = ChangingSprite::create("reel", {{"indexs", List{0, 1}}, {"needFlagID", 40}}, {}, 1);
    // The reel's number is 1, so it reads the second character of "02" and shows picture 2,
    // although its own list holds just 0 and 1.
    const auto done = ChangingSprite::create("reel", {{"indexs", List{0, 1}}}, solved("02"), 1);
    for (const auto& reel : {locked, done}) {
        bool called = false;
        reel->startAnimate();
        // Neither reel runs, yet the callback must come before stopAnimate returns, because no
        // time passes between the call and the check.
        reel->stopAnimate([&] { called = true; });
        EXPECT_TRUE(called);
    }
    EXPECT_EQ(locked->getOpacity(), 0);
    EXPECT_TRUE(shows(*done, "reel_1_2.png"));

    // The flag is set before the reel is created. The running action is what tells this reel apart
    // from the two above, whose startAnimate had no effect.
    data.setEnableFlag(41);
    const auto unlocked = add(ChangingSprite::create("reel", {{"indexs", List{0, 1}}, {"needFlagID", 41}}, {}, 1));
    unlocked->startAnimate();
    EXPECT_EQ(unlocked->getOpacity(), 255);
    EXPECT_FALSE(unlocked->getDisabled());
    EXPECT_GT(unlocked->getNumberOfRunningActions(), 0U);
}

TEST_F(MovingSpritesTest, CutInTakesItsTimeAndAlwaysEnds) {
    addPictures({"a.png", "b.png"});
    const auto lid = Sprite::create();
    lid->setName("lid");
    view->addChild(lid);
    int touches = 0;
    // The listener counts a touch and claims it. The count must still be 0 after the taps below,
    // which shows that the layer on top keeps them from the view.
    view->addListener({.onTouchBegan = [&](const Touch&) { return ++touches > 0; }});

    const List twoSteps{List{"a.png"}, List{"b.png"}};
    // A step lasts for its fade and a hold of 1.2 seconds. Without a duration two steps take 3.0
    // seconds, or 1.5 each. With a duration of 0.5 they would take 3.4, but fading "lid" out
    // stretches the first step by 0.1, to 3.5. A picture that cannot be found and an empty step
    // still take their time.
    const struct {
        Map record;
        double seconds;
        std::size_t soundCount;
    } cases[] = {
        {{{"images", twoSteps}, {"ses", List{"p.mp3", "", "p.mp3"}}}, 3.0, 2},
        {{{"images", twoSteps}, {"duration", 0.5f}, {"images_remove", List{List{"lid"}}}, {"ses", List{"p.mp3"}}},
         3.5,
         1},
        {{{"images", List{List{"missing.png"}, List{}}}}, 3.0, 0},
    };
    for (const auto& [record, seconds, soundCount] : cases) {
        int calls = 0;
        const auto layer = add(AnimateLayer::create(record, {kView.center(), kView}, view, [&] { ++calls; }));
        tap(*view);
        // The two checks stand 0.15 seconds before the expected end and 0.1 after it, so a cut-in
        // that ends early fails as surely as one that ends late. By the second check the layer has
        // also removed itself.
        wait(seconds - 0.15);
        EXPECT_EQ(calls, 0);
        wait(0.25);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(layer->getParent());
        EXPECT_EQ(sounds.take().size(), soundCount);
    }
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(lid->getOpacity(), 0);

    bool ended = false;
    // With no steps, no area and no view, the layer must still report its end, or whatever waits
    // for the cut-in would stall.
    add(AnimateLayer::create({}, {}, nullptr, [&] { ended = true; }));
    wait(0.1);
    EXPECT_TRUE(ended);
}

TEST_F(MovingSpritesTest, CutInLaysAGreyBackUnderItsFirstStepAndFadesEachStepOutMoreSlowly) {
    addPictures({"a.png", "b.png"});
    const auto lid = Sprite::create();
    lid->setName("lid");
    view->addChild(lid);
    // The first pair is the centre of the area and the second its size, as the checks of position
    // and content size below confirm.
    const Rect area{{250, 400}, {150, 500}};
    const Map twoSteps{{"images", List{List{"a.png"}, List{"b.png"}}}, {"duration", 0.5f}};
    Map grey = twoSteps;
    grey.set("whiteBack", true);
    // This record names "lid" for removal, yet the lid is still at 255 further down: with
    // fullScreen set, images_remove has no effect.
    Map full = twoSteps;
    full.set("fullScreen", true);
    full.set("images_remove", List{List{"lid"}, List{}});
    const struct {
        Map record;
        bool backdrop;
        /// The first step's picture while the second fades in, and once that has been shown a while.
        int firstWhileSecondComes;
        bool firstStays;
    } cases[] = {{grey, true, 128, false}, {full, false, 255, true}};
    for (const auto& [record, backdrop, firstWhileSecondComes, firstStays] : cases) {
        SCOPED_TRACE(backdrop);
        int calls = 0;
        const auto layer = add(AnimateLayer::create(record, area, view, [&] { ++calls; }));
        // The layer's children are searched by the picture they show, and a null result means that
        // the step has not begun or its picture has gone.
        const auto picture = [&](const std::string& name) -> const Sprite* {
            for (const auto& child : layer->getChildren())
                if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && shows(*sprite, name))
                    return sprite;
            return nullptr;
        };
        // The backdrop is known by its colour, a light grey of 240, since it shows no picture to
        // search for.
        const auto backdrops = [&] {
            std::vector<const Node*> found;
            for (const auto& child : layer->getChildren())
                if (child->getColor() == Color3{240, 240, 240})
                    found.push_back(child.get());
            return found;
        };
        // A step that the one before starts begins on the next frame; the fades within a step are exact.
        frame(0);
        wait(0.25);
        ASSERT_NE(picture("a.png"), nullptr);
        EXPECT_NEAR(picture("a.png")->getOpacity(), 128, 1);
        EXPECT_THAT(picture("a.png")->getPosition(), isAt(250, 400));
        EXPECT_FLOAT_EQ(picture("a.png")->getScale(), 0.5f) << "as wide as the area";
        ASSERT_EQ(backdrops().size(), backdrop ? 1U : 0U);
        if (backdrop) {
            EXPECT_NEAR(backdrops()[0]->getOpacity(), 128, 1);
            EXPECT_THAT(backdrops()[0]->getPosition(), isAt(250, 400));
            EXPECT_EQ(backdrops()[0]->getContentSize(), area.size);
        }
        // The second step is due at 1.7 seconds, the fade of 0.5 and the hold of 1.2. The checks
        // at 1.65 and 1.75 lie on either side of it.
        wait(1.4);
        EXPECT_EQ(picture("b.png"), nullptr);
        wait(0.1);
        ASSERT_NE(picture("b.png"), nullptr);
        wait(0.25);
        // At 2.0 seconds the second step is 0.3 old. Its picture has covered 0.3 of 0.5 and reads
        // 153, with some slack for the frame on which it began. The first picture leaves over 0.6
        // seconds and is at half, 128, unless fullScreen keeps it.
        EXPECT_NEAR(picture("a.png")->getOpacity(), firstWhileSecondComes, 1);
        EXPECT_NEAR(picture("b.png")->getOpacity(), 153, 10);
        wait(0.35);
        EXPECT_EQ(picture("a.png") != nullptr, firstStays);
        if (firstStays) {
            EXPECT_EQ(picture("a.png")->getOpacity(), 255);
        }
        EXPECT_EQ(backdrops().size(), backdrop ? 1U : 0U);
        if (backdrop) {
            EXPECT_EQ(backdrops()[0]->getOpacity(), 255);
        }
        EXPECT_EQ(lid->getOpacity(), 255);
        wait(1);
        EXPECT_EQ(calls, 0);
        wait(0.15);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(MovingSpritesTest, CutInFadesOutTheViewsPicturesMoreSlowlyAndWaitsForThem) {
    addPictures({"a.png", "b.png"});
    const auto lid = Sprite::create();
    lid->setName("lid");
    view->addChild(lid);
    const Map record{{"images", List{List{"a.png"}, List{"b.png"}}},
                     {"images_remove", List{List{"lid"}, List{}}},
                     {"duration", 0.5f}};
    const auto layer = add(AnimateLayer::create(record, {kView.center(), kView}, view, {}));
    frame(0);
    // The lid's fade takes 0.6 seconds, 1.2 times the duration of 0.5. It is at half after 0.3,
    // and after 0.5 a sixth of 255 is left, about 43.
    wait(0.3);
    EXPECT_NEAR(lid->getOpacity(), 128, 1);
    wait(0.2);
    EXPECT_NEAR(lid->getOpacity(), 43, 1);
    // The next step waits for the slower fade: 0.6 s and the hold of 1.2 s.
    wait(1.25);
    EXPECT_EQ(layer->getChildren().size(), 1U);
    wait(0.1);
    EXPECT_EQ(layer->getChildren().size(), 2U);
    EXPECT_EQ(lid->getOpacity(), 0);
}

TEST_F(MovingSpritesTest, FingerBobsTowardsItsTargetAndBack) {
    addPictures({"hand.png"});
    // A tenth of the width of the finger's turned box: (300 + 450) x cos 45 / 10.
    constexpr float kBob = 53.033f;
    using X = FingerDirectionX;
    using Y = FingerDirectionY;
    // The signs give the direction of the bob on each axis. Left to itself, a finger for x 0.2
    // moves right and one for x 0.3 moves left, while y 0.5 sends it up and y 0.8 down. The last
    // three cases name a direction that overrules what the target would have chosen.
    const struct {
        Vec2 target;
        X x;
        Y y;
        Vec2 signs;
        float rotation;
    } cases[] = {
        {{0.2f, 0.5f}, X::Auto, Y::Auto, {1, 1}, 135},    {{0.3f, 0.8f}, X::Auto, Y::Auto, {-1, -1}, -45},
        {{0.2f, 0.8f}, X::Auto, Y::Auto, {1, -1}, 225},   {{0.3f, 0.5f}, X::Auto, Y::Auto, {-1, 1}, 45},
        {{0.3f, 0.8f}, X::Right, Y::Above, {1, 1}, 135},  {{0.2f, 0.5f}, X::Left, Y::Below, {-1, -1}, -45},
        {{0.2f, 0.5f}, X::Right, Y::Below, {1, -1}, 225},
    };
    for (const auto& [target, x, y, signs, rotation] : cases) {
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y << " " << static_cast<int>(x) << ":"
                                        << static_cast<int>(y));
        const auto finger = add(FingerSprite::create("hand.png", target, x, y));
        EXPECT_EQ(finger->getRotation(), rotation);
        // The finger is moved after it is created, because the bob has to start from wherever the
        // finger stands and not from its target.
        finger->setPosition({100, 100});
        finger->pointAnimate();
        EXPECT_EQ(finger->getOpacity(), 0);
        frame(0);
        double now = 0;
        // A bob takes half a second out and half a second back. Halfway out the share is 0.5 to
        // the power 1.5, or 0.35355, and halfway back it is 1 - 0.5^(1/1.5), or 0.37004. At 1.25
        // the second bob repeats the first value, but the opacity stays at 255, so the fade-in
        // belongs to the first bob alone.
        for (const auto& [time, share, opacity] :
             {std::tuple{0.25, 0.35355f, 128}, {0.5, 1.0f, 255}, {0.75, 0.37004f, 255}, {1.25, 0.35355f, 255}}) {
            frame(time - now);
            now = time;
            const Vec2 expected = Vec2{100, 100} + signs * (kBob * share);
            EXPECT_THAT(finger->getPosition(), isAt(expected.x, expected.y)) << time;
            EXPECT_NEAR(finger->getOpacity(), opacity, 1) << time;
        }
        finger->removeFromParent();
    }
}

TEST_F(MovingSpritesTest, FingerPointsInwardsAndTracesItsPath) {
    addPictures({"hand.png"});
    for (const auto& [target, rotation] :
         {std::pair{Vec2{0.2f, 0.5f}, 135}, {{0.2f, 0.8f}, 225}, {{0.3f, 0.5f}, 45}, {{0.3f, 0.8f}, -45}})
        EXPECT_EQ(FingerSprite::create("hand.png", target)->getRotation(), rotation);

    const auto finger = add(FingerSprite::create("hand.png", {}));
    // The path moves the finger by its distance from the first point, not to the points
    // themselves. From (0.2, 0.5) to (0.5, 0.2) is 0.3 of 600 to the right and 0.3 of 900 down,
    // hence (180, -270). By 3.7 seconds the next round has put the finger back at its start.
    finger->dragAnimate(std::vector<Vec2>{{0.2f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.2f}}, *view);
    wait(2.7);
    EXPECT_THAT(finger->getPosition(), isAt(180, -270));
    wait(1);
    EXPECT_THAT(finger->getPosition(), isAt(0, 0));
}

TEST_F(MovingSpritesTest, FingerFadesInTracesEachLegInASecondFadesOutAndRests) {
    addPictures({"hand.png"});
    const auto finger = add(FingerSprite::create("hand.png", {}));
    // The same path is given here as a list of maps, the other form that dragAnimate takes.
    finger->dragAnimate(
        List{Map{{"x", 0.2f}, {"y", 0.5f}}, Map{{"x", 0.5f}, {"y", 0.5f}}, Map{{"x", 0.5f}, {"y", 0.2f}}}, *view);
    frame(0);
    double now = 0;
    // A round lasts 3.5 seconds: 0.5 to fade in, 1 for each of two legs, 0.5 to fade out and 0.5
    // of rest. At 3.55 the next round is 0.05 old, so the finger is back at its start with a tenth
    // of its opacity, about 26.
    for (const auto& [time, position, opacity] : {std::tuple{0.25, Vec2{0, 0}, 128},
                                                  {1, {90, 0}, 255},
                                                  {2, {180, -135}, 255},
                                                  {2.75, {180, -270}, 128},
                                                  {3.25, {180, -270}, 0},
                                                  {3.55, {0, 0}, 26}}) {
        frame(time - now);
        now = time;
        EXPECT_THAT(finger->getPosition(), isAt(position.x, position.y)) << time;
        EXPECT_NEAR(finger->getOpacity(), opacity, 1) << time;
    }
}

TEST_F(MovingSpritesTest, CardRemembersTheSideThatItWasTurnedTo) {
    addNumberedPictures("card", 2);
    const auto opacities = [](const Node& card) {
        return std::vector<int>{card.getChildByName("card_0")->getOpacity(),
                                card.getChildByName("card_1")->getOpacity()};
    };
    const auto card = add(FlipSprite::create("card", {0.5f, 0.5f}, *view));
    // The new side is stored before a single frame of the turn has played, so a card rebuilt in
    // the middle of it already comes up on that side.
    card->runAction(card->getFlipAction(0.6f));
    EXPECT_EQ(stored("flip_card"), "1");
    // The sides change places between 0.2 and 0.4 seconds, around the middle of the 0.6, with no
    // moment checked at which both are visible.
    wait(0.2);
    EXPECT_THAT(opacities(*card), ElementsAre(255, 0));
    wait(0.2);
    EXPECT_THAT(opacities(*card), ElementsAre(0, 255));
    EXPECT_THAT(opacities(*FlipSprite::create("card", {0.5f, 0.5f}, *view)), ElementsAre(0, 255));
}

} // namespace
} // namespace ombrel
