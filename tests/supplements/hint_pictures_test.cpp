// Hint and answer pictures: what they show, how they are laid out, and that they change nothing.
#include <algorithm>
#include <filesystem>

#include "core/debug_manager.h"
#include "data/escape_data_manager.h"
#include "engine/scene/draw_node.h"
#include "engine/text/label.h"
#include "sprites/count_up_label.h"
#include "supplements/supplements_manager.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Draws hint and answer pictures from small records and reads the outcome off the node tree. The
// constructor registers plain pictures for back 7 and item 3; drawAnswer and drawHint turn a
// record into a sprite, and child picks one of its parts. The stage is 600 by 900, so a record's x
// of 0.5 lies at 300 and its y of 0.5 at 450.
class HintPicturesTest : public StageTest {
protected:
    HintPicturesTest() {
        addBlankFrames({"back_7.png"}, kView);
        addBlankFrames({"box.png", "box_side.png", "finger_hint.png", "hintline.png", "round_square_icon.png",
                        "comment_mark.png"});
        // An empty back is enough for tests that need just something to draw on; the others call
        // installBack again with a record of their own.
        installBack({});
    }

    // Item 3 goes in together with the back, so a test that replaces the back still finds the item
    // for its badges. The item has one turned picture besides its own.
    static void installBack(const Map& record) {
        install({.backs = {{"7", record}},
                 .items = {{"3", Map{{"name", "box.png"}, {"angles", Map{{"images", List{"box_side.png"}}}}}}}});
    }

    /// The answer picture of a back with this one section.
    SpritePtr drawAnswer(const std::string& key, Map section, const Variant& answer, ShowType type = ShowType::Answer) {
        // Written into the by-value parameter, so that callers can use one const section for
        // several answers. An answer is either a text that holds the parts' values in order or a
        // list of settings that name the parts.
        section.set("answer", Map{{"answer", answer}});
        installBack({{key, section}});
        // On the stage from the start, because replayed answers move only as the stage's time
        // passes.
        return add(manager.createAnswerSprite({{"id", 7}}, type));
    }

    // Leaves the picture off the stage, unlike drawAnswer; a test that waits for movement has to
    // add it itself.
    SpritePtr drawHint(const Map& record, ShowType type = ShowType::Hint) {
        return manager.createHintSprite(record, type);
    }

    // Throws when the index is past the last child or the child has another type, so a wrong tree
    // fails right here and no null is handed on.
    template <class T = Sprite>
    static T& child(const SpritePtr& parent, std::size_t index) {
        return dynamic_cast<T&>(*parent->getChildren().at(index));
    }

    SupplementsManager& manager = SupplementsManager::getInstance();
};

TEST_F(HintPicturesTest, AnswersShowEachKindOfPartSolved) {
    addNumberedPictures("sup_7_1", 3);
    // The third position gives x alone and its y reads as 0, so value 2 puts a slider at (300, 0).
    // The angle is the size of one turning step, 30 degrees.
    const Map part{{"angle", 30}, {"indexs", List{0}}, {"positions", List{Map{}, Map{}, Map{{"x", 0.5f}}}}};
    const Map section{{"name", "sup_7"}, {"sprites", List{part, part}}};
    addNumberedPictures("sup_7_0", 1);

    for (const auto* key : {"switchSprites", "orderSprites", "changingSprites"}) {
        const auto picture = drawAnswer(key, section, "02");
        wait(5);
        EXPECT_TRUE(shows(child(picture, 1), "sup_7_1_2.png")) << key;
    }
    EXPECT_THAT(child(drawAnswer("sliderSprites", section, "92"), 1).getPosition(), isAt(300, 0));
    // A turn takes two digits of the text per part: "0311" reads as 3 and 11, and 11 steps of 30
    // degrees make 330. A setting holds the number of steps itself, so 2 gives 60.
    EXPECT_EQ(child(drawAnswer("rotateSprites", section, "0311"), 1).getRotation(), 330);
    EXPECT_EQ(child(drawAnswer("rotateSprites", section, List{setting("rotate_sup_7_1", 2)}), 1).getRotation(), 60);
    EXPECT_TRUE(shows(child(drawAnswer("switchSprites", section, List{setting("sup_7_1", 1)}), 1), "sup_7_1_1.png"));
    // Part 0 now starts on index 2 and so needs three pictures. The setting names part 1 alone and
    // must not send part 0 back to its first picture.
    addNumberedPictures("sup_7_0", 3);
    const Map shelves{{"name", "sup_7"}, {"sprites", List{Map{{"index", 2}}, part}}};
    EXPECT_TRUE(shows(child(drawAnswer("switchSprites", shelves, List{setting("sup_7_1", 1)}), 0), "sup_7_0_2.png"))
        << "a switch that the answer does not name stays as it starts";
    // The answers above solve these very parts, yet drawing them has to leave the player's own
    // flags as they were.
    for (const auto* key : {"switch_sup_7_1", "order_sup_7_1", "rotate_sup_7_1", "slide_sup_7_1"})
        EXPECT_EQ(stored(key), "") << key;

    // The stroke runs over areas 0, 2 and 1. The h stands for no area and adds neither a dot nor a
    // line.
    const auto lock = drawAnswer("pattern", {{"startPoses", List{Map{}, Map{{"x", 0.5f}}, Map{{"y", 0.5f}}}}}, "02h1");
    EXPECT_EQ(child(lock, 0).getChildren().size(), 5u) << "three dots and two lines";
    // The manager is a single shared instance that outlives this picture, so a lock drawn as an
    // answer must not stay in its list.
    EXPECT_TRUE(manager.patternSprites.empty());
}

// A stroke dots each area that it passes and joins them in turn; its areas lie where the record puts them.
TEST_F(HintPicturesTest, PatternAnswerDotsEachAreaOfItsStroke) {
    // Area 3 is not on the stroke "0142" and gets no mark. The others lie at (60, 90) for 0, (300,
    // 0) for 1, (0, 450) for 2 and (540, 810) for 4; a coordinate that is left out reads as 0.
    const List areas{Map{{"x", 0.1f}, {"y", 0.1f}}, Map{{"x", 0.5f}}, Map{{"y", 0.5f}}, Map{},
                     Map{{"x", 0.9f}, {"y", 0.9f}}};
    const auto picture = drawAnswer("pattern", {{"startPoses", areas}, {"centeringAnchor", true}}, "0142");
    const Vec2 first = kView.at(0.1f, 0.1f), second = kView.at(0.5f, 0), fifth = kView.at(0.9f, 0.9f),
               third = kView.at(0, 0.5f);
    const auto middle = [](Vec2 from, Vec2 to) { return (from + to) * 0.5f; };
    // Each leg lies over the dot that it leaves; the last one's far dot comes before it.
    const std::vector<Vec2> centres{first, middle(first, second), second, middle(second, fifth), fifth,
                                    third, middle(fifth, third)};
    const auto& marks = child(picture, 0).getChildren();
    // Four dots and three lines make seven. The test stops here on another count, since the loop
    // uses one index for both lists.
    ASSERT_EQ(marks.size(), centres.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // The box starts as a point on the first vertex; a default box would pull in the origin
        // and shift the centre. Once grown over the vertices, its centre is the middle of a dot
        // and of a slanted line alike, so one check serves both.
        Rect reach{dynamic_cast<const DrawNode&>(*marks[i]).getTriangles().at(0).position, {}};
        for (const auto& vertex : dynamic_cast<const DrawNode&>(*marks[i]).getTriangles())
            reach = reach.unitedWith({vertex.position, {}});
        EXPECT_THAT(reach.center(),
                    testing::FieldsAre(testing::FloatNear(centres[i].x, 1), testing::FloatNear(centres[i].y, 1)))
            << "mark " << i;
    }
}

TEST_F(HintPicturesTest, LabelAnswersLeaveThePlayersDialsAlone) {
    // Flag 5 is not set in this test, so the third label is one that the back itself would hold
    // back.
    const Map section{{"labels", List{Map{}, Map{}, Map{{"needFlagID", 5}}}}};
    const auto read = [](const SpritePtr& picture) {
        std::string text;
        for (std::size_t i = 0; i < picture->getChildren().size(); ++i)
            text += child<CountUpLabel>(picture, i).getString();
        return text;
    };
    data.setTemporaryFlag("label_7_0", 9);
    // Characters are dealt out to the labels, not bytes: the second one is longer than a byte and
    // still lands whole in one label.
    EXPECT_EQ(read(drawAnswer("labelSupplements", section, "Aあ")), "Aあ");
    // The first label shows the answer's 1 and not the player's 9, the second is not named and
    // shows 0, and the third shows its 3 although flag 5 is unset.
    EXPECT_EQ(read(drawAnswer("labelSupplements", section, List{setting("label_7_0", 1), setting("label_7_2", 3)})),
              "103");
    // Naming a label twice is the hard case for giving its flag back: the value to return to is
    // the 9 from before the first setting, not the 1 between the two.
    drawAnswer("labelSupplements", section, List{setting("label_7_0", 1), setting("label_7_0", 2)});
    EXPECT_EQ(stored("label_7_0") + stored("label_7_2"), "9");
}

TEST_F(HintPicturesTest, InputAnswersAreReplayedAndHeardOnlyWhenEnlarged) {
    addPictures({"one", "ten", "crank"});
    // A step is one character, and letters count on from 9: "A1" enters step 10, the picture
    // "ten", and then step 1, the picture "one".
    Map section{{"animateSupplements", Map{{"1", "one"}, {"10", "ten"}}}, {"playSE", "p.mp3"}, {"duration", 0.4f}};
    const auto preview = drawAnswer("useInput", section, "A1", ShowType::AnswerPreview);
    // One pass takes 1.2 + 0.9 + 1.7 = 3.8 seconds. The second finds the same pictures at the same
    // moments, so the preview starts over by itself at that pace.
    for (int round = 0; round < 2; ++round) {
        wait(1.2);
        EXPECT_EQ(preview->getChildByName("ten")->getOpacity(), 255);
        wait(0.9);
        EXPECT_EQ(preview->getChildByName("ten")->getOpacity(), 0);
        EXPECT_EQ(preview->getChildByName("one")->getOpacity(), 255);
        wait(1.7);
    }
    // The section does name a sound, so the silence comes from the preview.
    EXPECT_TRUE(sounds.take().empty());

    section.set("addType", 2);
    drawAnswer("useInput", section, "A1");
    // Long enough for several rounds, so two sounds, one per step, mean that the answer was
    // entered a single time.
    wait(20);
    EXPECT_EQ(sounds.take().size(), 2u) << "pictures that fade away are entered once";

    // The digit is an index into the angles: "1" picks the second one, -40.
    const auto crank = drawAnswer(
        "useInputRotate", {{"duration", 0.5f}, {"supplement", Map{{"name", "crank"}, {"angles", List{40, -40}}}}}, "1");
    wait(1.5);
    EXPECT_NEAR(child(crank, 0).getRotation(), -40, 1);
    // Here "A" does not count as 10, as it does for useInput; it falls back to index 0, whose
    // angle is 40.
    const auto lettered = drawAnswer(
        "useInputRotate", {{"duration", 0.5f}, {"supplement", Map{{"name", "crank"}, {"angles", List{40, -40}}}}}, "A");
    wait(1.5);
    EXPECT_NEAR(child(lettered, 0).getRotation(), 40, 1) << "a turn that is not a digit is the first";
}

// An answer entry may name its picture and the section that it solves; a back keeps its anchored pictures, an item
// shows no part but the solved one and runs its hook too. A hint entry may be one picture alone. Developer builds
// number every view.
TEST_F(HintPicturesTest, EntriesChooseTheirPictureAndTheirSection) {
    // In this environment a view carries a child named debugNameLabel, which the counts of
    // children below include.
    DebugManager::getInstance().init({.environment = BuildEnvironment::Development});
    const auto number = [](const SpritePtr& view) {
        const auto label = view->getChildByName<Label>("debugNameLabel");
        return label ? label->getString() : "";
    };
    addBlankFrames({"alt.png"}, kView);
    addPictures({"peg_0.png", "sup_7_0_2.png", "latch_0.png"});
    // The switch section has no name of its own, so its picture is sought under sup_7_0, followed
    // by the state 2 that the answer gives.
    installBack({{"anchorSprites", Map{{"name", "peg"}, {"sprites", List{Map{}}}}},
                 {"switchSprites", Map{{"sprites", List{Map{}}}, {"answer", Map{{"answer", "2"}}}}}});
    const auto answer =
        add(manager.createAnswerSprite({{"id", 7}, {"key", "switchSprites"}, {"name", "alt.png"}}, ShowType::Answer));
    EXPECT_TRUE(shows(*answer, "alt.png"));
    // The entry's name replaces the picture alone: the number and the parts are still those of
    // back 7.
    EXPECT_EQ(number(answer), "back_7");
    // The anchored peg, the solved switch and the number.
    ASSERT_EQ(answer->getChildren().size(), 3u);
    EXPECT_EQ(answer->getChildren().at(0)->getName(), "peg_0.png");
    EXPECT_TRUE(shows(child(answer, 1), "sup_7_0_2.png"));
    // The peg and the number remain; the switch is left out because its section was not the one
    // asked for.
    EXPECT_EQ(
        add(manager.createAnswerSprite({{"id", 7}, {"key", "dragSprites"}}, ShowType::Answer))->getChildren().size(),
        2u)
        << "a key that names no such section solves none";

    const auto hint = drawHint({{"id", 7}});
    EXPECT_TRUE(shows(*hint, "back_7.png"));
    EXPECT_EQ(number(hint), "back_7");
    // Stronger than the name of an answer entry: fileName also drops the parts of the back, so the
    // peg is gone although the id is still 7.
    const auto alone = drawHint({{"id", 7}, {"fileName", "alt.png"}});
    EXPECT_TRUE(shows(*alone, "alt.png"));
    EXPECT_EQ(alone->getChildren().size(), 1u) << "its number, and nothing of the back";

    installFile("fire.plist", Map{{"maxParticles", 5}, {"duration", -1}});
    // The latch section holds no answer, so nothing is solved and latch_0.png must stay off the
    // item.
    install({.items = {{"3", Map{{"name", "box.png"},
                                 {"customActionKey", "fire"},
                                 {"switchSprites", Map{{"sprites", List{Map{{"name", "latch"}}}}}}}}}});
    const auto item = add(manager.createAnswerSprite({{"id", 3}, {"onItem", true}}, ShowType::Answer));
    // The outer sprite is the card; the item is its first child and carries the hook's node and
    // the number.
    EXPECT_THAT(childNames(child(item, 0)), ElementsAre("fire", "debugNameLabel"));
}

TEST_F(HintPicturesTest, HintForcesFlagsForItsDrawingAlone) {
    addPictures({"lit", "rung", "open", "drawer_0.png", "drawer_1.png"});
    installBack({{"supplements_temporary", List{Map{{"name", "lit"}, {"key", "lamp"}, {"value", 1}},
                                                Map{{"name", "rung"}, {"key", "bell"}, {"value", 3}}}},
                 {"supplements_other", List{Map{{"name", "open"}, {"key", "door"}, {"value", 1}}}},
                 {"switchSprites", Map{{"sprites", List{Map{{"name", "drawer"}, {"temporaryFlagKey", "drawer"}}}}}}});
    // No entry below asks for 5, so putting the old value back can be told from a reset to 0.
    data.setTemporaryFlag("lamp", 5);
    data.setOtherFlag("seen", 1);
    const auto saved = readSave("otherFlagData.plist");
    // With the file gone, a write during the drawing would bring it back and be noticed. Its
    // content was read before, for the last check.
    std::filesystem::remove(EscapeDataManager::getInstance().getTitleDataDirWithFile("otherFlagData.plist"));

    // Lamp goes from 5 to 1 and door to 1, so "lit" and "open" show; bell is still unset, so
    // "rung" does not.
    const Map first{{"id", 7},
                    {"shelfIndex", 0},
                    {"setTemporaryFlag", setting("lamp", 1)},
                    {"setOtherFlags", List{setting("door", 1), setting("seen", 2)}}};
    // Both its single setting and its list.
    const Map second{{"id", 7},
                     {"shelfID", 4},
                     {"setTemporaryFlag", setting("bell", 3)},
                     {"setTemporaryFlags", List{setting("lamp", 2), setting("drawer", 0)}}};
    const auto picture = drawHint({{"backs", List{first, second}}});

    EXPECT_THAT(childNames(child(picture, 0)), ElementsAre("lit", "open", "drawer"));
    EXPECT_TRUE(shows(*child(picture, 0).getChildByName<Sprite>("drawer"), "drawer_1.png"));
    // Lamp at 2 hides "lit" and bell at 3 brings "rung". "open" shows again although this entry
    // does not name door: a flag forced by one entry holds for the entries after it.
    EXPECT_THAT(childNames(child(picture, 1)), ElementsAre("rung", "open", "drawer"));
    // Lamp is back at 5; drawer and bell, which the test had not set before the drawing, read 0.
    EXPECT_EQ(stored("lamp") + stored("drawer") + stored("bell"), "500");
    EXPECT_TRUE(readSave("otherFlagData.plist").isNull()) << "nothing was written";
    // Writing the file now exposes the flags in memory: seen has to be 1 again and door gone, or
    // the file would differ from the first one.
    data.saveOtherFlagData();
    EXPECT_EQ(readSave("otherFlagData.plist"), saved);
}

TEST_F(HintPicturesTest, TheItemBadgeLiesOverEverythingOnItsView) {
    addPictures({"base", "lit"});
    installBack({{"supplements", Map{{"0", List{"base", "lit"}}}}, {"zOrders", List{setting("lit", 4)}}});
    // A list with a single entry gives that view itself, not a sheet around it, so the parts and
    // the badge are its direct children.
    const auto view = drawHint({{"backs", List{Map{{"id", 7}}}}, {"useItemID", 3}});
    ASSERT_THAT(childNames(*view), ElementsAre("base", "lit", ""));
    // The badge shares order 4 with "lit", the highest part, and is on top because it comes later
    // among equals.
    EXPECT_EQ(view->getChildren().back()->getLocalZOrder(), 4);
}

TEST_F(HintPicturesTest, ViewsFillTheCornersInReadingOrder) {
    // The centres of the stage's quarters, with y running upwards. Two views take the top left and
    // bottom right, three leave the bottom right free, and of five the last finds no place.
    const std::pair<int, std::vector<Vec2>> cases[] = {
        {2, {{150, 675}, {450, 225}}},
        {3, {{150, 675}, {450, 675}, {150, 225}}},
        {5, {{150, 675}, {450, 675}, {150, 225}, {450, 225}}},
    };
    for (const auto& [count, centers] : cases) {
        // Neither entry yields a view, and neither may use up a corner; otherwise the first real
        // view would not start at the top left.
        List entries{Map{{"id", 0}}, Map{{"fileName", "missing.png"}}};
        for (int i = 0; i < count; ++i)
            entries.push_back(Map{{"id", 7}});
        const auto picture = drawHint({{"backs", entries}});
        // The sheet has one child more than it has views. It comes after them, so the views can be
        // read from index 0.
        ASSERT_EQ(picture->getChildren().size(), centers.size() + 1);
        for (std::size_t i = 0; i < centers.size(); ++i)
            EXPECT_THAT(child(picture, i).getPosition(), isAt(centers[i].x, centers[i].y));
    }
    // Words and a badge make no picture by themselves: what comes back is still a sprite, but its
    // size is zero.
    EXPECT_EQ(drawHint({{"text", "only words"}, {"useItemID", 3}})->getContentSize(), Size{});
}

TEST_F(HintPicturesTest, ItemsAreMountedAndTurnedToTheirAngle) {
    // Angle 1 is the first entry of the item's images, as the item's own picture takes the place
    // before it. A missing angle and one past the end, here 2, both fall back to box.png.
    for (const auto& [angle, name] : {std::pair{Variant(), "box.png"}, {1, "box_side.png"}, {2, "box.png"}}) {
        const auto card = drawHint({{"id", 3}, {"onItem", true}, {"angle", angle}});
        EXPECT_EQ(card->getContentSize(), (Size{100, 150}));
        EXPECT_THAT(childNames(*card), ElementsAre(name));
    }
}

TEST_F(HintPicturesTest, MarksStandWhereTheRecordSays) {
    // Further marks are read by suffix, counting up from 1. There is no x_2, which ends the row
    // before x_3 is reached, so two fingers are drawn.
    const auto pointed =
        drawHint({{"id", 7}, {"x", 0.5f}, {"y", 0.5f}, {"direction", 3}, {"x_1", 0.1f}, {"x_3", 0.9f}});
    ASSERT_THAT(childNames(*pointed), ElementsAre("finger", "finger"));
    // The finger stands off its target (300, 450) by 60 each way, half its width of 120. Direction
    // 3 moves it right and down, 2 left and down, 0 left and up, 1 right and up.
    EXPECT_THAT(child(pointed, 0).getPosition(), isAt(360, 390));
    EXPECT_FLOAT_EQ(child(pointed, 0).getScale(), 1.2f) << "a fifth of the view's width";
    EXPECT_GT(child(pointed, 0).getNumberOfRunningActions(), 0u) << "and it bobs";
    // The second finger does not inherit the first one's 3. From its target (60, 0) it moves right
    // and up, as for direction 1.
    EXPECT_THAT(child(pointed, 1).getPosition(), isAt(120, 60));
    const auto turned = drawHint(
        {{"id", 7}, {"x", 0.5f}, {"y", 0.5f}, {"direction", 2}, {"x_1", 0.5f}, {"y_1", 0.5f}, {"direction_1", 0}});
    EXPECT_THAT(child(turned, 0).getPosition(), isAt(240, 390));
    EXPECT_THAT(child(turned, 1).getPosition(), isAt(240, 510));
    // A dragging finger takes the direction of the map that holds its path, and follows the path without bobbing.
    const auto dragged = add(drawHint(
        {{"id", 7}, {"vec", List{Map{{"x", 0.5f}, {"y", 0.5f}}, Map{{"x", 0.5f}, {"y", 0.2f}}}}, {"direction", 1}}));
    ASSERT_THAT(childNames(*dragged), ElementsAre("finger"));
    // The path from (300, 450) to (300, 180) is shifted as a whole by direction 1, so the finger
    // goes from height 510 to 240.
    EXPECT_THAT(child(dragged, 0).getPosition(), isAt(360, 510));
    wait(1.6);
    EXPECT_THAT(child(dragged, 0).getPosition(), isAt(360, 240));
    // A path wins over a point even when it is empty: the x is ignored and no finger is drawn.
    EXPECT_TRUE(drawHint({{"id", 7}, {"x", 0.5f}, {"vec", List{}}})->getChildren().empty());
    const auto item = drawHint({{"id", 3}, {"onItem", true}, {"x", 0.5f}, {"y", 0.5f}});
    EXPECT_THAT(childNames(child(item, 0)), ElementsAre("finger")) << "an item's hint points too";

    const Map record{{"backs", List{Map{{"id", 7}, {"vec", List{Map{}}}}}}, {"useItemID", 3}, {"text", "..."}};
    // The finger and the badge. The text leaves its sign in the preview alone, where the comment
    // mark comes in as child 0 and moves these two up by one.
    EXPECT_EQ(drawHint(record)->getChildren().size(), 2u);
    const auto preview = drawHint(record, ShowType::HintPreview);
    EXPECT_THAT(child(preview, 0).getPosition(), isAt(534, 6)) << "the comment mark";
    EXPECT_NEAR(child(preview, 0).getBoundingBox().origin.y, 6, 0.01) << "stands on that point";
    EXPECT_THAT(child(preview, 2).getPosition(), isAt(71, 754)) << "the badge, above the finger";
    EXPECT_TRUE(shows(dynamic_cast<Sprite&>(*child(preview, 2).getChildren().at(0)), "box.png"));
    EXPECT_EQ(child(preview, 2).getColor(), (Color3{0xFA, 0xFA, 0xFA})) << "the badge of a back";
    add(preview);
    wait(3);
    EXPECT_GT(child(preview, 0).getNumberOfRunningActions(), 0u) << "the comment mark bounces on";
}

// The switch of "shelfIndex" wins over "shelfID"; an item entry forces no switch.
TEST_F(HintPicturesTest, OnlyABackEntryForcesItsSwitch) {
    addPictures({"drawer_0.png", "drawer_1.png"});
    installBack({{"switchSprites", Map{{"sprites", List{Map{{"name", "drawer"}, {"temporaryFlagKey", "drawer"}}}}}}});
    const auto drawer = [](const SpritePtr& view) {
        return shows(*view->getChildByName<Sprite>("drawer"), "drawer_1.png") ? 1 : 0;
    };
    // Index 0 is the only switch there is, and it shows state 1 whatever the other key says.
    EXPECT_EQ(drawer(drawHint({{"id", 7}, {"shelfIndex", 0}, {"shelfID", 4}})), 1);
    // No item 7 is installed, so the first entry draws nothing and the plain back is the whole
    // picture. Had the first entry forced the switch, this later view could show it.
    const auto picture =
        drawHint({{"backs", List{Map{{"id", 7}, {"isItem", true}, {"shelfIndex", 0}}, Map{{"id", 7}}}}});
    EXPECT_EQ(drawer(picture), 0);
}

// An item's hint lies on paper; its answer on a plain card.
TEST_F(HintPicturesTest, ItemHintsLieOnPaperAndAnswersOnACard) {
    const auto hint = drawHint({{"id", 3}, {"onItem", true}});
    EXPECT_EQ(hint->getName(), "itemBase");
    EXPECT_EQ(hint->getColor(), (Color3{0xFA, 0xFA, 0xFA}));
    const auto answer = manager.createAnswerSprite({{"id", 3}, {"onItem", true}}, ShowType::Answer);
    EXPECT_EQ(answer->getContentSize(), (Size{100, 150}));
    EXPECT_EQ(answer->getName(), "");
    EXPECT_EQ(answer->getColor(), colors::kWhite);
}

// An answer draws the back as the player has it, runs the back's hook and carries its badge; without a key, the
// first section with an answer is the one solved.
TEST_F(HintPicturesTest, AnswersDrawTheBackAsItIsInPlay) {
    installFile("fire.plist", Map{{"maxParticles", 5}, {"duration", -1}});
    addNumberedPictures("lamp", 2);
    addNumberedPictures("sup_7_1", 3);
    addNumberedPictures("sup_7_0", 1);
    const Map part{{"indexs", List{0}}};
    // The order section below uses the same parts but has no answer. It has to be passed over, or
    // the wrong section would be solved.
    Map solvedSection{{"name", "sup_7"}, {"sprites", List{part, part}}};
    solvedSection.set("answer", Map{{"answer", "02"}});
    installBack(
        {{"customActionKey", "fire"},
         {"supplements_temporary", List{Map{{"name", "lamp"}, {"key", "lamp"}, {"value", 1}, {"dynamic", true}}}},
         {"orderSprites", Map{{"name", "sup_7"}, {"sprites", List{part, part}}}},
         {"switchSprites", solvedSection}});
    // The lamp's entry is marked dynamic, so its picture follows the player's flag: a value of 1
    // shows lamp_1.png.
    data.setTemporaryFlag("lamp", 1);
    const auto picture =
        add(manager.createAnswerSprite({{"backs", List{Map{{"id", 7}, {"useItemID", 3}}}}}, ShowType::Answer));
    // The badge is found by its content, a child whose own first child shows the item. Children
    // are of several kinds, so the pointer cast skips those that are no sprites.
    EXPECT_TRUE(std::ranges::any_of(picture->getChildren(), [](const NodePtr& node) {
        const auto& inside = node->getChildren();
        const auto* sprite = inside.empty() ? nullptr : dynamic_cast<const Sprite*>(inside.front().get());
        return sprite && shows(*sprite, "box.png");
    })) << "the badge";
    wait(5);
    const auto names = childNames(*picture);
    EXPECT_THAT(names, testing::Contains("lamp_1.png"));
    EXPECT_THAT(names, testing::Contains("fire"));
    EXPECT_TRUE(std::ranges::any_of(picture->getChildren(), [](const NodePtr& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        return sprite && shows(*sprite, "sup_7_1_2.png");
    })) << "the switch, solved";

    const auto hint = drawHint({{"id", 7}});
    EXPECT_THAT(childNames(*hint), testing::Contains("fire"));
}

} // namespace
} // namespace ombrel
