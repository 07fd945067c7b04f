// Buttons, the switch, the slider, the tabs and the number stepper under a finger.
#include "core/theme.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "ui/custom_switch.h"
#include "ui/ks_segmented_control.h"
#include "ui/ks_segmented_control_contents.h"
#include "ui/ks_slider.h"
#include "ui/spinner.h"
#include "ui/text_menu_item.h"
#include "ui/ui_test.h"

namespace ombrel {
namespace {

using ControlsTest = UiTest;
using ControlsPixels = UiPixelTest;

TEST_F(ControlsTest, ButtonGivesWayAndNeverCreeps) {
    const auto face = Sprite::createRectangle({100, 100});
    const auto button = MenuItemScale::create(face, face, noting("tapped"));
    button->setScale(2);
    button->setTappedScale(0.95f);
    add(Menu::create({button}));

    Finger finger(kCenter);
    for (int round = 0; round < 3; ++round) {
        wait(0.15);
        EXPECT_FLOAT_EQ(button->getScale(), 1.9f);
        finger.moveBy({200, 0});
        wait(0.05);
        finger.moveBy({-200, 0});
    }
    finger.lift();
    EXPECT_EQ(button->getScale(), 2);
    EXPECT_EQ(takeNotes(), "tapped");

    Finger interrupted(kCenter);
    wait(0.15);
    button->setEnabled(false);
    interrupted.lift();
    wait(0.15);
    EXPECT_EQ(button->getScale(), 2);
    EXPECT_EQ(takeNotes(), "");
}

TEST_F(ControlsTest, ButtonShowsItsPressedPictureWhileHeldAndDarkensWithoutOne) {
    const auto normal = Sprite::createRectangle({100, 100});
    const auto pressed = Sprite::createRectangle({100, 100});
    add(Menu::create({MenuItemScale::create(normal, pressed)}));
    Finger finger(kCenter);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    finger.lift();
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_TRUE(normal->isVisible());

    const auto fromFile = MenuItemScale::create("thumb.png", "");
    ASSERT_TRUE(fromFile);
    const auto& images = fromFile->getChildren();
    ASSERT_EQ(images.size(), 2u);
    for (const auto& image : images)
        EXPECT_EQ(image->getColor(), (image == fromFile->getNormalImage() ? colors::kWhite : Color3{105, 105, 105}));
}

TEST_F(ControlsTest, TextButtonShrinksOnlyATitleThatIsTooWide) {
    const auto titleOf = [](const std::string& text) {
        const auto button = TextMenuItem::create(text, {300, 80}, colors::kRed, {});
        return button->getNormalImage()->getChildByTag<Label>(TextMenuItem::kTitleTag);
    };
    EXPECT_FLOAT_EQ(titleOf("OK")->getFontSize(), 48);
    EXPECT_NEAR(titleOf("A title that is far too long")->getContentSize().width, 280, 20);

    // A shadowed button has a dark strip hanging under its rectangle.
    const auto shadowed = TextMenuItem::create("OK", {300, 80}, colors::kRed, {}, {.isShadow = true});
    const Node* strip = nullptr;
    for (const auto& child : shadowed->getNormalImage()->getChildren())
        if (child->getTag() != TextMenuItem::kTitleTag)
            strip = child.get();
    ASSERT_TRUE(strip);
    EXPECT_THAT(strip->getBoundingBox().size.at(1, 1), isAt(300, 3.2));
    EXPECT_NEAR(strip->getBoundingBox().maxY(), 0, 0.01);
    EXPECT_EQ(strip->getColor(), (Color3{0x44, 0x44, 0x44}));
}

// A button grows by a tenth under the finger unless told otherwise; its white title stands in its middle, in the font
// given, and fades with it.
TEST_F(ControlsTest, TextButtonGrowsByATenthAndFadesWithItsTitle) {
    const auto button = TextMenuItem::create("OK", {300, 80}, colors::kRed, {}, {.fontPath = fonts::kDisplay});
    add(Menu::create({button}));
    EXPECT_EQ(button->getSeNo(), 0);
    const auto& title = *button->getNormalImage()->getChildByTag<Label>(TextMenuItem::kTitleTag);
    EXPECT_THAT(title.getPosition(), isAt(150, 40));
    EXPECT_EQ(title.getFontPath(), fonts::kDisplay);
    EXPECT_EQ(title.getTextColor(), withAlpha(colors::kWhite));
    button->setOpacity(100);
    EXPECT_EQ(title.getDisplayedColor().a, 100);

    Finger finger(kCenter);
    wait(0.15);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    finger.lift();
}

// The thumb and the labels stand in the track picture's own units: the bundled picture is 192 x 96, so on a switch 40
// high they stand nearer the middle than on a pill of that height, which is drawn at its size.
TEST_F(ControlsTest, SwitchEndsAtItsSideWhateverItsPicturesMeasureAndHoweverFastItIsTapped) {
    const struct {
        Size size;
        float travel;
        Vec2 label;
        float fontSize;
    } switches[] = {
        {{80, 40}, 17.67f, {8.33f, -11.67f}, 5.56f},
        {{150, 40}, 55, {37.5f, 0}, 13.33f},
    };
    for (const auto& [size, travel, label, fontSize] : switches) {
        SCOPED_TRACE(size.width);
        const auto toggle = add(CustomSwitch::create(size, [&](CustomSwitch& s) { note(s.isOn() ? "on" : "off"); }));
        const auto& parts = toggle->getChildren().front()->getChildren();
        const Node& track = *parts.front();
        const Node& thumb = *parts.back();
        for (const int side : {0, 1}) {
            const auto& text = dynamic_cast<const Label&>(*parts[side + 1]);
            EXPECT_THAT(centerOf(text) - kCenter, isAt(side == 0 ? -label.x : label.x, label.y));
            EXPECT_NEAR(text.getFontSize() * text.getParent()->getScale(), fontSize, 0.01f);
        }
        toggle->setOnColor(colors::kBlue);
        toggle->setOffOpacity(100);
        EXPECT_EQ(track.getColor(), colors::kWhite);

        for (int taps = 0; taps < 3; ++taps)
            tap(kCenter);
        wait(0.2);
        EXPECT_THAT(centerOf(thumb) - kCenter, isAt(travel, 0));
        EXPECT_EQ(track.getDisplayedColor(), withAlpha(colors::kBlue));

        toggle->setOn(false);
        frame();
        EXPECT_THAT(centerOf(thumb) - kCenter, isAt(-travel, 0));
        EXPECT_EQ(track.getDisplayedColor(), withAlpha(colors::kGray, 100));
        EXPECT_EQ(takeNotes(), "on, off, on");
        // Each side's text shows only on its side, and the track takes a colour of the side it is on at once.
        EXPECT_EQ(parts[1]->getOpacity(), 0);
        EXPECT_EQ(parts[2]->getOpacity(), 255);
        toggle->setOffColor(colors::kRed);
        EXPECT_EQ(track.getColor(), colors::kRed);
        toggle->removeFromParent();
    }
}

// A new switch is off: only its off text shows, both texts dark in the widgets' font until the owner says otherwise.
TEST_F(ControlsTest, SwitchTakesItsTextsAndColours) {
    const auto toggle = add(CustomSwitch::create(40, {}));
    EXPECT_EQ(toggle->getSwitchSize(), (Size{80, 40}));
    const auto& parts = toggle->getChildren().front()->getChildren();
    auto& onText = dynamic_cast<const Label&>(*parts[1]);
    auto& offText = dynamic_cast<const Label&>(*parts[2]);
    EXPECT_EQ(onText.getOpacity(), 0);
    EXPECT_EQ(offText.getOpacity(), 255);
    for (const Label* text : {&onText, &offText}) {
        EXPECT_EQ(text->getFontPath(), fonts::kInterface);
        EXPECT_EQ(text->getTextColor(), withAlpha(Color3{0x38, 0x38, 0x38}));
    }
    toggle->setOnText("ON");
    toggle->setOffText("OFF");
    toggle->setTextColor(withAlpha(colors::kRed));
    toggle->setTextFontSize(9);
    toggle->setThumbColor(colors::kBlue);
    EXPECT_EQ(onText.getString(), "ON");
    EXPECT_EQ(offText.getString(), "OFF");
    for (const Label* text : {&onText, &offText}) {
        EXPECT_EQ(text->getTextColor(), withAlpha(colors::kRed));
        EXPECT_EQ(text->getFontSize(), 9);
    }
    EXPECT_EQ(parts.back()->getColor(), colors::kBlue);
}

TEST_F(ControlsTest, SliderReportsWhereItsThumbIsLetGo) {
    const auto thumb = Sprite::createRectangle({10, 10});
    const auto slider = addCentered(KSSlider::create(thumb, {200, 40}, [&](float v) { note(format("%g", v)); }));
    // A black track as long as the thumb can travel, and the thumb as high as the slider, in the middle.
    const Node& track = *slider->getChildren().front();
    EXPECT_EQ(track.getContentSize(), (Size{160, 6}));
    EXPECT_EQ(track.getColor(), colors::kBlack);
    EXPECT_NEAR(thumb->getBoundingBox().size.height, 40, 0.01);
    EXPECT_EQ(slider->getValue(), 0.5f);
    tap(kCenter + Vec2{50, 0});
    for (const float x : {40.0f, 200.0f, -200.0f})
        drag({centerOf(*thumb), kCenter + Vec2{x, 70}});
    slider->setValue(1.5f);
    EXPECT_THAT(thumb->getPosition(), isAt(80, 0));
    EXPECT_EQ(takeNotes(), "0.75, 1, 0");

    Finger(centerOf(*thumb)).moveBy({-50, 0});
    EventDispatcher::getInstance().cancelTouches();
    slider->setVisible(false);
    drag({centerOf(*thumb), kCenter});
    EXPECT_EQ(slider->getValue(), 1);
    EXPECT_EQ(takeNotes(), "");
}

TEST_F(ControlsPixels, TabsShowTheSelectionAndReportOnlyAChange) {
    const auto tabs = add(KSSegmentedControl::create({"A", "B"}, {300, 40}, noting("changed")));
    const Vec2 left = kCenter - Vec2{140, 0};
    const Vec2 right = kCenter + Vec2{140, 0};
    tabs->setSelectedSegmentIndex(0);
    tap(right);
    tap(right);
    EXPECT_EQ(takeNotes(), "changed");
    EXPECT_EQ(tabs->getSelectedSegmentIndex(), 1);
    EXPECT_THAT(pixelAt(left), looksLike({235, 235, 235}));
    EXPECT_THAT(pixelAt(right), looksLike({84, 202, 196}));
}

const Label& labelOfTab(const KSSegmentedControl& tabs, int index) {
    for (const auto& child : tabs.getChildByTag(index)->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            return *label;
    throw std::runtime_error("no label");
}

// Each tab writes its text, centred at half its height, in front of its face and in the other tab colour: the
// selected colour on a tab at rest, the normal colour on the selected one.
TEST_F(ControlsTest, TabsWriteInTheColourOfTheOtherState) {
    const auto tabs = KSSegmentedControl::create({"A", "B"}, {300, 40}, {}, {{1, 2, 3}, {4, 5, 6}});
    tabs->setSelectedSegmentIndex(0);
    tabs->setSelectedSegmentIndex(1);
    for (const auto& [index, color] : {std::pair{0, Color3{4, 5, 6}}, {1, Color3{1, 2, 3}}}) {
        SCOPED_TRACE(index);
        const Label& label = labelOfTab(*tabs, index);
        const Node& tab = *tabs->getChildByTag(index);
        EXPECT_EQ(label.getTextColor(), withAlpha(color));
        EXPECT_EQ(label.getFontPath(), fonts::kInterface);
        EXPECT_EQ(label.getFontSize(), 20);
        EXPECT_THAT(label.getPosition(), isAt(75, 20));
        for (const auto& face : tab.getChildren()) {
            if (face.get() != &label) {
                EXPECT_LT(face->getLocalZOrder(), label.getLocalZOrder());
            }
        }
    }
    tabs->setFontSize(12);
    EXPECT_EQ(labelOfTab(*tabs, 1).getFontSize(), 12);
}

TEST_F(ControlsTest, TabsAreParted) {
    for (const auto& [texts, borders] : {std::pair{std::vector<std::string>{"A"}, std::vector<float>{}},
                                         {{"A", "B"}, {0}},
                                         {{"A", "B", "C"}, {-50, 50}}}) {
        const auto tabs = KSSegmentedControl::create(texts, {300, 40}, {});
        std::vector<float> found;
        for (const auto& child : tabs->getChildren())
            if (child->getLocalZOrder() == 100) {
                found.push_back(child->getPosition().x);
                EXPECT_EQ(child->getContentSize(), (Size{2, 40}));
                EXPECT_EQ(child->getColor(), colors::kWhite);
            }
        EXPECT_EQ(found, borders) << texts.size();
    }
}

// The tabs, a tenth of the height, head the panel in its tab colour; the pages fill the rest below a gap of a tenth of
// that, all of them shown until a tab is chosen.
TEST_F(ControlsTest, PanelLaysItsTabsOverItsPages) {
    const auto panel = KSSegmentedControlContents::create({"A", "B"}, {300, 200});
    for (const auto& page : panel->getPages()) {
        EXPECT_TRUE(page->isVisible());
        EXPECT_THAT(page->getPosition(), isAt(150, 89));
        EXPECT_EQ(page->getColor(), (Color3{0xE7, 0xE7, 0xE7}));
    }
    const auto row = std::ranges::find_if(panel->getChildren(), [](const NodePtr& child) {
        return dynamic_cast<const KSSegmentedControl*>(child.get()) != nullptr;
    });
    ASSERT_NE(row, panel->getChildren().end());
    const auto& tabs = static_cast<const KSSegmentedControl&>(**row);
    EXPECT_THAT(tabs.getPosition(), isAt(150, 190));
    EXPECT_EQ(tabs.getMenuSize(), (Size{300, 20}));
    panel->setSelectedSegmentIndex(1);
    EXPECT_EQ(labelOfTab(tabs, 1).getTextColor(), withAlpha(Color3{0xB8, 0x9C, 0x51}));
    EXPECT_EQ(labelOfTab(tabs, 0).getTextColor(), withAlpha(Color3{0xE7, 0xE7, 0xE7}));
    panel->setSegmentFontSize(7);
    EXPECT_EQ(labelOfTab(tabs, 0).getFontSize(), 7);
}

TEST_F(ControlsTest, PanelKeepsItsPageWhenATabIsRefused) {
    const auto panel = addCentered(KSSegmentedControlContents::create({"A", "B", "C"}, {300, 200}));
    EXPECT_EQ(panel->getColor(), (Color3{0xE7, 0xE7, 0xE7}));
    panel->setIsSelectableToggle([](int index) { return index != 2; });
    panel->setOnToggleTapped([&](int index, bool accepted) { note(format("%d %s", index, accepted ? "yes" : "no")); });
    for (const float x : {0.5f, 0.9f, 0.5f, 0.9f})
        tap(*panel, {x, 0.95f});
    EXPECT_EQ(takeNotes(), "1 yes, 2 no, 2 no");
    for (int index = 0; const auto& page : panel->getPages()) {
        EXPECT_EQ(page->isVisible(), index++ == 1);
        EXPECT_EQ(page->getContentSize(), (Size{300, 178}));
    }
}

class SpinnerTest : public UiTest {
protected:
    static constexpr Vec2 kMinus = kCenter - Vec2{100, 0};
    static constexpr Vec2 kPlus = kCenter + Vec2{100, 0};

    std::shared_ptr<Spinner> spinner =
        add(Spinner::create({300, 80}, [this](Spinner& s) { note(std::to_string(s.getCount())); }));

    static const Label& countOf(const Spinner& widget) {
        const auto& children = widget.getChildren();
        const auto label = std::ranges::find_if(children, [](const NodePtr& child) { return isLabel(child); });
        return dynamic_cast<const Label&>(**label);
    }
    static bool isLabel(const NodePtr& node) { return dynamic_cast<const Label*>(node.get()) != nullptr; }
};

TEST_F(SpinnerTest, StopsAtItsLimitsAndSaysSo) {
    spinner->setOnReachedLimitCallback([&](bool max, int count) { note(format("%s %d", max ? "max" : "min", count)); });
    spinner->setMaxText("MAX");
    spinner->setCount(200);
    EXPECT_EQ(spinner->getCount(), 99);
    spinner->setMaxCount(5);
    spinner->setUnit(3);
    for (const Vec2 button : {kMinus, kMinus, kMinus, kPlus, kPlus, kPlus})
        tap(button);
    EXPECT_EQ(takeNotes(), "2, min 0, 0, min 0, 3, max 5, 5, max 5");
    EXPECT_EQ(dynamic_cast<Label&>(*spinner->getChildren()[1]).getString(), "MAX");
}

// The count reads as its number, or at a limit as that limit's text when it has one; where the two limits meet, the
// maximum wins, and so does a maximum set below the minimum.
TEST_F(SpinnerTest, ShowsItsNumberOrTheTextOfTheLimitItLandsOn) {
    EXPECT_EQ(countOf(*spinner).getString(), "0");
    spinner->setMinCount(4);
    EXPECT_EQ(spinner->getCount(), 4);
    EXPECT_EQ(countOf(*spinner).getString(), "4");

    const struct {
        int minCount, maxCount;
        const char *minText, *maxText;
        int value;
        const char *shows, *notes;
    } cases[] = {
        {0, 99, "MIN", "MAX", 50, "50", ""},     {0, 99, "MIN", "MAX", 0, "MIN", "min 0"},
        {0, 99, "", "MAX", -5, "0", "min 0"},    {0, 99, "MIN", "", 200, "99", "max 99"},
        {3, 3, "MIN", "MAX", 3, "MAX", "max 3"}, {10, 5, "MIN", "MAX", 7, "MAX", "max 5"},
    };
    for (const auto& [minCount, maxCount, minText, maxText, value, shows, notes] : cases) {
        SCOPED_TRACE(testing::Message() << value << " within " << minCount << " to " << maxCount);
        const auto widget = Spinner::create({300, 80}, noting("changed"));
        widget->setOnReachedLimitCallback(
            [&](bool max, int count) { note(format("%s %d", max ? "max" : "min", count)); });
        widget->setCount(50);
        widget->setMinCount(minCount);
        widget->setMaxCount(maxCount);
        widget->setMinText(minText);
        widget->setMaxText(maxText);
        widget->setCount(value, true);
        EXPECT_EQ(countOf(*widget).getString(), shows);
        EXPECT_EQ(takeNotes(), notes);
    }
}

// The repeat timer ticks at most once a frame and counts the seconds that really passed since its last tick: from
// 0.6 s on the press is a long one, and from 1.0 s on each tick steps. Frames of an eighth or a quarter of a second
// keep the sums exact; a tick's fixed tenth would step ten times a second whatever the frame rate.
TEST_F(SpinnerTest, APressCountsTheSecondsThatPassedAndRepeatsOncePerTickAfterASecond) {
    const struct {
        double frameTime;
        int frames;
        const char* notes;
    } presses[] = {
        // The first frame only starts the timer.
        {0.125, 5, "1"},
        {0.125, 6, "2, 2"},
        {0.125, 16, "3, 4, 5, 6, 7, 8, 9, 10, 10"},
        {0.25, 4, "11, 11"},
        {0.25, 8, "12, 13, 14, 15, 15"},
    };
    for (const auto& [frameTime, frames, notes] : presses) {
        SCOPED_TRACE(testing::Message() << frames << " frames of " << frameTime << " s");
        Finger held(kPlus);
        for (int frame = 0; frame < frames; ++frame)
            this->frame(frameTime);
        held.lift();
        EXPECT_EQ(takeNotes(), notes);
        EXPECT_FALSE(spinner->isPressed());
        wait(0.5);
        EXPECT_EQ(takeNotes(), "");
    }
}

TEST_F(SpinnerTest, AFingerThatStraysOffTheButtonEndsThePressAndOneThatComesBackStartsANewOne) {
    spinner->setCount(5);
    Finger straying(kMinus);
    for (int frame = 0; frame < 10; ++frame)
        this->frame(0.125);
    EXPECT_EQ(takeNotes(), "4");
    straying.moveBy({0, 300});
    for (int frame = 0; frame < 8; ++frame)
        this->frame(0.125);
    EXPECT_EQ(takeNotes(), "4");
    straying.moveBy({0, -300});
    for (int frame = 0; frame < 10; ++frame)
        this->frame(0.125);
    EXPECT_EQ(takeNotes(), "3");
    straying.lift();
    wait(0.5);
    EXPECT_EQ(takeNotes(), "2, 2");
}

TEST_F(SpinnerTest, ACancelledTouchEndsThePressAndItsLiftMakesNoStep) {
    Finger held(kPlus);
    for (int frame = 0; frame < 8; ++frame)
        this->frame(0.125);
    spinner->cancelTouch();
    EXPECT_EQ(takeNotes(), "0") << "the long press did not end with the cancel";
    wait(2);
    held.lift();
    wait(0.5);
    EXPECT_EQ(takeNotes(), "");
    EXPECT_EQ(spinner->getCount(), 0);
}

TEST_F(SpinnerTest, ItsButtonsStandAtItsEndsAThirdOfItsWidthEachWithTheCountBetween) {
    for (const auto& [direction, middle] : {std::pair{SpinnerType::Minus, kMinus}, {SpinnerType::Plus, kPlus}}) {
        SCOPED_TRACE(static_cast<int>(direction));
        const auto button = spinner->getChildByTag(static_cast<int>(direction));
        ASSERT_TRUE(button);
        const Rect box = button->getBoundingBox();
        EXPECT_NEAR(box.size.width, 100, 0.01);
        EXPECT_NEAR(spinner->convertToWorldSpace(box.center()).x, middle.x, 0.01);
    }
    const Label& count = countOf(*spinner);
    EXPECT_NEAR(spinner->convertToWorldSpace(count.getPosition()).x, kCenter.x, 0.01);
}

// Gold signs on pale buttons, and a gold count, each a little over half as tall as what it stands in; fading the
// widget fades them all.
TEST_F(SpinnerTest, WritesGoldSignsOnPaleButtonsAndFadesAsAWhole) {
    spinner->setOpacity(128);
    for (const auto& [direction, sign] : {std::pair{SpinnerType::Minus, "−"}, {SpinnerType::Plus, "＋"}}) {
        SCOPED_TRACE(sign);
        const auto& button = dynamic_cast<const MenuItemSprite&>(*spinner->getChildByTag(static_cast<int>(direction)));
        const Node& face = *button.getNormalImage();
        EXPECT_EQ(face.getColor(), (Color3{240, 240, 240}));
        ASSERT_TRUE(isLabel(face.getChildren().front()));
        const auto& text = dynamic_cast<const Label&>(*face.getChildren().front());
        EXPECT_EQ(text.getString(), sign);
        const Size picture = face.getContentSize();
        EXPECT_NEAR(text.getFontSize(), std::min(picture.width, picture.height) / 1.8, 0.01);
        EXPECT_EQ(text.getTextColor(), withAlpha(Color3{0xB8, 0x9C, 0x51}));
        EXPECT_EQ(text.getDisplayedColor().a, 128);
    }
    const Label& count = countOf(*spinner);
    EXPECT_NEAR(count.getFontSize(), 80 / 1.8, 0.01);
    EXPECT_EQ(count.getTextColor(), withAlpha(Color3{0xB8, 0x9C, 0x51}));
    EXPECT_EQ(count.getDisplayedColor().a, 128);
}

} // namespace
} // namespace ombrel
