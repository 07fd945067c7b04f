// Building backs and items from their records: gates, order, live lists, particles and overlays.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/debug_manager.h"
#include "data/escape_data_manager.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/particle_system.h"
#include "engine/text/label.h"
#include "interaction/answer_manager.h"
#include "sprites/changing_sprite.h"
#include "sprites/count_up_label.h"
#include "sprites/drag_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/pattern_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/paths.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// The tests draw a record onto the fixture's view and read the outcome from the view's children
// and the manager's lists. The expected numbers fit a view 600 wide and 900 high, so x 0.25 lands
// at 150 and y 0.5 at 450.
class ViewsTest : public StageTest {
protected:
    /// Draws the record afresh as back 7.
    void build(const Map& record, ShowType showType = ShowType::Play) {
        // Flags set before a build still count in it, so tests set their state first and build
        // afterwards. The view is emptied here but the manager's lists are not: whether live parts
        // survive a build depends on addSupplementToMain alone.
        install({.backs = {{"7", record}}});
        view->removeAllChildren();
        manager.addSupplementToMain(*view, 7, true, showType);
    }

    // The one shared instance, so parts listed by one build are still there when the next begins.
    SupplementsManager& manager = SupplementsManager::getInstance();
};

TEST_F(ViewsTest, GateTestsEveryKindOfCondition) {
    data.setEnableFlag(1);
    data.setEnableFlag(2.5f);
    data.setTemporaryFlag("lamp", 2);
    data.setOtherFlag("door", 1);
    data.setShowingAngle(3);
    // Flag 2.5 does not stand in for flag 2, and a need for flag 0 is a real condition that fails
    // while 0 is unset. Removal takes all of the named flags: 1 is set but 9 is not, so that entry
    // stays, while 1 and 2.5 together remove theirs. Temporary and other flags are separate stores
    // compared by value: "lamp" is 2 in the first and not found in the second, where a key never
    // set passes for 0.
    const std::pair<Map, bool> cases[] = {
        {{{"needFlagIDs", List{}}}, true},
        {{{"needFlagID", 1}, {"needFlagIDs", List{2.5f}}}, true},
        {{{"needFlagID", 1}, {"needFlagIDs", List{2}}}, false},
        {{{"needFlagID", 0}}, false},
        {{{"needAngle", 3}}, true},
        {{{"needAngle", 0}}, false},
        {{{"removeFlagID", 1}}, false},
        {{{"removeFlagID", 1}, {"removeFlagIDs", List{9}}}, true},
        {{{"removeFlagIDs", List{1, 2.5f}}}, false},
        {{{"needTemporaryFlag", setting("lamp", 2)}, {"needOtherFlag", setting("door", 1)}}, true},
        {{{"needTemporaryFlag", setting("lamp", 1)}}, false},
        {{{"needTemporaryFlags", List{setting("lamp", 2), setting("unset", 1)}}}, false},
        {{{"needOtherFlag", setting("lamp", 2)}}, false},
        {{{"needOtherFlags", List{setting("door", 1), setting("unset", 0)}}}, true},
        {{{"needOtherFlags", List{setting("door", 0)}}}, false},
    };
    for (int row = 0; const auto& [entry, passes] : cases)
        EXPECT_EQ(manager.checkAddable(entry), passes) << "row " << row++;

    // From here on, flag 1 reads as unset to the single tags although it is still set, which turns
    // round both verdicts: the need fails and the removal, which refused the entry in the table
    // above, lets it pass.
    manager.setIgnoreValueForSingleTag(1.0f);
    EXPECT_FALSE(manager.checkAddable({{"needFlagID", 1}}));
    EXPECT_TRUE(manager.checkAddable({{"removeFlagID", 1}}));
}

TEST_F(ViewsTest, FlagPicturesLieInTheOrderOfProgress) {
    addPictures({"base", "cover", "under", "taken", "early", "half", "late", "unset"});
    // Flag 10 is there to tell numeric order from text order: as text, "10" would come before "2",
    // but "late" has to lie above "early" and "half".
    for (const float flag : {2.0f, 2.5f, 10.0f})
        data.setEnableFlag(flag);
    // Key 0 is drawn though no flag 0 was set, while 3 and -1 add nothing. "missing" has no
    // picture and is passed over. Flag 2 takes "taken" away, but the removal listed under 0 leaves
    // "base" in place. "cover" comes first in its list and still ends on top through coverNames,
    // and "under" drops to the bottom through its z order of -1.
    build({{"supplements", Map{{"0", List{"cover", "base", "missing", "taken"}},
                               {"10", List{"late", "under"}},
                               {"2", List{"early"}},
                               {"2.5", List{"half"}},
                               {"3", List{"unset"}},
                               {"-1", List{"unset"}}}},
           {"supplements_remove", Map{{"2", List{"taken"}}, {"0", List{"base"}}}},
           {"coverNames", List{"cover"}},
           {"zOrders", List{setting("under", -1)}}});
    EXPECT_THAT(childNames(*view), ElementsAre("under", "base", "early", "half", "late", "cover"));
    // A flag picture fills the whole view from its lower-left corner.
    EXPECT_EQ(view->getChildByName("base")->getBoundingBox(), (Rect{{}, kView}));
}

TEST_F(ViewsTest, PhotoShowsTheNamedFlagsOfItsMoment) {
    addPictures({"lit", "open", "gauge_0.png", "gauge_2.png"});
    const Map record{
        {"supplements_temporary",
         List{Map{{"name", "lit"}, {"key", "lamp"}, {"value", 1}},
              Map{{"name", "gauge"}, {"key", "level"}, {"values", List{2}}, {"dynamic", true}}}},
        {"supplements_other", List{Map{{"name", "open"}, {"key", "door"}, {"value", 1}, {"zOrder", -2.7f}}}}};
    // The photo has to be taken between the two sets of changes. At that moment lamp and door are
    // 1 and level is unset; afterwards lamp and door are 0 and level is 2. The two states have no
    // picture in common, so a draw that read the wrong one would show at once.
    data.setTemporaryFlag("lamp", 1);
    data.setOtherFlag("door", 1);
    data.addPhotoID(7, PhotoType::Camera);
    data.setTemporaryFlag("lamp", 0);
    data.setTemporaryFlag("level", 2);
    data.setOtherFlag("door", 0);

    build(record);
    // A dynamic entry appends the flag's value to its name, so level 2 gives gauge_2.png. Lamp and
    // door are 0 by now and match neither of the other entries.
    EXPECT_THAT(childNames(*view), ElementsAre("gauge_2.png"));
    build(record, ShowType::Photo);
    // "open" lies below "lit" because of its negative z order. The gauge is absent, since level
    // had no value of 2 when the photo was taken.
    EXPECT_THAT(childNames(*view), ElementsAre("open", "lit"));
}

TEST_F(ViewsTest, PhotoNumbersItsPictureByTheValueOfItsMoment) {
    addNumberedPictures("gauge", 3);
    const Map record{{"supplements_temporary",
                      List{Map{{"name", "gauge"}, {"key", "level"}, {"values", List{0, 1, 2}}, {"dynamic", true}}}}};
    // Both 1 and 2 are among the allowed values, so the gauge is drawn in either state, and the
    // number in its picture's name is what tells the photo's moment from the present.
    data.setTemporaryFlag("level", 1);
    data.addPhotoID(7, PhotoType::Camera);
    data.setTemporaryFlag("level", 2);

    build(record, ShowType::Photo);
    EXPECT_THAT(childNames(*view), ElementsAre("gauge_1.png"));
    build(record);
    EXPECT_THAT(childNames(*view), ElementsAre("gauge_2.png"));
}

TEST_F(ViewsTest, AnchoredAndClippedPicturesMindTheirGates) {
    addPictures({"free", "mask", "fish", "peg_1.png"});
    // Flag 5 is never set in this test, so this entry is refused wherever it is listed.
    const Map refused{{"name", "fish"}, {"needFlagID", 5}, {"clipName", "lost mask"}};
    // The clip named by a refused entry is still made, and stays empty. The unnamed anchor sprite
    // is the second in its list and becomes peg_1.png: a refused entry before it keeps its number.
    build({{"supplements_custom", List{Map{{"name", "free"}}, refused}},
           {"anchorSprites", Map{{"name", "peg"}, {"sprites", List{refused, Map{}}}}},
           {"clippingNodes", List{Map{{"name", "mask"}, {"supplements", List{refused, Map{{"name", "fish"}}}}}}}});
    EXPECT_THAT(childNames(*view), ElementsAre("free", "lost mask", "peg_1.png", "mask"));
    EXPECT_TRUE(view->getChildByName("lost mask")->getChildren().empty());
    EXPECT_THAT(childNames(*view->getChildByName<ClippingNode>("mask")), ElementsAre("fish"));

    // An accepted entry with a clipName goes into that clip and not onto the view itself.
    build({{"supplements_custom", List{Map{{"name", "fish"}, {"clipName", "mask"}}}}});
    EXPECT_THAT(childNames(*view->getChildByName<ClippingNode>("mask")), ElementsAre("fish")) << "custom, in its clip";
}

TEST_F(ViewsTest, OnlyPlayReplacesTheLiveParts) {
    addPictures({"reel_0_0.png", "peg"});
    const Map one{{"sprites", List{Map{{"name", "peg"}}}}};
    // Seven kinds of part with one piece each, so seven children on the view and a count of seven
    // live parts both mean that none is lacking.
    const Map record{{"switchSprites", one},
                     {"rotateSprites", one},
                     {"sliderSprites", one},
                     {"orderSprites", one},
                     {"dragSprites", one},
                     {"labelSupplements", Map{{"labels", List{Map{}}}}},
                     {"changingSprites", Map{{"name", "reel"}, {"sprites", List{Map{{"indexs", List{0}}}}}}}};
    const auto countLive = [&] {
        return manager.switchSprites.size() + manager.rotateSprites.size() + manager.sliderSprites.size() +
               manager.orderSprites.size() + manager.dragSprites.size() + manager.countUpLabels.size() +
               manager.changingSprites.size();
    };
    // Outside play the same seven parts are drawn, but none of them enters the live lists.
    for (const auto type : {ShowType::Photo, ShowType::Hint, ShowType::Answer}) {
        build(record, type);
        EXPECT_EQ(view->getChildren().size(), 7u);
        EXPECT_EQ(countLive(), 0u);
        EXPECT_EQ(stored("switch_peg") + stored("order_peg"), "");
    }
    // The seven parts made in play stay listed through an empty record drawn as a photo, and
    // through a call that leaves the last two arguments to their defaults. The empty record drawn
    // in play at the end is what clears the lists.
    build(record);
    build({}, ShowType::Photo);
    manager.addSupplementToMain(*view, 7);
    EXPECT_EQ(countLive(), 7u);
    build({});
    EXPECT_EQ(countLive(), 0u);
}

TEST_F(ViewsTest, SectionsLendTheirSettingsToTheirParts) {
    addPictures({"reel_0_0.png"});
    data.setEnableFlag(6);
    // A section's setting reaches the parts that have none of their own, and a part's own one
    // wins: the first switch keeps "own" and the second gets "lent". The gate on the rotate
    // section refuses its pieces as a whole. The order piece names flag 6 in place of an index,
    // and the setItem entry with enFlagID 6 turns that into index 2.
    build(
        {{"sliderSprites", Map{{"sprites", List{Map{}}}, {"duration", 0.5f}, {"playSE", "slide"}}},
         {"switchSprites", Map{{"sprites", List{Map{{"playSE", "own"}}, Map{}}}, {"playSE", "lent"}}},
         {"rotateSprites", Map{{"sprites", List{Map{}}}, {"needFlagID", 5}}},
         {"orderSprites", Map{{"sprites", List{Map{{"index", Map{{"withFlag", 6}}}}}},
                              {"animate", 2},
                              {"setItem", List{Map{{"enFlagID", 6}, {"setIndex", 2}}}}}},
         {"labelSupplements",
          Map{{"textColor", "FF0000"}, {"labels", List{Map{{"needFlagID", 5}}, Map{}, Map{{"textColor", "0000FF"}}}}}},
         {"changingSprites",
          Map{{"name", "reel"}, {"startFlags", List{5}}, {"sprites", List{Map{{"indexs", List{0}}, {"x", 0.25f}}}}}}});

    EXPECT_EQ(manager.sliderSprites.at(0)->getDuration(), 0.5f);
    EXPECT_EQ(manager.switchSprites.at(0)->getPlaySE() + manager.switchSprites.at(1)->getPlaySE(), "ownlent");
    EXPECT_TRUE(manager.rotateSprites.empty());
    EXPECT_EQ(manager.orderSprites.at(0)->getOrderAnimateType(), OrderAnimateType::Scale);
    EXPECT_EQ(manager.orderSprites.at(0)->getIndex(), 2) << "filled by the item whose flag is set";
    // The first label is refused, so the first live one is the second entry. Its key holds the
    // back, 7, and its place in the record, 1, not its place in the live list; a refused label
    // therefore does not shift the keys of those after it.
    EXPECT_EQ(manager.countUpLabels.at(0)->getTemporaryKey(), "label_7_1");
    EXPECT_EQ(manager.countUpLabels.at(0)->getTextColor().rgb(), colors::kRed);
    EXPECT_EQ(manager.countUpLabels.at(1)->getTextColor().rgb(), colors::kBlue);
    // Flag 5 from startFlags is not set, so the reel waits.
    EXPECT_TRUE(manager.changingSprites.at(0)->getStoped());
    // With x given and y left out, y reads 0. The reel is not centred on that axis, unlike one
    // that gives neither.
    EXPECT_THAT(manager.changingSprites.at(0)->getPosition(), isAt(150, 0));
}

// A slot lies in its section's clip, a piece where its entry places it on the view, a reel under its entry's name.
TEST_F(ViewsTest, PartsLieWhereTheirEntriesPutThem) {
    addPictures({"mask", "frame", "peg", "reel_0_0.png", "gear_1_0.png"});
    build({{"rotateSprites", Map{{"clipName", "frame"}, {"sprites", List{Map{{"name", "peg"}}}}}},
           {"labelSupplements", Map{{"labels", List{Map{{"zOrder", 4}}}}}},
           {"orderSprites", Map{{"clipName", "mask"}, {"sprites", List{Map{{"name", "peg"}}}}}},
           {"dragSprites", Map{{"sprites", List{Map{{"name", "peg"}, {"x", 0.25f}, {"y", 0.5f}}}}}},
           {"changingSprites",
            Map{{"name", "reel"},
                {"sprites", List{Map{{"indexs", List{0}}}, Map{{"name", "gear"}, {"indexs", List{0}}}}}}}});
    // Both clips are found on the view by the name that the section gave, and the pieces hang from
    // them and not from the view.
    EXPECT_EQ(manager.orderSprites.at(0)->getParent(), view->getChildByName("mask").get());
    EXPECT_EQ(manager.rotateSprites.at(0)->getParent(), view->getChildByName("frame").get());
    EXPECT_EQ(manager.countUpLabels.at(0)->getLocalZOrder(), 4);
    EXPECT_THAT(manager.dragSprites.at(0)->getPosition(), isAt(150, 450));
    // The first number in a reel's picture is the entry's place in the list, the second its index.
    // The second entry brings its own name but keeps place 1, hence gear_1_0.png though it is the
    // only gear.
    EXPECT_EQ(manager.changingSprites.at(0)->getName(), "reel_0_0.png");
    EXPECT_THAT(manager.changingSprites.at(0)->getPosition(), isAt(300, 450)) << "without a place of its own, centred";
    EXPECT_EQ(manager.changingSprites.at(1)->getName(), "gear_1_0.png");
}

TEST_F(ViewsTest, ASecuredAnswerShowsItsPartsSolvedInPlay) {
    addNumberedPictures("a", 3);
    addNumberedPictures("reel_0", 3);
    const Map solved{{"answer", "2"}, {"enFlagID", 5}, {"secure", true}};
    // The answer's flag has to be set before the build, for it marks the answer as given. The
    // parts then open on "2": picture 2 of the switch and of the reel, and the text of the label.
    data.setEnableFlag(5);
    build({{"switchSprites", Map{{"sprites", List{Map{{"name", "a"}, {"count", 3}}}}, {"answer", solved}}},
           {"labelSupplements", Map{{"fontSize", 0.1}, {"labels", List{Map{}}}, {"answer", solved}}},
           {"changingSprites",
            Map{{"name", "reel"}, {"sprites", List{Map{{"indexs", List{0, 1, 2}}}}}, {"answer", solved}}}});
    EXPECT_EQ(manager.switchSprites.at(0)->getIndex(), 2);
    EXPECT_EQ(manager.countUpLabels.at(0)->getString(), "2");
    EXPECT_EQ(manager.changingSprites.at(0)->getIndex(), 2);
}

// A lock's measures are fractions of its view's width, save the line's default, which is a hundredth of its height.
TEST_F(ViewsTest, PatternLockTakesItsMeasuresFromItsSection) {
    // On a view 600 wide, radius 0.02 gives a line of 12 and a start width of 0.1 gives 60. An end
    // width left out comes to 39, which is 0.65 of the start's 60, while 0.05 of its own gives 30.
    // The default line of 9 is a hundredth of the height, 900.
    const struct {
        Map section;
        float lineWidth, startWidth, endWidth;
        ColorF color;
        std::vector<int> starts;
    } cases[] = {
        {{}, 9, 0, 0, {1, 1, 1, 1}, {}},
        {{{"radius", 0.02f}, {"startAreaWidth", 0.1f}, {"color", "FF0000"}, {"needStartIndex", 2}},
         12,
         60,
         39,
         {1, 0, 0, 1},
         {2}},
        {{{"startAreaWidth", 0.1f}, {"endAreaWidth", 0.05f}}, 9, 60, 30, {1, 1, 1, 1}, {}},
    };
    for (int row = 0; const auto& [section, lineWidth, startWidth, endWidth, color, starts] : cases) {
        SCOPED_TRACE(row++);
        install({.backs = {{"7", Map{{"pattern", section}}}}});
        view->removeAllChildren();
        // Removing the children does not empty the lock list. Without this the second row would
        // find two locks and read the first row's at the front.
        manager.clearPatternSprites(false);
        manager.addPatternSprite(*view, false, data.getBackData(7), ShowType::Play);
        ASSERT_EQ(manager.patternSprites.size(), 1u);
        const auto& lock = *manager.patternSprites.front();
        EXPECT_EQ(lock.getParent(), view.get());
        EXPECT_THAT(lock.getPosition(), isAt(300, 450));
        EXPECT_FLOAT_EQ(lock.getLineWidth(), lineWidth);
        EXPECT_FLOAT_EQ(lock.getStartAreaWidth(), startWidth);
        EXPECT_FLOAT_EQ(lock.getEndAreaWidth(), endWidth);
        const ColorF drawn = lock.getLineColor();
        // The channels are compared one by one as arrays, so that each may differ by the rounding
        // of a float.
        EXPECT_THAT((std::array{drawn.r, drawn.g, drawn.b, drawn.a}),
                    testing::Pointwise(testing::FloatEq(), std::array{color.r, color.g, color.b, color.a}));
        EXPECT_EQ(lock.getNeedStartIndexs(), starts);
    }
    // The one lock counted here is left from the last row: a photo neither adds to the list nor
    // clears it.
    manager.addPatternSprite(*view, false, data.getBackData(7), ShowType::Photo);
    EXPECT_EQ(manager.patternSprites.size(), 1u) << "a photo's lock is not in play";
}

// The finger shows a pattern lock's stroke once, from the upper left to the lower right, and then rests unseen where
// it started for as long as the view lasts, a stroke or none.
TEST_F(ViewsTest, PatternFingerSweepsOnceAndRestsUnseen) {
    addBlankFrames({"finger.png"}, {50, 80});
    const Map lock{{"answer", Map{{"answer", "01"}}},
                   {"needFlagID", 4},
                   {"startPoses", List{Map{{"x", 0.5f}, {"y", 0.5f}}}},
                   {"startAreaWidth", 0.2f},
                   {"centeringAnchor", true}};
    for (const auto type : {ShowType::Photo, ShowType::Hint})
        build({{"pattern", lock}}, type);
    build({{"pattern", lock}});
    EXPECT_TRUE(view->getChildren().empty()) << "a finger drawn outside play, or before the lock answers";

    // The lock's gate opens here, so from now on an empty view has to come from the lacking answer
    // and not from the flag.
    data.setEnableFlag(4);
    Map unanswered = lock;
    unanswered.erase("answer");
    build({{"pattern", unanswered}});
    EXPECT_TRUE(view->getChildren().empty()) << "a lock without an answer has nothing to show";
    build({{"pattern", lock}});
    ASSERT_EQ(view->getChildren().size(), 1u);
    const auto finger = std::dynamic_pointer_cast<Sprite>(view->getChildren().front());
    ASSERT_TRUE(finger);
    EXPECT_TRUE(shows(*finger, "finger.png"));
    EXPECT_EQ(finger->getLocalZOrder(), 100);
    EXPECT_THAT(std::pair(finger->getScaleX(), finger->getScaleY()), testing::Pair(-1.8f, 1.8f)) << "mirrored";
    // The finger goes from (120, 630) to (480, 270), 360 along both axes. The samples find it half
    // faded in at the start, 53 along on both axes at full opacity, arrived and barely fading, and
    // then back at the start unseen, where it still is at 8 seconds.
    const struct {
        double at;
        Vec2 position;
        int opacity;
    } moments[] = {{0.25, {120, 630}, 127},
                   {0.65, {173, 577}, 255},
                   {1.12, {480, 270}, 248},
                   {1.85, {120, 630}, 0},
                   {8, {120, 630}, 0}};
    double now = 0;
    for (const auto& [at, position, opacity] : moments) {
        // The times are counted from the build and the wait is the difference to the last one, so
        // the moments must stand in ascending order.
        wait(at - now);
        now = at;
        EXPECT_THAT(finger->getPosition(),
                    testing::FieldsAre(testing::FloatNear(position.x, 1), testing::FloatNear(position.y, 1)))
            << at << " s";
        EXPECT_NEAR(finger->getOpacity(), opacity, 8) << at << " s";
        // The comparison of doubles is exact because now was just copied from that very moment. A
        // stroke is made here while the finger is still fading in, and the passcode "0" proves
        // that it reached the lock; the later moments then show that the finger keeps its course
        // all the same.
        if (now == moments[0].at) {
            manager.addPatternSprite(*view, false, data.getBackData(7), ShowType::Play);
            manager.patternSprites.at(0)->drag({300, 450}, false);
            ASSERT_EQ(AnswerManager::getInstance().getPasscode(false), "0") << "no stroke";
        }
    }
    // Unseen is not removed: the finger stays a child of the view.
    EXPECT_EQ(finger->getParent(), view.get());
}

TEST_F(ViewsTest, ItemBoxLeavesAnOpenCloseUpAlive) {
    addPictures({"box.png", "front", "side"});
    install({.items = {{"3", Map{{"name", "box.png"},
                                 {"supplements", Map{{"0", List{"front"}}, {"1", List{"side"}}}},
                                 {"switchSprites", Map{{"sprites", List{Map{{"name", "latch"}}}}}}}}}});
    // The third argument picks the list under "1", so "side" is drawn and "front" is not. The item
    // box below takes the list under "0".
    manager.addSupplementToPopUp(*view, 3, 1, true, ShowType::Play);
    EXPECT_THAT(childNames(*view), ElementsAre("side", "latch"));

    EXPECT_THAT(childNames(*manager.createItemBox(3)), ElementsAre("front", "latch"));
    // The box draws a latch of its own, but the list for the close-up still holds the one on the
    // view, and the main view's list gains nothing.
    EXPECT_EQ(manager.switchSpritesOnPopUp.at(0)->getParent(), view.get());
    EXPECT_TRUE(manager.switchSprites.empty());
    // An item without a record gives a null box, whereas one whose picture is lacking gives an
    // empty node.
    EXPECT_FALSE(manager.createItemBox(4));
}

TEST_F(ViewsTest, ItemBoxWithoutItsPictureIsBlank) {
    addPictures({"front"});
    install({.items = {{"3", Map{{"name", "lost.png"}, {"supplements", Map{{"0", List{"front"}}}}}}}});
    const auto box = manager.createItemBox(3);
    ASSERT_TRUE(box);
    // Without the item's own picture its supplements are left out too, although "front" has a
    // picture.
    EXPECT_TRUE(box->getChildren().empty());
}

TEST_F(ViewsTest, RecordsOfTheWrongShapeDrawWithoutHarm) {
    // A number, a text, a list of mixed values and a map, so whichever shape a reader expects, it
    // also meets others.
    const Variant oddities[] = {7, "text", List{-1, "x", List{}, Map{}}, Map{{"0", 1}}};
    for (const auto& odd : oddities) {
        Map section;
        for (const auto* key : {"sprites", "labels", "supplement", "animateSupplements", "startPoses", "clipName"})
            section.set(key, odd);
        section.set("answer", solved(odd));
        // The odd value stands first for a whole section and then inside a proper map, under keys
        // that the parts read. The second form gets past a check of the section's own shape and
        // reaches the readers of its entries.
        for (const Variant& value : {odd, Variant(section)}) {
            Map record;
            for (const auto* key :
                 {"supplements", "supplements_temporary", "supplements_other", "supplements_custom", "anchorSprites",
                  "clippingNodes", "labelSupplements", "switchSprites", "rotateSprites", "changingSprites", "useInput",
                  "useInputRotate", "orderSprites", "dragSprites", "sliderSprites", "spine", "particles", "pattern"})
                record.set(key, value);
            for (const auto type : {ShowType::Play, ShowType::Answer}) {
                build(record, type);
                // The lock has a call of its own, which build does not make, so the record is
                // handed to it here.
                manager.addPatternSprite(*view, false, record, type);
                // Time has to pass so that animations started from odd values get to act on the
                // nodes before these are measured.
                wait(2);
                // A single NaN or infinity in the scale or the position makes the sum not finite,
                // so one check covers both.
                for (const auto& child : view->getChildren())
                    EXPECT_TRUE(std::isfinite(child->getScale() + child->getPosition().length()));
            }
        }
    }
}

TEST_F(ViewsTest, ParticleRecordsOverrideTheirEmitterInTheViewsMeasures) {
    // The file's values differ from the record's where both give one. Angle is in the file alone,
    // to show that what a record leaves out is kept.
    installFile("embers.plist", Map{{"maxParticles", 20}, {"speed", 5}, {"angle", 90}, {"startColorRed", 0.25f}});
    const Map record{
        {"name", "embers.plist"}, {"x", 0.5f},         {"y", 0.1f},          {"zOrder", 3},        {"max", 50},
        {"speed", 0.1f},          {"gravity_x", 0.0f}, {"gravity_y", 0.5f},  {"startColorRed", 1}, {"var_x", 0.1f},
        {"var_y", 0.2f},          {"startSpin", 30},   {"var_startSpin", 5}, {"finishSize", 0.1f}, {"lifeSpan", 2},
        {"duration", 3}};
    Map batched = record;
    batched.set("texture", "spark.png");
    batched.set("startColorAlpha", 0.5f);
    Map disabled = record;
    disabled.set("disableFlagID", 4);
    data.setEnableFlag(4);
    const Map back{{"particles", List{record, batched, disabled, Map{{"name", "missing.plist"}}}}};

    build(back);
    // Two of the four entries remain: flag 4 disables the third, and the fourth has no file.
    ASSERT_EQ(manager.particles.size(), 2u);
    const auto& emitter = manager.particles[0]->getEmitter();
    EXPECT_THAT(manager.particles[0]->getPosition(), isAt(300, 90));
    EXPECT_EQ(emitter.totalParticles, 50);
    // Speed 0.1 becomes 60 by the view's width. Gravity and the spread in y go by the height, 900,
    // and gravity changes its sign: 0.5 in the record pulls down by 450. Spins, life and duration
    // are taken as they stand.
    EXPECT_FLOAT_EQ(emitter.speed.value, 60);
    EXPECT_THAT(emitter.gravity, isAt(0, -450));
    EXPECT_THAT(emitter.positionVariance, isAt(60, 180));
    EXPECT_EQ(std::pair(emitter.startSpin.value, emitter.startSpin.variance), std::pair(30.0f, 5.0f));
    EXPECT_EQ(emitter.angle.value, 90);
    EXPECT_EQ(emitter.startColor.value.r, 0.25f) << "a colour needs its alpha";
    EXPECT_FLOAT_EQ(emitter.endSize.value, 60);
    EXPECT_EQ(emitter.life.value, 2);
    EXPECT_EQ(emitter.duration, 3);
    EXPECT_EQ(manager.particles[1]->getEmitter().startColor.value, (ColorF{1, 0, 0, 0.5f}))
        << "missing channels read 0";
    EXPECT_EQ(manager.particles[0]->getParent(), view.get());
    EXPECT_EQ(manager.particles[0]->getName(), "embers.plist");
    // In a batch the z order belongs to the batch. The cast to a reference throws if the parent is
    // of another type, which fails the test.
    EXPECT_EQ(dynamic_cast<ParticleBatch&>(*manager.particles[1]->getParent()).getLocalZOrder(), 3);
    view->setCascadeOpacityEnabled(true);
    view->setOpacity(0);
    EXPECT_EQ(manager.particles[0]->getDisplayedColor().a, 0) << "particles fade with their view";
    EXPECT_EQ(manager.particles[1]->getDisplayedColor().a, 0) << "also in a batch";
    view->setOpacity(255);

    // A copy of the list, so that the comparison after the photo shows the same emitters still
    // listed, and not merely as many.
    const auto live = manager.particles;
    build(back, ShowType::Photo);
    EXPECT_EQ(manager.particles, live);
}

TEST_F(ViewsTest, SkeletalFigureIsPlacedAndFittedToItsWidth) {
    const auto folder = installDir() / EscapeDataManager::getInstance().getResourceDir();
    std::filesystem::copy(resourcesDir() / "kira.png", folder / "page.png");
    // The files are written through temporaries, which close at the end of their statements, so
    // the text is on disk before the build reads it.
    std::ofstream(folder / "cat.atlas") << "page.png\ntail\nbounds:0,0,8,4";
    std::ofstream(folder / "cat.json") << R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "end", "bone": "root", "attachment": "tail"}],
        "skins": [{"name": "default", "attachments": {"end": {"tail": {"width": 8, "height": 4}}}}]
    })";

    // The figure's one attachment is 8 wide, and a width of 0.5 asks for 300, so it has to be
    // enlarged 37.5 times. The y left out means the middle, 450.
    build({{"spine", Map{{"name", "cat"}, {"x", 0.25f}, {"width", 0.5f}}}});
    ASSERT_THAT(childNames(*view), ElementsAre("cat"));
    EXPECT_THAT(view->getChildByName("cat")->getPosition(), isAt(150, 450));
    EXPECT_NEAR(view->getChildByName("cat")->getBoundingBox().size.width, 300, 0.1);
}

TEST_F(ViewsTest, PanelCountsAsShownOnceWhileItIsDue) {
    install({.panelAds = {{"1", Map{{"needFlags", List{3.5f}}, {"removeFlags", List{9}}}}}});
    // Hiding comes first and empties the list of shown panels, so a result speaks for this call
    // alone. Showing twice and finding 1 means that the repeat was not counted again.
    const auto countAfterShowing = [&](int back) {
        manager.hidePanel();
        manager.showPanel(*view, back);
        manager.showPanel(*view, back);
        return manager.shownPanelIDs.size();
    };
    EXPECT_EQ(countAfterShowing(1), 0u);
    // The record needs 3.5 and flag 3 is enough, so the fraction does not count for a panel.
    data.setEnableFlag(3);
    EXPECT_EQ(countAfterShowing(1), 1u);
    EXPECT_EQ(countAfterShowing(2), 0u);
    data.setShowingItemID(4);
    EXPECT_EQ(countAfterShowing(1), 0u);
    // Item 1 shares its number with the panel's record, and still hides it as item 4 does.
    data.setShowingItemID(1);
    EXPECT_EQ(countAfterShowing(1), 0u) << "any close-up covers it";
    // The close-up is shut before flag 9 is set, so that the last 0 comes from the removal flag.
    data.setShowingItemID(0);
    data.setEnableFlag(9);
    EXPECT_EQ(countAfterShowing(1), 0u);
}

TEST_F(ViewsTest, OverlaysAreForDeveloperBuilds) {
    DebugManager::getInstance().init({.environment = BuildEnvironment::Release});
    manager.showBackName(*view, 1);
    EXPECT_TRUE(view->getChildren().empty());

    DebugManager::getInstance().init({.environment = BuildEnvironment::Development});
    manager.showBackName(*view, 1);
    manager.showBackName(*view, 2);
    manager.addDebugSprite(*view, {{"x", 0.5f}, {"y", 0.5f}, {"radius", 0.1f}});
    // One label and one debug sprite: the second back's name took the place of the first.
    EXPECT_EQ(view->getChildren().size(), 2u);
    // Long enough for the debug sprite to vanish by itself, while the label stays.
    wait(0.4);
    EXPECT_THAT(childNames(*view), ElementsAre("debugNameLabel"));
    EXPECT_EQ(view->getChildByName<Label>("debugNameLabel")->getString(), "back_2");
}

// The keys that the first record leaves to its file, and the file's own picture as the batch's.
TEST_F(ViewsTest, ParticleRecordsSetTheRestOfTheirEmitter) {
    // Both files name a picture, but the second also carries image data. That difference decides
    // whether the emitter goes into a batch or straight onto the view.
    installFile("drift.plist", Map{{"maxParticles", 5}, {"textureFileName", "spark.png"}});
    installFile("inked.plist", Map{{"maxParticles", 5}, {"textureFileName", "spark.png"}, {"textureImageData", "x"}});
    const Map record{{"name", "drift.plist"},    {"startSize", 0.1f},     {"var_startSize", 0.05f},
                     {"var_speed", 0.2f},        {"var_life", 0.5f},      {"angle", 45},
                     {"var_angle", 10},          {"endSpin", 90},         {"var_endSpin", 15},
                     {"finishColorGreen", 0.5f}, {"finishColorAlpha", 1}, {"blendFuncDestination", 1},
                     {"duration", 0.3f},         {"lifeSpan", 0.2f}};
    build({{"particles", List{record, Map{{"name", "drift.plist"}, {"needFlagID", 5}}, Map{{"name", "inked.plist"}}}}});
    ASSERT_EQ(manager.particles.size(), 2u);
    const auto& emitter = manager.particles[0]->getEmitter();
    // Sizes and speed go by the width, so 0.1, 0.05 and 0.2 become 60, 30 and 120. Life, angles
    // and spins keep their numbers.
    EXPECT_FLOAT_EQ(emitter.startSize.value, 60);
    EXPECT_FLOAT_EQ(emitter.startSize.variance, 30);
    EXPECT_FLOAT_EQ(emitter.speed.variance, 120);
    EXPECT_FLOAT_EQ(emitter.life.variance, 0.5f);
    EXPECT_EQ(std::pair(emitter.angle.value, emitter.angle.variance), std::pair(45.0f, 10.0f));
    EXPECT_EQ(std::pair(emitter.endSpin.value, emitter.endSpin.variance), std::pair(90.0f, 15.0f));
    // The end colour has its alpha, so the record's colour applies and the channels left out, red
    // and blue, read 0. The blend source left out reads 0 likewise.
    EXPECT_EQ(emitter.endColor.value, (ColorF{0, 0.5f, 0, 1}));
    EXPECT_EQ(emitter.blend, BlendFunc::fromNumbers(0, 1));
    EXPECT_NE(dynamic_cast<ParticleBatch*>(manager.particles[0]->getParent()), nullptr) << "the file names its picture";
    EXPECT_EQ(manager.particles[1]->getParent(), view.get()) << "the file carries its picture";

    // Emission lasts 0.3 seconds and a particle lives 0.2 with a variance of 0.5, so at most 0.7.
    // The last one is gone after 1 second, well within this wait.
    wait(1.5);
    // The list still holds the emitter after it has left its parent, which is why it can be asked
    // here, and why the count below stays at 2.
    EXPECT_EQ(manager.particles[0]->getParent(), nullptr) << "done emitting, it leaves";
    EXPECT_EQ(manager.particles.size(), 2u);
}

} // namespace
} // namespace ombrel
