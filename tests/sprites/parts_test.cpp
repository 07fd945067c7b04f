// The states and keys of the parts that remember where they stand.
#include "core/theme.h"
#include "sprites/count_up_label.h"
#include "sprites/order_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Builds parts from an entry, a number and a shared context. Tests change the context before they
// place a part, and the number both picks the part's character in an answer and keeps its stored
// key apart from those of its neighbours.
class PartsTest : public StageTest {
protected:
    // The extras go on to the part's own create, which is how an order slot receives its list of
    // item uses. The part joins the view before it is returned.
    template <class Part, class... Extras>
    std::shared_ptr<Part> place(const Map& entry, int number = 0, const Extras&... extras) {
        auto part = Part::create(entry, number, context, extras...);
        view->addChild(part);
        return part;
    }

    // A label gets its answer from this call and not from the fixture's context, so setting
    // context.answer has no effect on it. The label is not added to the view.
    std::shared_ptr<CountUpLabel> makeLabel(const Map& entry, int number = 0, const Variant& answer = {}) {
        return CountUpLabel::create(entry, number,
                                    {.answer = answer, .parentSize = kView, .backNum = 7, .fontSize = 60});
    }

    /// Starts a move and waits for its callback.
    void finish(const std::function<void(StepCallback)>& start) {
        // The callback may come during start or some frames later, and both satisfy the wait. The
        // counter is captured by reference, so this function must not return while a call is still
        // expected.
        int calls = 0;
        start([&] { ++calls; });
        EXPECT_TRUE(waitUntil([&] { return calls == 1; }));
    }

    // The initialiser runs while the fixture is constructed, after its base class, and holds a
    // plain pointer that does not own the view.
    PartContext context{.parent = view.get(), .headerName = "sup_7"};
};

TEST_F(PartsTest, KeysFollowTheEntryTheSectionAndTheDrawing) {
    // The keys stand in the order switch, rotate, slide, order. A plain key joins the kind, the
    // header and the number 2. Hint marks the switch and the dial alone, and Photo marks the
    // slider too. A pos_y in the entry adds the number once more, except for the slider. A section
    // key replaces kind and header, giving "lamp_2". The entry's own temporaryFlagKey beats the
    // section key and goes without a number, though the slider still adds "photo".
    const struct {
        Map entry;
        std::string sectionKey;
        ShowType type;
        Names keys;
    } cases[] = {
        {{}, "", ShowType::Play, {"switch_sup_7_2", "rotate_sup_7_2", "slide_sup_7_2", "order_sup_7_2"}},
        {{}, "", ShowType::Hint, {"switch_sup_7_2hint", "rotate_sup_7_2hint", "slide_sup_7_2", "order_sup_7_2"}},
        {{{"pos_y", 0.5f}},
         "",
         ShowType::Photo,
         {"switch_sup_7_2photo_2", "rotate_sup_7_2photo_2", "slide_sup_7_2photo", "order_sup_7_2_2"}},
        {{{"pos_x", 0.5f}}, "lamp", ShowType::Answer, {"lamp_2", "lamp_2", "lamp_2", "lamp_2"}},
        {{{"temporaryFlagKey", "own"}}, "lamp", ShowType::Photo, {"own", "own", "ownphoto", "own"}},
    };
    for (const auto& [entry, sectionKey, type, keys] : cases) {
        context.sectionFlagKey = sectionKey;
        EXPECT_EQ((Names{place<SwitchSprite>(entry, 2)->getTemporaryKey(type),
                         place<RotateSprite>(entry, 2)->getTemporaryKey(type),
                         place<SliderSprite>(entry, 2)->getTemporaryKey("sup_7", type),
                         place<OrderSprite>(entry, 2)->getTemporaryKey("sup_7_2")}),
                  keys);
    }
}

TEST_F(PartsTest, SolvedPuzzlesShowTheirAnswerWhateverIsStored) {
    const Map slider{{"positions", List{Map{}, Map{}, Map{}, Map{}}}};
    context.sectionFlagKey = "k";
    context.showType = ShowType::Photo;
    // These stored values differ from the answers on purpose: a part that read its flag instead of
    // the answer would come up at 3.
    data.setTemporaryFlag("k_1", 3);
    data.setTemporaryFlag("k_9", 3);

    // Part 1 reads the second character, 1. The switch accepts it although its minIndex is 2, so
    // the answer is not pushed into the range that tapping allows.
    context.answer = solved("0102");
    EXPECT_EQ(place<SwitchSprite>({{"minIndex", 2}}, 1)->getIndex(), 1);
    EXPECT_EQ(place<OrderSprite>({}, 1)->getIndex(), 1);
    EXPECT_EQ(place<SliderSprite>(slider, 1)->getPosIndex(), 1);
    EXPECT_EQ(place<RotateSprite>({{"angle", 90}}, 1)->getRotation(), 180);
    // Label 2 takes the third character of the text, not its third byte. Each of these characters
    // fills three bytes in UTF-8, so counting bytes would cut one apart.
    EXPECT_EQ(makeLabel({}, 2, solved("あいう"))->getString(), "う");

    // Past the end of the answer.
    EXPECT_EQ(place<SwitchSprite>({}, 9)->getIndex(), 3);
    EXPECT_EQ(place<OrderSprite>({}, 9)->getIndex(), 0);
    EXPECT_EQ(place<SliderSprite>(slider, 9)->getPosIndex(), 0);
    EXPECT_EQ(place<RotateSprite>({}, 9)->getIndex(), 0);

    // An answer can also be a list of settings by key. When a key occurs twice the later one
    // counts, so "k_1" gives 2. Part 9 finds no setting for its key, and here the dial does use
    // the stored 3, unlike with an answer made of characters.
    context.answer = solved(List{setting("k_1", 1), setting("k_1", 2)});
    EXPECT_EQ(place<SwitchSprite>({}, 1)->getIndex(), 2);
    EXPECT_EQ(place<RotateSprite>({}, 1)->getIndex(), 2);
    EXPECT_EQ(place<RotateSprite>({}, 9)->getIndex(), 3);
}

TEST_F(PartsTest, SwitchCyclesAndStoresEveryIndex) {
    // Each string holds the index stored before each of four taps, so its first digit is what
    // creation wrote. A count of 3 from a minIndex of 1 runs 1, 2, 3 and back to 1. Without a
    // count there is one index to stay on. With its flag unset the switch stores nothing.
    const std::pair<Map, std::string> cases[] = {
        {{{"count", 2}}, "0101"},
        {{{"minIndex", 1}, {"count", 3}}, "1231"},
        {{{"index", 2}, {"count", 3}}, "2012"},
        {{}, "0000"},
        {{{"count", 2}, {"needFlagID", 5}}, ""},
    };
    for (int number = 0; const auto& [entry, expected] : cases) {
        const auto part = place<SwitchSprite>(entry, number++);
        std::string seen;
        for (int tap = 0; tap < 4; ++tap) {
            seen += stored(part->getTemporaryKey(ShowType::Play));
            // A switch that may not move must still call back, or this wait would fail for the
            // case with needFlagID.
            finish([&](auto done) { part->switching(done); });
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(PartsTest, SwitchShowsThePictureAndTheOverlaysOfItsIndex) {
    addPictures({"box_0.png", "box_1.png", "key.png", "coin.png", "moth.png", "dust.png"});
    // The outer keys are flags: overlays under "0" need none, those under "12" appear because flag
    // 12 is set below, and those under "13" stay away. An overlay can have conditions of its own,
    // so the key picture goes once flag 30 is set, and the dust waits for a setting that is not
    // there.
    const Map opened{{"0", List{Map{{"name", "key.png"}, {"removeFlagID", 30}},
                                Map{{"name", "dust.png"}, {"needOtherFlag", setting("old", 1)}}}},
                     {"12", List{Map{{"name", "coin.png"}}}},
                     {"13", List{Map{{"name", "moth.png"}}}}};
    data.setEnableFlag(12);
    // The overlays belong to index 1. With defaultEmpty the box begins with the empty picture at
    // index 0, yet after a full round it shows box_0.png at that same index.
    const auto box = place<SwitchSprite>({{"name", "box"},
                                          {"count", 2},
                                          {"defaultEmpty", true},
                                          {"playSE", "p.mp3"},
                                          {"supplements", Map{{"1", opened}}}});
    EXPECT_TRUE(shows(*box, "empty.png"));

    box->switching({});
    EXPECT_TRUE(shows(*box, "box_1.png"));
    EXPECT_THAT(childNames(*box), ElementsAre("key.png", "coin.png"));
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
    view->setCascadeOpacityEnabled(true);
    view->setOpacity(0);
    EXPECT_EQ(box->getChildren().front()->getDisplayedColor().a, 0) << "overlays fade with the view";
    view->setOpacity(255);

    data.setEnableFlag(30);
    // Calling this again replaces the overlays instead of adding to them: the coin appears once,
    // and the key has gone now that its removal flag is set.
    box->addSupplements();
    EXPECT_THAT(childNames(*box), ElementsAre("coin.png"));
    box->switching({});
    EXPECT_TRUE(shows(*box, "box_0.png"));
    EXPECT_TRUE(box->getChildren().empty());
}

TEST_F(PartsTest, RotateCountsItsStepsRoundTheDial) {
    // The number of steps is 360 divided by the angle, whatever its sign. At 90 the fourth tap
    // returns to 0, and at -360 the single step is already 0. An angle of 720 makes no whole step
    // and 0 allows no division, so with these the count just goes on rising.
    const std::pair<int, std::string> cases[] = {
        {90, "12301"}, {-90, "12301"}, {720, "12345"}, {-360, "00000"}, {0, "12345"}};
    for (int number = 0; const auto& [angle, expected] : cases) {
        const auto dial = place<RotateSprite>({{"angle", angle}, {"duration", 0.1f}}, number++);
        std::string seen;
        for (int tap = 0; tap < 5; ++tap) {
            finish([&](auto done) { dial->rotate(done); });
            seen += stored(dial->getTemporaryKey(ShowType::Play));
        }
        EXPECT_EQ(seen, expected) << angle;
    }
    // Number 0 shares its key with the first dial above, which was left at step 1. The stored step
    // gives 90 degrees, and the entry's starting rotation of 10 is not added.
    EXPECT_EQ(place<RotateSprite>({{"angle", 90}, {"rotation", 10}})->getRotation(), 90) << "rebuilt as it was left";
}

TEST_F(PartsTest, RotateAdvancesOnlyAfterTurningBack) {
    const auto knob = place<RotateSprite>(
        {{"angle", 90}, {"rotation", 10}, {"memory", false}, {"autoReverse", Map{{"delay", 0.5f}}}});
    // The knob turns from 10 to 100, waits for its delay of 0.5 seconds and turns back. The index
    // must still be 0 at 2.35 seconds and be 1 at 2.65, so it changes when the whole movement is
    // over, not when the knob first arrives.
    knob->rotate({});
    wait(1.25);
    EXPECT_NEAR(knob->getRotation(), 100, 0.01);
    wait(1.1);
    EXPECT_EQ(knob->getIndex(), 0);
    wait(0.3);
    EXPECT_EQ(knob->getIndex(), 1);
    EXPECT_NEAR(knob->getRotation(), 10, 0.01);
    // With memory off, the step lives in the sprite alone and no key is written.
    EXPECT_EQ(stored("rotate_sup_7_0"), "");
}

TEST_F(PartsTest, SliderWrapsOrTurnsRoundAtTheEnds) {
    const List three{Map{{"x", 0.1f}}, Map{{"x", 0.2f}}, Map{{"x", 0.3f}}};
    // Three positions wrap from 2 to 0, or with reverse turn round and run 1, 2, 1, 0, 1. A single
    // position has nowhere to turn and stays at 0. Without positions nothing is stored, though the
    // callback still has to come.
    const std::pair<Map, std::string> cases[] = {
        {{{"positions", three}}, "12012"},
        {{{"positions", three}, {"reverse", true}}, "12101"},
        {{{"positions", List{Map{}}}, {"reverse", true}}, "00000"},
        {{}, ""},
    };
    for (int number = 0; const auto& [entry, expected] : cases) {
        const auto bead = place<SliderSprite>(entry, number++);
        std::string seen;
        for (int tap = 0; tap < 5; ++tap) {
            finish([&](auto done) { bead->slide(done); });
            seen += stored(bead->getTemporaryKey("sup_7"));
        }
        EXPECT_EQ(seen, expected);
    }

    const Map entry{{"positions", three}, {"pos_y", 0.4f}};
    // The first bead above left its key at 2, so this one starts at the third position: 0.3 of 600
    // is 180. The positions give no y, and the entry's pos_y supplies it, 0.4 of 900 or 360.
    EXPECT_THAT(place<SliderSprite>(entry)->getPosition(), isAt(180, 360));
    // Valid positions run from 0 to 2. A stored 3 leads back to the first one, at x 60, instead of
    // reading past the end of the list.
    data.setTemporaryFlag("slide_sup_7_0", 3);
    EXPECT_THAT(place<SliderSprite>(entry)->getPosition(), isAt(60, 360)) << "a stored position that does not exist";
}

TEST_F(PartsTest, OrderSlotStartsFromItsFlagItsItemOrItsDefault) {
    const List uses{Map{{"enFlagID", 30}, {"setIndex", 4}}};
    const auto rule = [](const Variant& withFlag) {
        return Map{{"index", Map{{"default", 3}, {"withFlag", withFlag}}}};
    };
    data.setEnableFlag(30);
    // The stored 0 is a real value and not the same as having none: it wins over both the rule and
    // the item for slot 0.
    data.setTemporaryFlag("order_sup_7_0", 0);

    EXPECT_EQ(place<OrderSprite>(rule(30), 0, uses)->getIndex(), 0);
    // Slot 1 has nothing stored. Flag 30 is set, so it takes the setIndex of the item use that
    // raises that flag, 4, rather than the default of 3.
    EXPECT_EQ(place<OrderSprite>(rule(30), 1, uses)->getIndex(), 4);
    // A withFlag that brings its own index, here 2, goes before the item's 4.
    EXPECT_EQ(place<OrderSprite>(rule(Map{{"flag", 30}, {"index", 2}}), 2, uses)->getIndex(), 2);
    // While flag 31 is unset the slot is disabled, but its default of 3 is stored all the same.
    EXPECT_TRUE(place<OrderSprite>(rule(31), 3, uses)->getDisabled());
    EXPECT_EQ(stored("order_sup_7_3"), "3");
}

TEST_F(PartsTest, OrderSlotTakesOnlyItsItemAndThenLifts) {
    addNumberedPictures("sup_7_0", 3);
    const List uses{Map{{"needItemID", 5}, {"setIndex", 2}, {"enFlagID", 30}}};
    const auto slot = place<OrderSprite>({});
    std::vector<bool> results;
    const auto note = [&](bool result) { results.push_back(result); };

    // Both calls are refused on the spot, the first because the slot is empty and the second
    // because no item is selected. The third, with item 5 selected, has not answered by the first
    // check on the results.
    slot->up(note);
    slot->useItem(uses, kView, note);
    data.addNewItem(5);
    data.setSelectedItemID(5);
    slot->useItem(uses, kView, note);
    EXPECT_THAT(results, ElementsAre(false, false));
    wait(0.9);
    EXPECT_THAT(results, ElementsAre(false, false, true));
    EXPECT_TRUE(shows(*slot, "sup_7_0_2.png"));
    // A successful use does three things besides showing the picture: it stores the index, raises
    // the flag and takes the item away.
    EXPECT_EQ(stored("order_sup_7_0"), "2");
    EXPECT_TRUE(data.getEnableFlagWithFlagID(30));
    EXPECT_FALSE(data.findItemWithItemID(5));

    slot->up({});
    EXPECT_THAT(slot->getPosition(), isAt(300, 540));
    // Emptying the slot also undoes the lift, from 540 back to 450, so the next piece does not
    // start out raised.
    slot->change(OrderSprite::kEmpty, kView, true, false);
    EXPECT_THAT(slot->getPosition(), isAt(300, 450));
    EXPECT_EQ(slot->getOpacity(), 0);
    EXPECT_EQ(stored("order_sup_7_0"), "0");
}

TEST_F(PartsTest, OrderSlotLiftsAsItsTypeSaysAndDropsBackAtOnce) {
    // The default lift is 0.1 of the view's height, 90 up from 450. Move goes by the entry's
    // distance: 0.1 of 600 and -0.2 of 900 lead to (360, 270). Scale grows by a fifth of the
    // resting size, even with an entry scale of 1.5. A type outside the named ones behaves like
    // None.
    addNumberedPictures("sup_7_0", 2);
    const Map full{{"index", Map{{"default", 1}}}};
    Map far = full;
    far.set("distance", Map{{"x", 0.1f}, {"y", -0.2f}});
    Map bigger = full;
    bigger.set("scale", 1.5f);
    const struct {
        OrderAnimateType type;
        Map entry;
        /// Where the slot stands, and how much it has grown, halfway through the lift and at its end.
        Vec2 halfway;
        float halfwayScale;
        Vec2 lifted;
        float liftedScale;
    } cases[] = {
        {OrderAnimateType::None, full, {300, 540}, 1, {300, 540}, 1},
        {OrderAnimateType::Move, far, {330, 360}, 1, {360, 270}, 1},
        {OrderAnimateType::Scale, bigger, {300, 450}, 1.1f, {300, 450}, 1.2f},
        {static_cast<OrderAnimateType>(3), full, {300, 540}, 1, {300, 540}, 1},
    };
    for (const auto& [type, entry, halfway, halfwayScale, lifted, liftedScale] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        data.setTemporaryFlag("order_sup_7_0", 1);
        const auto slot = place<OrderSprite>(entry);
        slot->setPlaySE("p.mp3");
        slot->setOrderAnimateType(type);
        // The growth is checked against the scale the slot rests at, so the table holds for
        // entries with and without a scale of their own.
        const float rest = slot->getScale();
        // Move and Scale take 0.15 seconds, so half of the lift is done at 0.075 and the callback
        // has come by 0.155. The other types jump and answer within the call.
        const bool atOnce = type != OrderAnimateType::Move && type != OrderAnimateType::Scale;
        std::vector<bool> results;
        slot->up([&](bool result) { results.push_back(result); });
        EXPECT_TRUE(slot->getIsSelected());
        EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
        frame(0);
        frame(0.075);
        EXPECT_THAT(slot->getPosition(), isAt(halfway.x, halfway.y));
        EXPECT_NEAR(slot->getScale(), rest * halfwayScale, 1e-4);
        EXPECT_EQ(results.size(), atOnce ? 1U : 0U);
        frame(0.08);
        EXPECT_THAT(slot->getPosition(), isAt(lifted.x, lifted.y));
        EXPECT_NEAR(slot->getScale(), rest * liftedScale, 1e-4);
        EXPECT_THAT(results, ElementsAre(true));

        slot->down();
        EXPECT_FALSE(slot->getIsSelected());
        EXPECT_THAT(slot->getPosition(), isAt(300, 450));
        EXPECT_EQ(slot->getScale(), rest);
        EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
        slot->removeFromParent();
    }

    // An empty slot refuses to lift even with an animated type: it answers false at once, stays
    // unselected and makes no sound.
    data.setTemporaryFlag("order_sup_7_0", OrderSprite::kEmpty);
    const auto empty = place<OrderSprite>({});
    empty->setPlaySE("p.mp3");
    empty->setOrderAnimateType(OrderAnimateType::Move);
    std::vector<bool> results;
    empty->up([&](bool result) { results.push_back(result); });
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(empty->getIsSelected());
    EXPECT_THAT(sounds.take(), testing::IsEmpty());
}

TEST_F(PartsTest, OrderSlotDropsBackToTheScaleOfItsNewPiece) {
    addNumberedPictures("sup_7_0", 2);
    // Picture 2 is a quarter of the view's size and so needs a scale of 4 to fill it.
    addBlankFrames({"sup_7_0_2.png"}, kView * 0.25f);
    data.setTemporaryFlag("order_sup_7_0", 1);
    const auto slot = place<OrderSprite>({});
    slot->setOrderAnimateType(OrderAnimateType::Scale);
    slot->setPlaySE("p.mp3");
    slot->change(OrderSprite::kEmpty, kView, false, true);
    EXPECT_EQ(slot->getOpacity(), 0);
    EXPECT_THAT(sounds.take(), testing::IsEmpty()) << "an emptied slot is silent";
    slot->change(2, kView, false, true);
    EXPECT_EQ(slot->getOpacity(), 255);
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
    EXPECT_FLOAT_EQ(slot->getScale(), 4);
    // The lift goes from 4 to 4.8, a fifth more, and down must return to 4. A resting scale
    // remembered from the piece before the change would leave the new one at the wrong size.
    slot->up({});
    wait(0.2);
    EXPECT_NEAR(slot->getScale(), 4.8f, 1e-4);
    slot->down();
    EXPECT_FLOAT_EQ(slot->getScale(), 4);
}

TEST_F(PartsTest, OrderSlotFadesItsItemInAndChimesAfterAPause) {
    addNumberedPictures("sup_7_0", 3);
    const List uses{Map{{"needItemID", 5}, {"setIndex", 2}, {"enFlagID", 30}}};
    const auto slot = place<OrderSprite>({});
    slot->setPlaySE("p.mp3");
    data.addNewItem(5);
    data.setSelectedItemID(5);
    std::vector<bool> results;
    slot->useItem(uses, kView, [&](bool result) { results.push_back(result); });
    EXPECT_THAT(sounds.take(), ElementsAre("p.mp3"));
    EXPECT_EQ(slot->getOpacity(), 0);
    frame(0);
    // The fade takes half a second, so 0.25 is its middle. At 0.75 the item is fully visible but
    // nothing is settled: no result, the flag still 0, the item still held. An animation cut short
    // before that point therefore costs the player nothing.
    frame(0.25);
    EXPECT_NEAR(slot->getOpacity(), 128, 1);
    frame(0.5);
    EXPECT_EQ(slot->getOpacity(), 255);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(stored("order_sup_7_0"), "0");
    EXPECT_TRUE(data.findItemWithItemID(5));
    EXPECT_THAT(sounds.take(), testing::IsEmpty());
    // At 0.85 seconds the pause is over, and the result, the stored index and the second sound
    // arrive together.
    frame(0.1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(stored("order_sup_7_0"), "2");
    EXPECT_THAT(sounds.take(), ElementsAre("pinpon.mp3"));
}

TEST_F(PartsTest, LabelStepsThroughItsTexts) {
    data.setEnableFlag(15);
    const List letters{"A", "B", "C"};
    // Four characters are read before each tap, and the one after the space comes from a label
    // rebuilt with the same number. Four taps over three letters leave the stored count at B,
    // while without memory the new label starts again at A. An empty list of strings counts in
    // digits as if none were given. Texts tied to a flag replace the letters once it is set, and
    // secure covers the text whatever the count.
    const std::pair<Map, std::string> cases[] = {
        {{}, "0123 4"},
        {{{"strings", List{}}}, "0123 4"},
        {{{"strings", letters}, {"memory", false}}, "ABCA A"},
        {{{"strings", letters}, {"stringsWithFlag", Map{{"flag", 15}, {"values", List{"x", "y"}}}}}, "xyxy x"},
        {{{"strings", letters}, {"stringsWithFlag", Map{{"flag", 16}, {"values", List{"x", "y"}}}}}, "ABCA B"},
        {{{"secure", Map{{"flag", 15}, {"text", "!"}}}}, "!!!! !"},
    };
    for (int number = 0; const auto& [entry, expected] : cases) {
        const auto label = makeLabel(entry, number);
        std::string seen;
        for (int tap = 0; tap < 4; ++tap) {
            seen += label->getString();
            label->countUp();
        }
        EXPECT_EQ(seen + " " + makeLabel(entry, number++)->getString(), expected) << "the last text is the rebuilt one";
    }
    data.setShowingItemID(12);
    // While an item is on show, its id stands in the label's key, followed by the label's number.
    EXPECT_EQ(makeLabel({}, 1)->getTemporaryKey(), "label_12_1");
}

TEST_F(PartsTest, LabelTakesItsLookFromItsEntry) {
    // The colour file has to be in place before the label is made, since the entry refers to its
    // colour by name.
    installFile("color.plist", Map{{"brass", "B89C51"}});
    const auto label = makeLabel({{"x", 0.5f}, {"y", 0.5f}, {"fontSize", 0.05f}, {"textColor", "brass"}, {"angle", 5}});
    // Without posFix both fractions are taken of the view's width, so a y of 0.5 gives 300. The
    // font size follows the width as well: 0.05 of 600 is 30.
    EXPECT_THAT(label->getPosition(), isAt(300, 300));
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getTextColor().rgb(), colors::kGold);
    EXPECT_EQ(label->getRotation(), 5);

    const auto outlined =
        makeLabel({{"y", 0.5f}, {"posFix", true}, {"enableOutline", true}, {"outlineColor", "FF0000"}});
    // With posFix the y is a fraction of the height, 0.5 of 900 or 450, and the x that the entry
    // leaves out counts as 0. The outline's colour is given directly in hexadecimal here, without
    // a name from the file.
    EXPECT_THAT(outlined->getPosition(), isAt(0, 450));
    EXPECT_EQ(outlined->getOutlineSize(), 1);
    EXPECT_EQ(outlined->getEffects().outlineColor.rgb(), colors::kRed);
}

} // namespace
} // namespace ombrel
