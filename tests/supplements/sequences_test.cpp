// What plays out under the touch blocker: input steps and found differences.
#include <optional>
#include <tuple>

#include "core/touch_blocker.h"
#include "interaction/answer_manager.h"
#include "supplements/supplements_manager.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Plays steps and found differences on the view and checks them at chosen moments of virtual time.
// A test starts a sequence with note() as its callback, waits, and then reads opacities, sounds,
// the blocker and result. The timing matters: most checks sit just before or just after the moment
// at which something has to change.
class SequencesTest : public StageTest {
protected:
    static bool isBlocked() { return scene().getChildByName(kTouchBlockerName) != nullptr; }
    // The named picture has to be on the view already, since the child is used without a check.
    int opacityOf(const std::string& name) const { return view->getChildByName(name)->getOpacity(); }

    // Clears result first, so that an earlier sequence cannot answer for the next one; an empty
    // result means that the callback has not come yet. The callback also demands that the blocker
    // is gone by the time it runs, because whoever is told of the end may act at once.
    CompletionCallback note() {
        result.reset();
        return [this](bool value) {
            EXPECT_FALSE(isBlocked());
            result = value;
        };
    }

    // Registers difference 1 on back 1: flag 100 opens the mini game and flag 101 marks the
    // difference as found. The map has to be loaded again after each install, or the manager would
    // go on with the earlier records.
    void installDifference(const Map& pictures) {
        install({.minigame = {{"startFlagID", 100},
                              {"mystery", Map{{"1", Map{{"enFlagID", 101}, {"supplements", Map{{"1", pictures}}}}}}}}});
        data.loadMysteryMap();
    }

    SupplementsManager& manager = SupplementsManager::getInstance();
    std::optional<bool> result;
};

TEST_F(SequencesTest, FlashInvertsItsPicturesForAMoment) {
    addPictures({"sup_7_0.png", "glow"});
    // The entry has no name, so the step's own picture is sought as sup_7_0.png, built from id 7
    // and step 0.
    const Map section{{"sprites", List{Map{{"flashName", "glow"}}}}, {"duration", 0.5f}, {"playSE", "p.mp3"}};
    manager.addSupplementToCenter(*view, "sup_7_0.png", false, true);
    manager.animateSupplement(*view, SupAnimateType::Flash, 7, 0, section, note());
    wait(0.4);
    EXPECT_TRUE(isBlocked());
    // A flash swaps the two: at 0.4 of 0.5 seconds the picture is hidden and its second shows, and
    // at 0.6 both are back.
    EXPECT_EQ(std::pair(opacityOf("sup_7_0.png"), opacityOf("glow")), std::pair(0, 255));
    wait(0.2);
    EXPECT_EQ(std::pair(opacityOf("sup_7_0.png"), opacityOf("glow")), std::pair(255, 0));
    EXPECT_EQ(result, true);
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
}

// The step's picture fades out as its second fades in, with the step's sound; a step whose picture is not on the view
// keeps its sound and its second picture.
TEST_F(SequencesTest, FadeHandsOverFromTheStepsPictureToItsSecondWithItsSound) {
    addPictures({"lid", "open"});
    const Map section{
        {"sprites", List{Map{{"name", "lid"}, {"flashName", "open"}}}}, {"duration", 0.5f}, {"playSE", "p.mp3"}};
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not on the view");
        if (shown)
            manager.addSupplementToCenter(*view, "lid", false, true);
        manager.animateSupplement(*view, SupAnimateType::Fade, 7, 0, section, note());
        // Read before time moves on, so this is the state in which the step creates the picture.
        EXPECT_EQ(opacityOf("open"), 0) << "the second picture comes from nothing";
        wait(0.3);
        EXPECT_TRUE(isBlocked());
        if (shown) {
            // Loose bounds, since 0.3 of 0.5 seconds is in the middle of the fade; they show that
            // both pictures are on their way and do not jump.
            EXPECT_LT(opacityOf("lid"), 200);
        }
        EXPECT_GT(opacityOf("open"), 50);
        wait(0.3);
        EXPECT_EQ(result, true);
        if (shown) {
            EXPECT_EQ(opacityOf("lid"), 0);
        }
        EXPECT_EQ(opacityOf("open"), 255);
        EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
        // Empties the view, so that the second pass really starts without "lid".
        view->removeAllChildren();
    }
}

// A flash holds for its duration, and for a tenth of a second when that is shorter.
TEST_F(SequencesTest, FlashHoldsAtLeastATenthOfASecond) {
    addPictures({"lamp"});
    manager.addSupplementToCenter(*view, "lamp", false, true);
    // Pairs of the duration in the record and the time that the flash must hold.
    for (const auto& [duration, hold] : {std::pair(0.0f, 0.1f), {0.05f, 0.1f}, {0.5f, 0.5f}}) {
        SCOPED_TRACE(duration);
        // The map of names wins over the list of entries.
        const Map section{{"animateSupplements", Map{{"0", "lamp"}}},
                          {"sprites", List{Map{{"name", "other"}}}},
                          {"duration", duration}};
        manager.animateSupplement(*view, SupAnimateType::Flash, 7, 0, section, note());
        // The checks lie 0.04 seconds before and after the expected end. For 0.05 they come at
        // 0.06 and 0.14, so a flash that held for its bare duration would already be over at the
        // first.
        wait(hold - 0.04f);
        EXPECT_EQ(opacityOf("lamp"), 0);
        wait(0.08);
        EXPECT_EQ(opacityOf("lamp"), 255);
        EXPECT_EQ(result, true);
    }
}

// Replays of a step in a preview or a photo are silent; in play, an answer or a hint the step is heard.
TEST_F(SequencesTest, StepsAreHeardInPlayAnswersAndHintsAlone) {
    addPictures({"lamp", "wheel"});
    manager.addSupplementToCenter(*view, "wheel", false, true);
    // One section serves the three kinds: flash and fade read the map of names, the turn reads
    // "supplement".
    const Map section{{"animateSupplements", Map{{"0", "lamp"}}},
                      {"supplement", Map{{"name", "wheel"}, {"angles", List{30}}}},
                      {"playSE", "p.mp3"}};
    for (const auto type : {SupAnimateType::Flash, SupAnimateType::Fade, SupAnimateType::Rotate}) {
        for (const auto& [showType, heard] : {std::pair(ShowType::Play, true),
                                              {ShowType::AnswerPreview, false},
                                              {ShowType::Answer, true},
                                              {ShowType::Photo, false},
                                              {ShowType::HintPreview, false},
                                              {ShowType::Hint, true}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << static_cast<int>(showType));
            // Runs the bare action on the view without animateSupplement, so there is neither a
            // blocker nor a callback here.
            view->runAction(manager.getAnimateBySupAnimateType(*view, type, showType, 7, 0, section));
            // Covers both ways of a turn at the shortest swing, 0.2 seconds, before the sounds are
            // taken; a late one would be counted in the next round.
            wait(0.3);
            EXPECT_EQ(sounds.take().size(), heard ? 1u : 0u);
        }
    }
}

// A turning step swings its picture by the step's angle and back, each way over the duration, or a tenth of a second.
TEST_F(SequencesTest, RotateSwingsItsPictureByTheStepsAngleAndBack) {
    addPictures({"wheel"});
    manager.addSupplementToCenter(*view, "wheel", false, true);
    const Node& wheel = *view->getChildByName("wheel");
    for (const float duration : {0.5f, 0.0f}) {
        SCOPED_TRACE(duration);
        const float swing = duration > 0 ? duration : 0.1f;
        // The step is an index into the angles, so step 1 turns the wheel to 30.
        const Map section{{"supplement", Map{{"name", "wheel"}, {"angles", List{0, 30}}}},
                          {"duration", duration},
                          {"playSE", "p.mp3"}};
        manager.animateSupplement(*view, SupAnimateType::Rotate, 7, 1, section, note());
        // One frame past the turning point, where the wheel may have started back; hence the
        // tolerance of one degree. The way back must then end at exactly 0.
        wait(swing + VirtualDevice::kFrameTime);
        EXPECT_NEAR(wheel.getRotation(), 30, 1);
        EXPECT_TRUE(isBlocked());
        wait(swing);
        EXPECT_EQ(wheel.getRotation(), 0);
        EXPECT_EQ(result, true);
        EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
    }
}

TEST_F(SequencesTest, EveryStepReportsAndUnblocksEvenWhenItsViewGoes) {
    // Step 0 names a picture that does not exist, and step 1 waits for flag 5, which is not set.
    const Map listed{{"sprites", List{Map{{"flashName", "missing"}}, Map{{"needFlagID", 5}}}}};
    const Map handle{{"supplement", Map{{"name", "missing"}, {"angles", List{30}}}}};
    // The last column tells whether the step counts as run. A missing picture does not stop it,
    // and neither does a section without a list, even at step 3. An unmet flag, a step below 0 and
    // one past the end of the list or of the angles do, and the callback then gets false.
    const std::tuple<SupAnimateType, Map, int, bool> cases[] = {
        {SupAnimateType::Flash, listed, 0, true},   {SupAnimateType::Fade, listed, 0, true},
        {SupAnimateType::Flash, listed, 1, false},  {SupAnimateType::Fade, listed, 2, false},
        {SupAnimateType::Flash, listed, -1, false}, {SupAnimateType::Flash, {}, 3, true},
        {SupAnimateType::Rotate, handle, 0, true},  {SupAnimateType::Rotate, handle, 1, false},
    };
    for (int row = 0; const auto& [type, section, step, runs] : cases) {
        manager.animateSupplement(*view, type, 7, step, section, note());
        wait(0.5);
        EXPECT_EQ(result, runs) << "row " << row++;
    }

    addPictures({"sup_7_0.png"});
    manager.animateSupplement(*view, SupAnimateType::Flash, 7, 0, listed, note());
    // The view leaves the scene and the fixture lets go of it in the middle of the flash. The
    // callback must still come, with true, and the blocker must be gone, or the player would be
    // locked out of touches.
    view->removeFromParent();
    view.reset();
    wait(0.5);
    EXPECT_EQ(result, true);
}

TEST_F(SequencesTest, DifferenceIsFoundOnceAndMarkedFromThenOn) {
    addPictures({"vase", "glint", "ring"});
    // The three pictures are the difference itself, the flash shown when it is tapped, and the
    // mark that stays on a found one.
    installDifference({{"name", "vase"},
                       {"flashName", "glint"},
                       {"correctName", "ring"},
                       {"zOrder", 3.7f},
                       {"zOrderCorrect", 5},
                       {"opacity", 200}});
    manager.addMysterySup(*view, false, 1, ShowType::Play);
    EXPECT_TRUE(view->getChildren().empty()) << "not before the mini game";
    data.setEnableFlag(100);
    manager.addMysterySup(*view, false, 1, ShowType::Play);
    EXPECT_EQ(opacityOf("vase"), 200);

    auto& answers = AnswerManager::getInstance();
    // Flag 101 is still unset, so this is the first find: it has the sound, runs for between 1.2
    // and 1.4 seconds and reports false.
    manager.correctAction(*view, false, 1, note());
    EXPECT_EQ(opacityOf("glint"), 0) << "the flash that it makes comes from nothing";
    EXPECT_THAT(sounds.take(), ElementsAre("pinpon.mp3"));
    wait(0.2);
    EXPECT_LT(opacityOf("vase"), 40) << "the difference blinks, all but gone in a fifth of a second";
    EXPECT_GT(opacityOf("glint"), 220) << "and its flash shows, in full within a fifth of a second";
    wait(1.0);
    EXPECT_TRUE(isBlocked());
    wait(0.2);
    EXPECT_EQ(result, false);
    // The flash made for this find is removed again, and the mark takes its place.
    EXPECT_THAT(childNames(*view), ElementsAre("vase", "ring"));
    // An order of 3.7 is cut to 3, not rounded to 4.
    EXPECT_EQ(view->getChildByName("vase")->getLocalZOrder(), 3);
    EXPECT_EQ(view->getChildByName("ring")->getLocalZOrder(), 5);
    // The mark is scaled to the full width of the view.
    EXPECT_NEAR(view->getChildByName("ring")->getBoundingBox().size.width, view->getContentSize().width, 0.01);
    EXPECT_TRUE(answers.getFoundMystery());
    // The find is noted in the answer manager, but its flag is left for others to set;
    // correctAction does not set it itself.
    EXPECT_FALSE(data.getEnableFlagWithFlagID(101));

    data.setEnableFlag(101);
    // With the flag set, the same tap is a repeat: it is silent, ends within 1.1 seconds and
    // reports true.
    manager.correctAction(*view, false, 1, note());
    wait(1.1);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(sounds.take().empty());
    // After both taps the flag is queued a single time.
    EXPECT_THAT(answers.queuedFlagIDs, ElementsAre(101));

    view->removeAllChildren();
    // A found difference is drawn together with its mark straight away: "vase" and "ring".
    manager.addMysterySup(*view, false, 1, ShowType::Play);
    EXPECT_EQ(view->getChildren().size(), 2u);
}

TEST_F(SequencesTest, DifferenceWithAMissingPictureIsDrawnNoFurther) {
    addPictures({"vase", "ring"});
    // "lost" has no picture. Drawing stops there, so the second "vase" is not reached, although
    // flag 101 would also call for the mark.
    installDifference({{"names", List{"vase", "lost", "vase"}}, {"correctName", "ring"}});
    data.setEnableFlag(100);
    data.setEnableFlag(101);
    manager.addMysterySup(*view, false, 1, ShowType::Play);
    EXPECT_THAT(childNames(*view), ElementsAre("vase")) << "neither the rest nor the mark of a found one";
}

TEST_F(SequencesTest, DifferenceNeedsTheFlagOfItsDrawing) {
    addPictures({"vase"});
    for (const char* kind : {"needTemporaryFlag", "needOtherFlag"}) {
        SCOPED_TRACE(kind);
        installDifference({{"name", "vase"}, {kind, setting("lamp", 1)}});
        data.setEnableFlag(100);
        // Both kinds of flag are set in each pass, so in play the need is met whichever kind the
        // record names. For the photo the player's flags do not count, and nothing is drawn.
        data.setTemporaryFlag("lamp", 1);
        data.setOtherFlag("lamp", 1);
        manager.addMysterySup(*view, false, 1, ShowType::Photo);
        EXPECT_TRUE(view->getChildren().empty());
        manager.addMysterySup(*view, false, 1, ShowType::Play);
        EXPECT_THAT(childNames(*view), ElementsAre("vase"));
        view->removeAllChildren();
    }
}

// What a difference reads when its picture set leaves a key out, and where its flashes go.
TEST_F(SequencesTest, DifferenceFallsBackAndFlashesWhereItIsTold) {
    addPictures({"vase", "glint", "spark", "ring"});
    // Position, opacity and zOrderCorrect are left out: the picture goes to the centre at full
    // opacity, and the mark takes the order 2 of the difference.
    installDifference({{"name", "vase"},
                       {"flashName", "glint"},
                       {"flashNames", List{"spark"}},
                       {"flashParent", "frame"},
                       {"correctName", "ring"},
                       {"zOrder", 2}});
    data.setEnableFlag(100);
    manager.addMysterySup(*view, false, 1, ShowType::Play);
    const auto& vase = *view->getChildByName("vase");
    EXPECT_THAT(vase.getPosition(), isAt(300, 450));
    EXPECT_EQ(vase.getOpacity(), 255);
    // As large as the view, so its centre is the same point (300, 450) in its own coordinates.
    const auto frame = Sprite::createRectangle(kView);
    frame->setName("frame");
    view->addChild(frame);
    // This flash picture is already on the view when the tap comes, whereas "spark" has to be made
    // in the frame. That decides their end: the one made for the flash is removed, the one found
    // there is merely hidden.
    manager.addSupplementToCenter(*view, "glint", false, true);

    // The flag stays unset, so the second tap plays as a first find again and must not add a
    // second "ring".
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        manager.correctAction(*view, false, 1, note());
        EXPECT_THAT(childNames(*frame), ElementsAre("spark"));
        EXPECT_THAT(frame->getChildByName("spark")->getPosition(), isAt(300, 450));
        wait(1.4);
        EXPECT_EQ(result, false) << "not found while its flag is unset";
        EXPECT_TRUE(frame->getChildren().empty());
        EXPECT_EQ(opacityOf("glint"), 0) << "a flash of its own stays, unseen";
        EXPECT_THAT(childNames(*view), testing::UnorderedElementsAre("vase", "frame", "glint", "ring")) << "one mark";
        EXPECT_EQ(view->getChildByName("ring")->getLocalZOrder(), 2);
    }
}

// On an item, the picture set is the one of the close-up's angle.
TEST_F(SequencesTest, DifferenceOnAnItemFollowsItsAngle) {
    addPictures({"cup", "lid"});
    // The pictures are listed under the item's id, 3, with one set per angle: "cup" for 0 and
    // "lid" for 1.
    install({.minigame = {
                 {"startFlagID", 100},
                 {"mystery",
                  Map{{"1", Map{{"enFlagID", 101},
                                {"onItem", true},
                                {"supplements", Map{{"3", List{Map{{"name", "cup"}}, Map{{"name", "lid"}}}}}}}}}}}});
    data.loadMysteryMap();
    data.setEnableFlag(100);
    // Item and angle have to be set before the drawing, since the angle that is showing picks the
    // set.
    data.setShowingItemID(3);
    data.setShowingAngle(1);
    manager.addMysterySup(*view, true, 3, ShowType::Play);
    EXPECT_THAT(childNames(*view), ElementsAre("lid"));
    // The number means something else here: addMysterySup was given the item's id, 3, while
    // correctAction takes the number of the difference, 1.
    manager.correctAction(*view, true, 1, note());
    wait(0.2);
    // The blink reaches "lid", so correctAction picks the set by the same angle as the drawing
    // did.
    EXPECT_LT(opacityOf("lid"), 128);
}

} // namespace
} // namespace ombrel
