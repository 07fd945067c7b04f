// The builder's passes, the gates of the part sections and what each drawing may and may not hear.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "core/debug_manager.h"
#include "core/theme.h"
#include "data/escape_data_manager.h"
#include "engine/io/property_list.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/particle_system.h"
#include "engine/text/label.h"
#include "sprites/changing_sprite.h"
#include "sprites/count_up_label.h"
#include "sprites/drag_sprite.h"
#include "sprites/order_sprite.h"
#include "sprites/pattern_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "supplements/supplements_manage_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/alpha_steps.h"
#include "support/host_recorder.h"
#include "support/one_particle.h"
#include "support/paths.h"
#include "support/pixel_test.h"
#include "support/scratch.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Fixture for drawing one record at a time. The expected positions in the tests follow from a view
// of 600 by 900, so a fraction of 0.25 across is 150 and 0.5 up is 450.
class BuilderTest : public StageTest {
protected:
    // The manager is a singleton that outlives each test, so an ignored flag or a shown panel left
    // behind would change what the next test sees.
    ~BuilderTest() override {
        manager.setIgnoreValueForSingleTag({});
        manager.hidePanel();
    }

    // Installs the record as back 7 and draws it into an emptied view. Flags and the showing angle
    // set before the call still count, which lets a test open a gate and simply build again. The
    // children have to go first, or the names of an earlier drawing would mix with the new ones.
    void build(const Map& record, ShowType showType = ShowType::Play) {
        install({.backs = {{"7", record}}});
        view->removeAllChildren();
        manager.addSupplementToMain(*view, 7, true, showType);
    }

    // The same for a close-up of item 3. The angle given here is that of the drawing and may
    // differ from the showing angle held by the data; some gates go by the one, some by the other.
    // Without gimmicks the part sections are left out.
    void buildItem(const Map& record, int angle, bool withGimmicks = true) {
        install({.items = {{"3", record}}});
        view->removeAllChildren();
        manager.addSupplementToPopUp(*view, 3, angle, withGimmicks, ShowType::Play);
    }

    SupplementsManager& manager = SupplementsManager::getInstance();
};

// Later passes lie on top of earlier ones, so their order is what the player sees where parts overlap.
TEST_F(BuilderTest, PassesLayTheirPartsInTheirOrder) {
    // The switch, rotate, order and slider parts get no picture here and are still expected as
    // children under their names.
    addPictures({"in", "crank", "peg", "drag", "reel_0_0.png"});
    // Builds a section whose one entry has nothing but a name, so that each part can be told by
    // the name of its child.
    const auto one = [](const char* name) { return Map{{"sprites", List{Map{{"name", name}}}}}; };
    // The sections are listed nearly back to front, so the expected order can only come from the
    // passes and not from the record.
    build({{"dragSprites", one("drag")},
           {"sliderSprites", one("slider")},
           {"orderSprites", one("order")},
           {"useInputRotate", Map{{"supplement", Map{{"name", "crank"}}}}},
           {"useInput", Map{{"defaultAdd", true}, {"sprites", List{Map{{"name", "in"}}}}}},
           {"changingSprites", Map{{"name", "reel"}, {"sprites", List{Map{{"indexs", List{0}}}}}}},
           {"rotateSprites", one("rotate")},
           {"switchSprites", one("switch")},
           {"labelSupplements", Map{{"labels", List{Map{}}}}},
           {"anchorSprites", Map{{"sprites", List{Map{{"name", "peg"}}}}}}});
    // The two empty names are children without one: the first is the label, which comes after the
    // anchor, the second the drag piece between the order slot and the slider.
    EXPECT_THAT(childNames(*view),
                ElementsAre("peg", "", "switch", "rotate", "reel_0_0.png", "in", "crank", "order", "", "slider"));

    // An item runs its passes in another order: here the slider lies below the input picture, on a
    // back above it. The anchor section is given as well and draws nothing.
    buildItem({{"sliderSprites", one("slider")},
               {"useInput", Map{{"defaultAdd", true}, {"sprites", List{Map{{"name", "in"}}}}}},
               {"rotateSprites", one("rotate")},
               {"switchSprites", one("switch")},
               {"labelSupplements", Map{{"labels", List{Map{}}}}},
               {"orderSprites", one("order")},
               {"anchorSprites", Map{{"sprites", List{Map{{"name", "peg"}}}}}}},
              0);
    EXPECT_THAT(childNames(*view), ElementsAre("", "switch", "rotate", "slider", "in")) << "no orders on an item";
}

// The keys of the supplements are flag numbers and 0 stands for pictures that need no flag. The
// ignored value takes away the pictures under that one key even though its flag is set.
TEST_F(BuilderTest, IgnoredFlagDrawsNoneOfItsPictures) {
    addPictures({"always", "early", "late"});
    data.setEnableFlag(2);
    data.setEnableFlag(3);
    const Map record{
        {"supplements", Map{{"0", List{"always"}}, {"2", List{"early"}}, {"3", List{"late"}}, {"x", List{"always"}}}}};
    // The key "x" is read as 0, so its picture is drawn without any flag and "always" shows up
    // twice.
    build(record);
    EXPECT_THAT(childNames(*view), ElementsAre("always", "always", "early", "late")) << "a key that is no number";
    // Flag 2 is still set, so "early" can only be missing because its number is ignored.
    manager.setIgnoreValueForSingleTag(2.0f);
    build(record);
    EXPECT_THAT(childNames(*view), ElementsAre("always", "always", "late"));
    // Ignoring 0 drops both copies of "always", which shows that the key "x" really counts as 0
    // here too.
    manager.setIgnoreValueForSingleTag(0.0f);
    build(record);
    EXPECT_THAT(childNames(*view), ElementsAre("early", "late"));
}

TEST_F(BuilderTest, NamedFlagPicturesMindTheirGates) {
    addPictures({"lit", "open"});
    // Nothing sets the key "k", and an unset key matches the value 0. Both entries therefore hang
    // on flag 5 alone, and the second build differs from the first in nothing else.
    const Map record{
        {"supplements_temporary", List{Map{{"name", "lit"}, {"key", "k"}, {"value", 0}, {"needFlagID", 5}}}},
        {"supplements_other", List{Map{{"name", "open"}, {"key", "k"}, {"value", 0}, {"needFlagID", 5}}}}};
    build(record);
    EXPECT_TRUE(view->getChildren().empty());
    data.setEnableFlag(5);
    build(record);
    EXPECT_THAT(childNames(*view), ElementsAre("lit", "open"));
}

// A back has no angles: its labels are drawn however an item is turned, and its other parts are gated by that angle.
TEST_F(BuilderTest, GatesSeeTheAngleOfTheirDrawing) {
    // This gate is the base of both sections below, each of which gets its own copy to fill.
    const Map atZero{{"needAngle", 0}};
    Map labels = atZero;
    // The gate at 0 stands on the section and again on the second label, so both levels have to
    // let the labels through.
    labels.set("labels", List{Map{}, Map{{"needAngle", 0}}});
    Map switches = atZero;
    switches.set("sprites", List{Map{{"name", "latch"}}});
    // With the item turned to 2, a gate at 0 closes for the switches of the back. Both labels are
    // drawn all the same, the one with a gate of its own included.
    data.setShowingAngle(2);
    build({{"labelSupplements", labels}, {"switchSprites", switches}});
    EXPECT_EQ(manager.countUpLabels.size(), 2u);
    EXPECT_TRUE(manager.switchSprites.empty());

    // On an item the labels do see the angle of the drawing. At angle 2 the section and its first
    // label pass and the second label, which asks for 0, does not, so one is left.
    Map atTwo = labels;
    atTwo.set("needAngle", 2);
    atTwo.set("labels", List{Map{{"needAngle", 2}}, Map{{"needAngle", 0}}});
    Map latch = switches;
    latch.set("needAngle", 2);
    Map slider{{"needAngle", 0}, {"sprites", List{Map{{"name", "knob"}}}}};
    // The showing angle is 0 while the item is drawn at 2. The switch asks for 2 and the slider
    // for 0, so both appear only if each reads its own angle.
    data.setShowingAngle(0);
    buildItem({{"labelSupplements", atTwo}, {"switchSprites", latch}, {"sliderSprites", slider}}, 2);
    EXPECT_EQ(manager.countUpLabelsOnPopUp.size(), 1u);
    EXPECT_EQ(manager.switchSpritesOnPopUp.size(), 1u);
    EXPECT_EQ(manager.sliderSpritesOnPopUp.size(), 1u) << "a slider goes by the showing angle";
}

// For an item the keys of the supplements are angles and not flags: the pictures under "1" come at
// angle 1 though flag 1 is not set, and are gone at angle 0.
TEST_F(BuilderTest, CloseUpDrawsItsAngleAsItIs) {
    addPictures({"front", "lid", "open"});
    data.setEnableFlag(4);
    // Flag 4 is set, so the removal list takes "lid" out again. "open" is named twice, under the
    // angle and in the custom list, and the two do not replace each other.
    const Map record{{"supplements", Map{{"1", List{"front", "lid", "open"}}}},
                     {"supplements_remove", Map{{"4", List{"lid"}}}},
                     {"supplements_custom", List{Map{{"name", "open"}}}},
                     {"switchSprites", Map{{"sprites", List{Map{{"name", "latch"}}}}}}};
    // Without gimmicks the latch is missing even though its section has no gate.
    buildItem(record, 1, /*withGimmicks=*/false);
    EXPECT_THAT(childNames(*view), ElementsAre("front", "open", "open"));
    const auto& front = *view->getChildByName("front");
    // The picture sits in the middle of the 600 by 900 view at its own size.
    EXPECT_THAT(front.getPosition(), isAt(300, 450));
    EXPECT_EQ(front.getScale(), 1) << "not fitted to the view";
    // At angle 0 only the custom picture is left, and the gimmicks bring the latch back.
    buildItem(record, 0);
    EXPECT_THAT(childNames(*view), ElementsAre("open", "latch"));
}

// Answer pictures show some sections even before the player could see them; those whose gate goes by the showing
// angle keep it.
TEST_F(BuilderTest, AnswersWaiveTheGatesOfSomeSections) {
    addPictures({"in", "crank", "reel_0_0.png"});
    // Each case holds a section and whether an answer draws it while its flag is missing. The
    // label entry carries the same gate once more, so the waiver has to reach the entries and not
    // just the section.
    const struct {
        const char* key;
        Map section;
        bool drawn;
    } cases[] = {
        {"switchSprites", {{"sprites", List{Map{{"name", "a"}}}}}, true},
        {"rotateSprites", {{"sprites", List{Map{{"name", "a"}}}}}, true},
        {"labelSupplements", {{"labels", List{Map{{"needFlagID", 5}}}}}, true},
        {"useInput", {{"defaultAdd", true}, {"sprites", List{Map{{"name", "in"}}}}}, true},
        {"changingSprites", {{"name", "reel"}, {"sprites", List{Map{{"indexs", List{0}}}}}}, true},
        {"sliderSprites", {{"sprites", List{Map{{"name", "a"}}}}}, false},
        {"orderSprites", {{"sprites", List{Map{{"name", "a"}}}}}, false},
        {"useInputRotate", {{"supplement", Map{{"name", "crank"}}}}, false},
    };
    // Flag 5 is not set in this test, so every section starts with a closed gate. The fields are
    // copied because the gate and the answer are added to them.
    for (const auto& [key, fields, drawn] : cases) {
        Map section = fields;
        section.set("needFlagID", 5);
        section.set("answer", Map{{"answer", "0"}});
        build({{key, section}}, ShowType::Answer);
        EXPECT_EQ(!view->getChildren().empty(), drawn) << key;
        // A hint waives nothing: the same record that an answer may draw leaves the view empty.
        build({{key, section}}, ShowType::Hint);
        EXPECT_TRUE(view->getChildren().empty()) << key;
    }
    // No gate is involved here. The label has to show the text of the section's answer, which
    // proves that a preview fills in the solution just as an answer does.
    build({{"labelSupplements", Map{{"labels", List{Map{}}}, {"answer", Map{{"answer", "7"}}}}}},
          ShowType::AnswerPreview);
    EXPECT_EQ(dynamic_cast<CountUpLabel&>(*view->getChildren().at(0)).getString(), "7") << "a preview is solved too";
}

TEST_F(BuilderTest, SkeletalFigureHasAGate) {
    // The files are put where the title's resources are looked up, and before the first build, so
    // that the closed gate is the only reason for the empty view.
    const auto folder = installDir() / EscapeDataManager::getInstance().getResourceDir();
    // The copy has to be called page.png, since the atlas written next names its page so.
    std::filesystem::copy(resourcesDir() / "kira.png", folder / "page.png");
    // A page with a single region of 8 by 4. The stream is a temporary, so the file is closed and
    // complete at the end of the statement, before anything reads it.
    std::ofstream(folder / "cat.atlas") << "page.png\ntail\nbounds:0,0,8,4";
    // One root bone without slots or skins is enough for a figure that loads.
    std::ofstream(folder / "cat.json") << R"({"bones": [{"name": "root"}]})";
    const Map record{{"spine", Map{{"name", "cat"}, {"needFlagID", 5}}}};
    build(record);
    EXPECT_TRUE(view->getChildren().empty());
    data.setEnableFlag(5);
    build(record);
    EXPECT_THAT(childNames(*view), ElementsAre("cat"));
}

// Drag pieces have no section gate, only the gates of their entries.
TEST_F(BuilderTest, PiecesAndSlotsHaveGatesOfTheirOwn) {
    addPictures({"a", "b", "c"});
    data.setShowingAngle(1);
    // Flag 5 is not set, yet pieces appear, so the section's gate is not asked. At the showing
    // angle 1, "a" has no gate and "c" matches, while "b" asks for 0 and stays out.
    build({{"dragSprites", Map{{"needFlagID", 5},
                               {"sprites", List{Map{{"name", "a"}}, Map{{"name", "b"}, {"needAngle", 0}},
                                                Map{{"name", "c"}, {"needAngle", 1}}}}}}});
    // The size is asserted because the lines below index into the list.
    ASSERT_EQ(manager.dragSprites.size(), 2u);
    EXPECT_EQ(view->getChildren().size(), 2u);
    EXPECT_TRUE(shows(*manager.dragSprites[0], "a"));
    EXPECT_TRUE(shows(*manager.dragSprites[1], "c"));

    build({{"orderSprites", Map{{"sprites", List{Map{{"name", "a"}}, Map{{"name", "b"}, {"needAngle", 0}},
                                                 Map{{"name", "c"}, {"needAngle", 1}}}}}}});
    ASSERT_EQ(manager.orderSprites.size(), 2u) << "an order slot is gated by the showing angle as well";
    // The numbers start at 0 and skip no entry: "a" is 0, the hidden "b" keeps 1 and "c" is 2.
    // Counting only the drawn slots would give "c" a 1.
    EXPECT_EQ(manager.orderSprites[1]->getNumber(), 2) << "numbered among all its entries";
}

TEST_F(BuilderTest, SectionsLendTheirSoundsAndTimes) {
    addPictures({"reel_0_0.png"});
    const Map own{{"playSE", "own"}};
    // The first of the two entries has its own sound and the second has none, so one string of two
    // words shows both whether the section lends its sound and whether an entry may override it.
    const auto section = [&](const char* key) { return Map{{key, List{own, Map{}}}, {"playSE", "lent"}}; };
    Map slider = section("sprites");
    // A 0 counts as no duration at all, so the sliders should keep their default instead of taking
    // it over.
    slider.set("duration", 0);
    // The fields sit on the section while x and y sit on the single reel, so both sources can be
    // checked on one sprite.
    const Map reels{{"name", "reel"},     {"duration", 2},
                    {"zOrder", 3},        {"playSE", "lent"},
                    {"deflection", 0.2f}, {"sprites", List{Map{{"indexs", List{0}}, {"x", 0.25f}, {"y", 0.5f}}}}};
    build({{"rotateSprites", section("sprites")},
           {"sliderSprites", slider},
           {"labelSupplements", section("labels")},
           {"orderSprites", section("sprites")},
           {"changingSprites", reels}});

    // Joins the sounds in drawing order, each followed by a space, which is why the expected
    // strings end in one.
    const auto heard = [](const auto& parts) {
        std::string sounds;
        for (const auto& part : parts)
            sounds += part->getPlaySE() + " ";
        return sounds;
    };
    // Only the turning sprites let an entry's own sound win; in the other lists with two entries
    // the section's sound stands for both.
    EXPECT_EQ(heard(manager.rotateSprites), "own lent ");
    EXPECT_EQ(heard(manager.sliderSprites), "lent lent ") << "a slider has no sound of its own";
    EXPECT_EQ(heard(manager.countUpLabels), "lent lent ");
    EXPECT_EQ(heard(manager.orderSprites), "lent lent ");
    EXPECT_EQ(heard(manager.changingSprites), "lent ");
    EXPECT_NE(manager.sliderSprites.at(1)->getDuration(), 0) << "a duration of 0 lends nothing";
    const auto& reel = *manager.changingSprites.at(0);
    // The section's duration of 2 arrives, and the delay is 1 although the record gives none.
    EXPECT_EQ(std::pair(reel.getDelay(), reel.getDuration()), std::pair(1.0f, 2.0f));
    EXPECT_EQ(reel.getLocalZOrder(), 3);
    EXPECT_EQ(reel.getDeflection(), 0.2f);
    // The reel's x and y serve twice: as its anchor point and, times 600 and 900, as its position
    // of 150 and 450.
    EXPECT_THAT(reel.getAnchorPoint(), isAt(0.25f, 0.5f));
    EXPECT_THAT(reel.getPosition(), isAt(150, 450));
}

// Parts sound when the player moves them. However a view is drawn, and whatever its reels do meanwhile, drawing it
// is silent.
TEST_F(BuilderTest, DrawingsAreSilent) {
    addNumberedPictures("sup_7_0", 3);
    // One entry carries the fields of all kinds of parts, so that the same section can be built
    // under each of the six keys.
    const Map part{{"playSE", "tap.mp3"}, {"indexs", List{0, 1, 2}}, {"count", 3}};
    Map section{{"name", "sup_7"},
                {"sprites", List{part}},
                {"labels", List{part}},
                {"playSE", "tap.mp3"},
                {"answer", Map{{"answer", "2"}}}};
    for (const auto* key :
         {"switchSprites", "rotateSprites", "sliderSprites", "orderSprites", "changingSprites", "labelSupplements"}) {
        // Six sections in six ways of showing make 36 drawings, since setting a part to its solved
        // state is a move too and could sound.
        for (const auto type : {ShowType::Play, ShowType::AnswerPreview, ShowType::Answer, ShowType::Photo,
                                ShowType::HintPreview, ShowType::Hint}) {
            build({{key, section}}, type);
            // Gives the reels time to change their pictures, so that a sound made after the
            // drawing is caught as well.
            wait(3);
            EXPECT_TRUE(sounds.take().empty()) << key << " " << static_cast<int>(type);
        }
    }
}

TEST_F(BuilderTest, InputPicturesFollowTheirAddMode) {
    addPictures({"a", "b", "sup_7_2.png", "m"});
    // The first entry is raised by its z-order, the second waits for flag 5, which is not set, and
    // the third has no name and is called sup_7_2.png after the back and its index among the
    // entries.
    const List entries{Map{{"name", "a"}, {"zOrder", 2}}, Map{{"name", "b"}, {"needFlagID", 5}}, Map{}};
    const struct {
        Map section;
        std::vector<std::string> shown;
    } cases[] = {
        {{{"sprites", entries}}, {}},
        {{{"sprites", entries}, {"defaultAdd", true}}, {"sup_7_2.png", "a"}},
        {{{"sprites", entries}, {"defaultAdd", true}, {"addType", 0}}, {}},
        {{{"sprites", entries}, {"addType", 2}}, {"sup_7_2.png", "a"}},
        {{{"animateSupplements", Map{{"1", "m"}}}, {"sprites", entries}, {"addType", 1}, {"zOrder", -1}}, {"m"}},
    };
    for (const auto& [section, shown] : cases) {
        build({{"useInput", section}});
        EXPECT_EQ(childNames(*view), shown);
    }
    // The view still holds the last case, whose section gives its z-order to the animated picture.
    EXPECT_EQ(view->getChildByName("m")->getLocalZOrder(), -1);
}

TEST_F(BuilderTest, TurningInputIsPlacedByItsHandle) {
    addPictures({"sup_7"});
    build({{"useInputRotate", Map{{"zOrder", 2}, {"supplement", Map{{"x", 0.25f}, {"y", 0.5f}}}}}});
    ASSERT_THAT(childNames(*view), ElementsAre("sup_7")) << "named after the back without a name of its own";
    const auto& handle = *view->getChildren().front();
    EXPECT_EQ(handle.getLocalZOrder(), 2);
    // The handle's x of 0.25 and y of 0.5 place the picture at 150 and 450, while its width is
    // fitted to the full 600 of the view.
    EXPECT_THAT(handle.getPosition(), isAt(150, 450));
    EXPECT_FLOAT_EQ(handle.getBoundingBox().size.width, 600);
}

TEST_F(BuilderTest, ChangingPartsStartOnlyOnceTheirFlagsAreSet) {
    addPictures({"reel_0_0.png"});
    const Map record{
        {"changingSprites",
         Map{{"name", "reel"}, {"startFlags", List{4, 5}}, {"sprites", List{Map{{"indexs", List{0, 1}}}}}}}};
    // Only one of the two start flags is set, so the reel is drawn but stands still. It takes both
    // to set it going, whichever way the view is shown.
    data.setEnableFlag(5);
    build(record);
    EXPECT_TRUE(manager.changingSprites.at(0)->getStoped());
    data.setEnableFlag(4);
    for (const auto type : {ShowType::Play, ShowType::Photo, ShowType::Hint}) {
        build(record, type);
        const auto& reel = dynamic_cast<ChangingSprite&>(*view->getChildren().at(0));
        EXPECT_FALSE(reel.getStoped()) << static_cast<int>(type);
    }
}

TEST_F(BuilderTest, ClosingAnItemTakesItsLockAway) {
    install({.items = {{"3", Map{{"pattern", Map{}}}}}});
    // The second argument chooses the list: true for the close-up, false for the room. Both locks
    // hang on the same view here so that its children tell which of them was removed.
    manager.addPatternSprite(*view, true, data.getItemData(3), ShowType::Play);
    manager.addPatternSprite(*view, false, data.getItemData(3), ShowType::Play);
    ASSERT_EQ(view->getChildren().size(), 2u);
    // Clearing the close-up's lock takes the node off the view as well as out of the list.
    manager.clearPatternSprites(true);
    EXPECT_TRUE(manager.patternSpritesOnPopUp.empty());
    ASSERT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(view->getChildren().front(), manager.patternSprites.at(0));
    // Clearing the room's lock only empties the list. The node stays a child, so whoever rebuilds
    // the room has to clear the view too.
    manager.clearPatternSprites(false);
    EXPECT_TRUE(manager.patternSprites.empty());
    EXPECT_EQ(view->getChildren().size(), 1u) << "the room view drops it with its other children";

    // The view still holds the room's old lock, so with the new one of the close-up it has two
    // children.
    manager.addPatternSprite(*view, true, data.getItemData(3), ShowType::Play);
    manager.clearPatternSprites(false);
    EXPECT_EQ(manager.patternSpritesOnPopUp.size(), 1u);
    EXPECT_EQ(view->getChildren().size(), 2u) << "a close-up keeps its lock while the room view is rebuilt";
}

TEST_F(BuilderTest, PanelIsRecordedOnlyWhileAllowedAndDue) {
    // Panel 1 needs both of its flags, panel 2 ends with either of its two, and panel 3 has no
    // conditions. None has an ad id.
    install({.panelAds = {{"1", Map{{"needFlags", List{3, 5}}}},
                          {"2", Map{{"removeFlags", List{8, 9}}}},
                          {"3", Map{{"x", 0.5f}}}}});
    data.setEnableFlag(3);
    manager.showPanel(*view, 1);
    EXPECT_TRUE(manager.shownPanelIDs.empty()) << "one needed flag is missing";
    data.setEnableFlag(5);
    data.setEnableFlag(9);
    manager.showPanel(*view, 2);
    EXPECT_TRUE(manager.shownPanelIDs.empty()) << "one ending flag is set";

    // Flags 3 and 5 are both set by now, so panel 1 is due and only the stop can keep it away.
    data.setStopPanelAd(true);
    manager.showPanel(*view, 1);
    EXPECT_TRUE(manager.shownPanelIDs.empty()) << "panel ads are stopped";
    data.setStopPanelAd(false);

    data.setNowBack(1, ReplaceType::None);
    // Without a number the panel is that of the current back, which was just set to 1.
    manager.showPanel(*view);
    EXPECT_EQ(manager.shownPanelIDs.size(), 1u) << "the panel of the back in view";
    manager.showPanel(*view, 3);
    EXPECT_THAT(manager.shownPanelIDs, ElementsAre("")) << "two panels without an ad id count as one";
    manager.hidePanel();
    manager.showPanel(*view, 3);
    EXPECT_EQ(manager.shownPanelIDs.size(), 1u);
}

TEST_F(BuilderTest, TouchAreasAreDrawnInTheViewsOwnMeasures) {
    DebugManager::getInstance().init({.environment = BuildEnvironment::Development});
    // A halved view tells its own measures from those on the screen: the expected corners are
    // those of 600 by 900, not of 300 by 450.
    view->setScale(0.5f);
    // Reads the outline back from a fan of triangles. The first triangle gives the first two
    // points, then the third vertex of each triangle adds one. A rectangle has 2 triangles and
    // gives 4 points; 48 triangles give 50.
    const auto corners = [](const DrawNode& node) {
        const auto& triangles = node.getTriangles();
        std::vector<Vec2> points{triangles.at(0).position, triangles.at(1).position};
        for (std::size_t i = 2; i < triangles.size(); i += 3)
            points.push_back(triangles[i].position);
        return points;
    };

    // Without a node to reuse, a new one is made and hung on the view. The corners are 0.1 × 600 =
    // 60 and 0.2 × 900 = 180, plus a width of 300 and a height of 225.
    const auto box =
        manager.addTouchAreaSprite(*view, nullptr, {{"x", 0.1f}, {"y", 0.2f}, {"width", 0.5f}, {"height", 0.25f}},
                                   /*outlined=*/false);
    EXPECT_EQ(box->getParent(), view.get());
    EXPECT_THAT(corners(*box), ElementsAre(isAt(60, 180), isAt(360, 180), isAt(360, 405), isAt(60, 405)));
    const Color4 fill = box->getTriangles().at(0).color;
    EXPECT_EQ(fill.g + fill.b, 0);
    EXPECT_NEAR(fill.r, 102, 1) << "a translucent red";
    EXPECT_NEAR(fill.a, 128, 1);

    // Passing the box back in redraws the same node. The old rectangle must be wiped first, or
    // more than 50 points would be counted below.
    const auto ring = manager.addTouchAreaSprite(*view, box, {{"x", 0.5f}, {"y", 0.5f}, {"radius", 0.1f}}, false);
    EXPECT_EQ(ring, box);
    const auto points = corners(*ring);
    ASSERT_EQ(points.size(), 50u);
    // The radius goes by the width: 0.1 × 600 = 60. The first point lies at 45 degrees, about 42.4
    // from the centre on both axes, and point 25 of 50 lies opposite.
    EXPECT_THAT(points[0],
                isAt(300 + 60 * std::numbers::sqrt2_v<float> / 2, 450 + 60 * std::numbers::sqrt2_v<float> / 2));
    EXPECT_THAT(points[25],
                isAt(300 - 60 * std::numbers::sqrt2_v<float> / 2, 450 - 60 * std::numbers::sqrt2_v<float> / 2));
    EXPECT_EQ(ring->getLocalZOrder(), 0);
    manager.addTouchAreaSprite(*view, ring, {{"radius", 0.1f}}, /*outlined=*/true);
    EXPECT_EQ(ring->getLocalZOrder(), 100);
    // The fill alone has 48 triangles of 3 vertices, that is 144, so anything beyond that is the
    // outline.
    EXPECT_GT(ring->getTriangles().size(), 48u * 3) << "with its border";

    const auto picture = Sprite::createRectangle({100, 200});
    manager.createDebugLabel(*picture, 3);
    const auto label = picture->getChildByName<Label>("debugNameLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "item_3");
    EXPECT_THAT(label->getPosition(), isAt(7, 184));
    EXPECT_THAT(label->getAnchorPoint(), isAt(0, 0.5f));
    EXPECT_FLOAT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getLocalZOrder(), 100);
    EXPECT_EQ(label->getTextColor(), withAlpha(colors::kBlack));
    EXPECT_EQ(label->getEffects(),
              (TextEffects{.bold = true, .outlineColor = withAlpha(colors::kWhite), .outlineWidth = 5}));
    const auto back = Sprite::createRectangle({100, 200});
    manager.showBackName(*back, 9);
    EXPECT_THAT(back->getChildByName("debugNameLabel")->getPosition(), isAt(3, 30));
    // The lid is a child of the box and not painted into it, so it vanishes only if the box hands
    // its opacity down.
    addPictures({"box.png", "lid"});
    install({.items = {{"3", Map{{"name", "box.png"}, {"supplements", Map{{"0", List{"lid"}}}}}}}});
    const auto itemBox = manager.createItemBox(3);
    EXPECT_EQ(itemBox->getChildByName<Label>("debugNameLabel")->getString(), "item_3");
    itemBox->setOpacity(0);
    EXPECT_EQ(itemBox->getChildByName("lid")->getDisplayedColor().a, 0) << "a box fades as a whole";
}

TEST_F(BuilderTest, MissingPicturesAreReportedAndClippedOnesFadeWithTheirView) {
    HostRecorder host;
    addPictures({"mask", "fish"});
    // "lost" is left out of the pictures above, but its entry is due because the unset key matches
    // 0. So the builder tries to draw it and has to report the name.
    build({{"supplements_other", List{Map{{"name", "lost"}, {"key", "k"}, {"values", List{0}}}}},
           {"clippingNodes", List{Map{{"name", "mask"}, {"supplements", List{Map{{"name", "fish"}}}}}}}});
    std::vector<std::string> notes;
    for (const auto& arguments : host.getArguments("FireBaseBridge.logForCrashlytics"))
        notes.push_back(arguments[0].asString());
    // Other notes may be recorded in the same drawing, so it is enough that one of them ends with
    // the missing name.
    EXPECT_THAT(notes, testing::Contains(testing::EndsWith("スプライトネームlost")));

    EXPECT_EQ(view->getChildByName("mask")->getChildByName("fish")->getBoundingBox(), (Rect{{}, kView}))
        << "fitted to the view";
    // The opacity has to pass from the view through the clipping node to the picture, two levels
    // down.
    view->setCascadeOpacityEnabled(true);
    view->setOpacity(0);
    EXPECT_EQ(view->getChildByName("mask")->getChildByName("fish")->getDisplayedColor().a, 0);

    // Every flag picture is noted before it is made, with the drawing that asked for it.
    host.clear();
    build({{"supplements", Map{{"0", List{"mask"}}}}}, ShowType::Photo);
    const auto crumbs = host.getArguments("FireBaseBridge.logForCrashlytics");
    ASSERT_EQ(crumbs.size(), 1u);
    // The note ends with the back's number, the picture's name and the way of showing as a number,
    // which is 3 for a photo.
    EXPECT_THAT(crumbs[0][0].asString(), testing::EndsWith("：表示背景番号7：スプライトネームmask：ShowType：3"));
}

TEST_F(BuilderTest, CloseUpHasParticlesAndLabelsTakeTheSectionsLook) {
    installFile("embers.plist", Map{{"maxParticles", 20}});
    buildItem({{"particles", List{Map{{"name", "embers.plist"}}}},
               {"labelSupplements", Map{{"enableOutline", true}, {"fontSize", 0.1f}, {"labels", List{Map{}}}}}},
              0);
    ASSERT_EQ(manager.particles.size(), 1u);
    EXPECT_EQ(manager.particles[0]->getParent(), view.get());
    // The single label sets nothing itself, so its outline and its size of 0.1 × 600 = 60 can only
    // come from the section.
    EXPECT_GT(manager.countUpLabelsOnPopUp.at(0)->getOutlineSize(), 0);
    EXPECT_EQ(manager.countUpLabelsOnPopUp.at(0)->getFontSize(), 60) << "a tenth of the width";
}

// A font that is not where the section says is looked for among the title's files.
TEST_F(BuilderTest, LabelsFindTheirFont) {
    const auto given = (resourcesDir() / "fonts" / "CooperBlackRegular.ttf").string();
    // The first path exists as given and is used unchanged. The second does not, so it is resolved
    // against the title's resource folder.
    for (const auto& [path, used] :
         {std::pair{given, given},
          {"fonts/mine.ttf", EscapeDataManager::getInstance().getResourceDirWithFile("fonts/mine.ttf")}}) {
        build({{"labelSupplements", Map{{"fontPath", path}, {"labels", List{Map{}}}}}});
        EXPECT_EQ(manager.countUpLabels.at(0)->getFontPath(), used);
    }
}

TEST_F(BuilderTest, ItemsHaveTheirDifferences) {
    addPictures({"box.png", "vase"});
    // The item's own record names no supplements, so the vase can only come from the minigame's
    // entry for item 3. Both records have to be installed together, which is why this test does
    // not go through the item helper.
    install({.items = {{"3", Map{{"name", "box.png"}}}},
             .minigame = {{"startFlagID", 100},
                          {"mystery", Map{{"1", Map{{"onItem", true},
                                                    {"supplements", Map{{"3", List{Map{{"name", "vase"}}}}}}}}}}}});
    // The map is built from the installed records, so it is loaded after them and before the
    // drawing.
    data.loadMysteryMap();
    data.setEnableFlag(100);
    manager.addSupplementToPopUp(*view, 3, 0, true, ShowType::Play);
    EXPECT_THAT(childNames(*view), ElementsAre("vase"));
    EXPECT_THAT(childNames(*manager.createItemBox(3)), ElementsAre("vase"));
}

TEST_F(BuilderTest, KeeperSpriteNamesItselfAndNeedsItsPicture) {
    addPictures({"box.png"});
    // The name is a fixed one and not that of the picture. A missing picture gives a null pointer,
    // which callers have to check.
    EXPECT_EQ(SupplementsManageSprite::create("box.png")->getName(), "manageName");
    EXPECT_EQ(SupplementsManageSprite::create("lost.png"), nullptr);
}

TEST_F(BuilderTest, PatternLockTakesItsSoundAndAnchoring) {
    install({.backs = {{"7", Map{{"pattern", Map{{"playSE", "draw.mp3"}, {"centeringAnchor", true}}}}}}});
    // Empties the list first, so that index 0 is the lock added on the next line.
    manager.clearPatternSprites(false);
    manager.addPatternSprite(*view, false, data.getBackData(7), ShowType::Play);
    EXPECT_EQ(manager.patternSprites.at(0)->getPlaySE(), "draw.mp3");
    EXPECT_TRUE(manager.patternSprites.at(0)->getCenteringAnchor());
}

TEST_F(BuilderTest, MarksOfAComposedPicture) {
    addBlankFrames({"hintline.png", "round_square_icon.png", "comment_mark.png", "box.png", "sup_130_hint.png"});
    install({.items = {{"3", Map{{"name", "box.png"}}}}, .otherStrings = {{"imageColorCode", "336699"}}});
    // Makes new views on each call, because a view becomes a child of the picture it is given to
    // and cannot serve a second one.
    const auto views = [] {
        return std::vector<SpritePtr>{Sprite::createRectangle(kView), Sprite::createRectangle(kView)};
    };
    const auto plain = manager.createBacksSprite(views(), {}, ShowType::AnswerPreview, true);
    // The text and the item would each bring a mark, yet with no view to lie on the picture stays
    // without children.
    EXPECT_TRUE(manager.createBacksSprite({}, {{"text", "..."}, {"useItemID", 3}}, ShowType::HintPreview, false)
                    ->getChildren()
                    .empty())
        << "marks need a view";
    ASSERT_EQ(plain->getChildren().size(), 3u) << "two views and the dividing lines, no comment without a text";
    EXPECT_THAT(plain->getChildren().back()->getPosition(), isAt(300, 450));
    EXPECT_NEAR(plain->getChildren().back()->getBoundingBox().size.width, 600, 0.01) << "across the whole picture";
    EXPECT_EQ(plain->getColor(), (Color3{0x33, 0x66, 0x99})) << "the title's colour shows where no view lies";

    const auto marked = manager.createBacksSprite(views(), {{"text", "..."}, {"useItemID", 3}, {"isItem", true}},
                                                  ShowType::AnswerPreview, true);
    ASSERT_EQ(marked->getChildren().size(), 5u) << "and a comment mark and a badge";
    // The badge is child 3 of the five. It holds the item's picture as its first child, at 0.9 of
    // its own width.
    const auto& badge = dynamic_cast<Sprite&>(*marked->getChildren().at(3));
    EXPECT_EQ(badge.getColor(), colors::kGold) << "the badge of an item";
    const auto& box = *badge.getChildren().at(0);
    EXPECT_NEAR(box.getBoundingBox().size.width, 0.9f * badge.getContentSize().width, 0.01f);

    // The stage actions are asked to animate a picture by its key, as an answer or as a hint. An answer's replay
    // goes round for as long as it is shown; a hint that they do not know runs out.
    const auto answer = add(manager.createBacksSprite({}, {{"key", "unknown"}}, ShowType::Answer, true));
    const auto hint = add(manager.createBacksSprite({}, {{"key", "unknown"}}, ShowType::Hint, false));
    // Long enough for the unknown hint to finish, whereas the answer's actions must still be
    // running.
    wait(2);
    EXPECT_GT(answer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
    const auto ornament =
        add(manager.createBacksSprite({Sprite::createRectangle(kView)}, {{"key", "obje"}}, ShowType::Hint, false));
    EXPECT_EQ(ornament->getChildren().size(), 1u) << "a hint that they know is shown its way";
}

using ClippedPictureTest = PixelTest;

// A clipped picture shows through every pixel of its stencil that is not wholly clear, so that a mask has its shape.
TEST_F(ClippedPictureTest, ShowsThroughEveryPixelOfItsStencilThatIsNotClear) {
    const auto stencil = createAlphaStepsStencil();
    const auto parent = add(Node::create());
    // The manager hangs the clipping node on the parent itself; the test only adds the picture to
    // be clipped.
    const auto clip = SupplementsManager::getInstance().createClippingNodeToCenter(stencil, *parent);
    // The picture covers 0 to 400 across, beyond all three sample points, so black at 20 can only
    // be the stencil's doing.
    const auto picture = Sprite::createRectangle({400, 100}, colors::kRed);
    picture->setPosition(200, 50);
    clip->addChild(picture);
    for (const auto& [x, color] : {std::pair{20.0f, colors::kBlack}, {150, colors::kRed}, {280, colors::kRed}})
        EXPECT_THAT(pixelAt(x, 50), looksLike(color)) << x;
}

using ParticlePictureTest = PixelTest;

// Particles that are alive go with their emitter, so that those of a view move with it.
TEST_F(ParticlePictureTest, LivingParticlesMoveWithTheirView) {
    const auto view = add(Node::create());
    const auto sparks = SupplementsManager::getInstance().getParticleFromPlist(
        writeScratch("spark.plist", formatPropertyList(oneRedParticle())));
    ASSERT_TRUE(sparks);
    sparks->setPosition(100, 100);
    view->addChild(sparks);
    // Lets a particle come to life before the view moves. One born afterwards would be in the
    // right place in any case and prove nothing.
    wait(0.5);
    view->setPosition(200, 200);
    // The emitter sits at 100 in a view moved by 200, so the particle belongs at 300. The old spot
    // must be black, or the particle has stayed where it was born.
    EXPECT_THAT(pixelAt(300, 300), looksLike(colors::kRed));
    EXPECT_THAT(pixelAt(100, 100), looksLike(colors::kBlack));
}

} // namespace
} // namespace ombrel
