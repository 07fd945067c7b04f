// The builders of the action kit.
#include <functional>

#include "actions/stage_test.h"
#include "core/touch_blocker.h"
#include "engine/scene/frame_animation.h"
#include "engine/scene/grid_node.h"
#include "interaction/answer_manager.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using KitTest = StageTest;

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

TEST_F(KitTest, PreviewsAndPhotosAreSilent) {
    using enum ShowType;
    for (const auto showType : {Play, AnswerPreview, Answer, Photo, HintPreview, Hint}) {
        finish(Kit::createSoundAction("pop.mp3", showType));
        EXPECT_EQ(sounds.take().size(), showType == Play || showType == Answer || showType == Hint ? 1U : 0U);
    }
}

TEST_F(KitTest, MotionsTakeTheirTimeAndEndWhereTheyShould) {
    struct Pose {
        Vec2 position{200, 300};
        float scale = 2;
        float rotation = 0;
        int opacity = 255;
    };
    using P = const NodePtr&;
    const struct {
        const char* name;
        double seconds;
        std::function<ActionPtr(P)> build;
        Pose end;
    } cases[] = {
        {"bounce", 0.75, [](P p) { return Kit::createBounceAction(p, 0.3f); }, {}},
        {"grow", 1, [](P p) { return Kit::createBounceActionToTargetScale(p, 1, 0.1f, 3, 2, 0); }, {.scale = 3}},
        {"hop",
         1.18,
         [&](P p) {
             return Kit::bounceJumpAction(p, {0.25f, 0}, *view, "", 2);
         },
         {.position = {100, 0}}},
        {"leap",
         1.35,
         [](P p) {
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
             return Kit::swimAction(p, 2, 4, false, {100, 0}, {0, 10});
         },
         {.position = {300, 300}}},
        {"float",
         2,
         [](P p) {
             return Kit::swimAction(p, 2, 0, true, {7, 8}, {0, 10});
         },
         {.position = {7, 8}}},
        {"path",
         2,
         [&](P p) {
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
        picture->setScale(Pose().scale);
        const auto action = build(picture);
        EXPECT_NEAR(action->getDuration(), seconds, 1e-4);
        start(action);
        wait(seconds + kFrameTime);
        EXPECT_LT((picture->getPosition() - end.position).length(), 0.01f);
        EXPECT_NEAR(picture->getScaleX(), end.scale, 1e-4);
        EXPECT_NEAR(picture->getScaleY(), end.scale, 1e-4);
        EXPECT_NEAR(picture->getRotation(), end.rotation, 1e-3);
        EXPECT_EQ(picture->getOpacity(), end.opacity);

        finish(build(nullptr));
        EXPECT_EQ(view->getNumberOfRunningActions(), 0U);
        EXPECT_EQ(view->getPosition(), Vec2()) << "the steps of a missing picture must not fall on their runner";
    }
}

TEST_F(KitTest, RecipesPlayToTheirEndWithAndWithoutPictures) {
    const VariantMap flame{{"name", "fire.plist"}};
    install({.backs = {{"5", VariantMap{{"particles", VariantList{flame, flame}}}}}});
    const struct {
        std::function<ActionPtr()> build;
        double seconds;
        Names sounds;
        Names shown;
        Names gone;
    } cases[] = {
        {[&] { return Kit::keyAction(*view, 1); },
         2.5,
         {"p.mp3", "kacha.mp3", "key_0.mp3"},
         {"sup_1_key_1.png"},
         {"sup_1_key_0.png"}},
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
        {[&] { return Kit::shotCameraAction(*view); }, 0.4, {"camera.mp3"}, {}, {}},
        {[&] { return Kit::showFirework(view, *view, {}, {}, {}, {.rise = false}); }, 2.1, {"hanabi_don.mp3"}, {}, {}},
    };
    for (const auto& [build, seconds, expected, shown, gone] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tie(expected, shown, gone)));
        finish(build());
        EXPECT_EQ(view->getNumberOfRunningActions(), 0U);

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

TEST_F(KitTest, ASwapKeepsTheOldPictureUntilTheNewOneIsShown) {
    place({"old.png"});
    place({"new.png"}, kHidden);
    start(Kit::createFadeinChangeAction(0.4f, share(child("old.png")), share(child("new.png"))), 0.39);
    EXPECT_EQ(child("old.png").getOpacity(), 255);
    frame(0.02);
    EXPECT_EQ(child("old.png").getOpacity(), 0);
    EXPECT_EQ(child("new.png").getOpacity(), 255);
}

TEST_F(KitTest, ACardsBackStaysUnseenWhileItsFrontTurns) {
    provide({"front.png", "back.png"});
    start(Kit::flipCardAction(*view, "front.png", "back.png", {}, 1), 0.45);
    EXPECT_EQ(child("front.png").getOpacity(), 255);
    EXPECT_EQ(child("back.png").getOpacity(), 0);
}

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
    EXPECT_EQ(sounds.take(), Names(5, "snoring.mp3"));
    EXPECT_NEAR(view->getChildren().at(1)->getPosition().x, 385, 0.01) << "the finger is back at its start";
}

TEST_F(KitTest, APictureThatIsThereAlreadyIsUsedAsItIsAndCanMoveHouse) {
    place({"cup.png", "tray.png"});
    const auto cup = Kit::getCreateSpriteToCenter("cup.png", *view, kHidden);
    EXPECT_EQ(cup.get(), &child("cup.png"));
    EXPECT_EQ(cup->getOpacity(), 255);

    EXPECT_EQ(Kit::reseat("cup.png", *view, child("tray.png")), cup);
    EXPECT_EQ(cup->getParent(), &child("tray.png"));
    EXPECT_EQ(Kit::reseat("cup.png", *view, child("tray.png")), nullptr);
}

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

TEST_F(KitTest, EachBlackOutLiftsItsOwnCover) {
    const auto first = Kit::moveBlackAction(*view, "blackName", {.in = 0.1f});
    finish(act::sequence({first, Kit::darkeningActionWithBlackingAction(*view, {.in = 1, .out = 1}, nullptr)}));
    EXPECT_EQ(view->getChildren().at(0)->getOpacity(), 255);
    EXPECT_EQ(view->getChildren().at(1)->getOpacity(), 0);
}

TEST_F(KitTest, InputIsShutOnlyWhileItsStepPlays) {
    start(Kit::inputAction(*view, 201, Kit::kNoCloud, 0, ShowType::Play), 1.25);
    EXPECT_EQ(data.getTemporaryFlag("inputable").asString(), "0");
    frame(0.1);
    EXPECT_EQ(data.getTemporaryFlag("inputable").asString(), "1");
}

TEST_F(KitTest, TheDriverTakesScrewsAwayOrLeavesHoles) {
    place({"sup_1_screw_0.png", "sup_1_screw_1.png"});
    provide({"sup_1_driver.png", "sup_1_hole_1.png"});
    const std::vector<Vec2> points{{0.25f, 0.5f}, {0.75f, 0.5f}};
    const auto withHoles = Kit::driverAction(1, points, *view, {.withHoles = true});
    EXPECT_EQ(child("sup_1_driver.png").getPosition(), kView.at(points[0]));
    finish(withHoles);
    EXPECT_EQ(child("sup_1_hole_1.png").getOpacity(), 255);
    EXPECT_EQ(child("sup_1_screw_1.png").getOpacity(), 255);

    finish(Kit::driverAction(1, points, *view));
    EXPECT_EQ(view->getChildByName("sup_1_screw_0.png"), nullptr);
    EXPECT_EQ(view->getChildByName("sup_1_screw_1.png"), nullptr);
}

TEST_F(KitTest, OnlyTheLastItemOfASetShowsTheHint) {
    const SetItem item{.key = "gem", .hintSound = "shine.mp3", .flagIDs = {1, 2, 3}, .pendingFlag = 9};
    for (const float flag : {1.0f, 2.0f, 3.0f}) {
        data.setEnableFlag(flag);
        finish(Kit::setMutiItemAfterShowHintAction(*view, item));
        EXPECT_EQ(sounds.take().size(), flag == 2 ? 1U : 0U);
    }
    EXPECT_THAT(AnswerManager::getInstance().queuedFlagIDs, ElementsAre(9));
}

TEST_F(KitTest, PuttingAnItemChimesAndReports) {
    finish(Kit::putAction(*view, "missing.png", "kon.mp3", 0.5f, {}));
    finish(Kit::putAction(*view, "missing.png", "kon.mp3", 0.5f, report()));
    Kit::runSetItemAction(*view, nullptr, report());
    waitForReport();
    EXPECT_THAT(sounds.take(), ElementsAre("kon.mp3", "kon.mp3", "pinpon.mp3", "p.mp3", "pinpon.mp3"));
    EXPECT_THAT(reports, ElementsAre(true, true));
}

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

TEST_F(KitTest, ARunLoopsForAboutItsTotalAndItsPatternIsPlainText) {
    provide({"run%n_1%s.png", "run%n_4%s.png"});
    const auto animation = Kit::createRunAnimation("run%n_%d%s.png", 1, 4, 2);
    EXPECT_EQ(animation.loops, 5U);
    EXPECT_THAT(animation.frames, ElementsAre(testing::NotNull(), nullptr, nullptr, testing::NotNull()));
    EXPECT_EQ(Kit::createRunAnimation("%d.png", 4, 1, 2).loops, 0U);
}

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
        EXPECT_EQ(grid->getNumberOfRunningActions(), 1U);
    }
}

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
