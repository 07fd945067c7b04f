// The widgets that only show something: boxes, gauges, labels, indicators and the pie chart.
#include <ranges>

#include "core/theme.h"
#include "engine/application.h"
#include "engine/scene/radial_progress.h"
#include "support/blank_frames.h"
#include "ui/gauge_sprite.h"
#include "ui/ks_downloading_bar.h"
#include "ui/ks_indicator.h"
#include "ui/ks_label.h"
#include "ui/ks_loading_layer.h"
#include "ui/ks_pie_chart.h"
#include "ui/rounded_box_sprite.h"
#include "ui/ui_test.h"

namespace ombrel {
namespace {

using DisplaysTest = UiTest;
using DisplaysPixels = UiPixelTest;

// What pixelAt reads where a plain gauge is filled; colors::kGray is what it reads where the gauge
// is empty.
constexpr Color3 kFill{0x5A, 0xD5, 0x42};

TEST_F(DisplaysPixels, RoundedBoxLacksItsCornersAndFades) {
    const auto box = addCentered(RoundedBoxSprite::create({200, 100}, colors::kBlack, 30, 10));
    EXPECT_THAT(pixelAt(kCenter + Vec2{97, 0}), looksLike(colors::kBlack));
    EXPECT_THAT(pixelAt(kCenter + Vec2{-88, -38}), looksLike(colors::kBlack));
    EXPECT_THAT(pixelAt(kCenter + Vec2{-94, -44}), looksLike(colors::kWhite));
    // Black at 128 of 255 over white leaves 255 - 128 = 127 in each channel, so the box must blend
    // with what is behind it.
    box->setOpacity(128);
    EXPECT_THAT(pixelAt(kCenter), looksLike({127, 127, 127}));
}

// Each corner is a curve whose inner control points lie 0.44777155 radii from it, drawn in as many points as asked for,
// and the outline closes where it began; it is centred on the box.
TEST_F(DisplaysTest, RoundedOutlineRunsFourCurvesAndCloses) {
    const auto outline = [](int segments) { return RoundedBoxSprite::createOutline({200, 100}, 10, segments); };
    // Four curves of 10 points each, plus the first point repeated at the end, make 41.
    EXPECT_EQ(outline(10).size(), 41u);
    // With one segment a curve adds just its starting point: the lower-left one starts at (-100,
    // -40), and its end at (-90, -50) is not listed. The corners follow counter-clockwise, and the
    // fifth point equals the first.
    EXPECT_THAT(outline(1),
                testing::ElementsAre(isAt(-100, -40), isAt(90, -50), isAt(100, 40), isAt(-90, 50), isAt(-100, -40)));
    // A cubic Bezier at one half is (P0 + 3 P1 + 3 P2 + P3) / 8. Measured from the box's corner,
    // the x values are 0, 0, 4.4777155 and 10, which gives about 2.93; y gives the same by
    // symmetry. The point is therefore near (-97.07, -47.07).
    const float middle = (3 * 4.4777155f + 10) / 8; // the lower-left curve at its half way
    EXPECT_THAT(outline(2)[1], isAt(middle - 100, middle - 50));
}

// The gauge is 200 wide and centred, so its ends are at x = -100 and 100 and one percent is 2
// units. The samples stand 3 units to either side of each expected edge, which keeps them clear of
// blending there.
TEST_F(DisplaysPixels, GaugeFillsFromItsMidPoint) {
    const auto gauge = addCentered(GaugeSprite::create({200, 20}));
    const auto colorAt = [](float x) { return pixelAt(kCenter + Vec2{x, 0}); };
    EXPECT_THAT(colorAt(-95), looksLike(colors::kGray)); // it starts empty
    // 25 percent is 50 units from the left end, which puts the edge at -50. A change without
    // animation must not call its callback: a stray "never" would still be among the notes when
    // they are first taken below.
    gauge->setPercentage(25, false, 0, 0, noting("never"));
    EXPECT_THAT(colorAt(-53), looksLike(kFill));
    EXPECT_THAT(colorAt(-47), looksLike(colors::kGray));
    EXPECT_THAT(pixelAt(kCenter + Vec2{-60, 15}), looksLike(colors::kWhite)); // it grows along, not across

    // With the mid point at the right end the fill grows leftwards, so 50 percent covers x = 0 to
    // 100 and leaves the left half grey.
    gauge->setMidPoint({1, 0.5f});
    gauge->setPercentage(50, true, 0.5f, 0.2f, [this](bool finished) { note(finished ? "done" : "unfinished"); });
    // The two times passed above add up to 0.7 s. At 0.65 s the callback must still be silent, and
    // by 0.75 s it must have run once, with true.
    wait(0.65);
    EXPECT_EQ(takeNotes(), "");
    wait(0.1);
    EXPECT_EQ(takeNotes(), "done");
    EXPECT_THAT(colorAt(3), looksLike(kFill));
    EXPECT_THAT(colorAt(-3), looksLike(colors::kGray));

    gauge->setMidPoint({0, 0.5f});
    // The percentage is not cut off at 100. 150 percent is 300 units from the left end at -100, so
    // the fill reaches x = 200 and covers the sample at 150, outside the gauge's own box. No wait
    // is needed, because this form does not animate.
    gauge->setPercentage(150);
    EXPECT_THAT(colorAt(150), looksLike(kFill));
}

TEST_F(DisplaysTest, GaugeLabelsGoToTheCentreOrToEitherEnd) {
    const auto gauge = GaugeSprite::create({200, 20});
    gauge->createDisplayLabel("50%", 10);
    // The same label is moved by setDisplayLabelPos, so this reference follows it through the
    // cases below.
    const Label& label = *gauge->getDisplayLabel();
    const Size size = label.getContentSize();
    EXPECT_THAT(label.getPosition(), isAt(100, 10));
    // Positions are those of the label's centre in the gauge. At the left it stands half its width
    // in and as high as the label itself is tall; at the right it stands half its width from the
    // end, at height 0. The expected values use the measured size, so they hold for whatever the
    // font gives.
    const struct {
        LabelPos where;
        Vec2 at;
    } cases[] = {
        {LabelPos::Left, {size.width / 2, size.height}},
        {LabelPos::Right, {200 - size.width / 2, 0}},
        {LabelPos::Center, {100, 10}},
    };
    for (const auto& [where, at] : cases) {
        gauge->setDisplayLabelPos(where);
        EXPECT_THAT(label.getPosition(), isAt(at.x, at.y)) << static_cast<int>(where);
    }

    // Both are set in the font for every language; the value off-white, and outlined by 0.07 of its size, cut down.
    constexpr Color4 kOutline = withAlpha(Color3{0x59, 0x57, 0x57});
    EXPECT_EQ(label.getFontPath(), fonts::kCjk);
    EXPECT_EQ(label.getTextColor(), withAlpha(Color3{0xFA, 0xFA, 0xFA}));
    // The outline is 30 * 0.07 = 2.1, cut down to 2.
    gauge->createTitleLabel("Progress", 30);
    const Label& title = *gauge->getTitleLabel();
    EXPECT_EQ(title.getFontPath(), fonts::kCjk);
    EXPECT_EQ(title.getTextColor(), withAlpha(colors::kWhite));
    EXPECT_EQ(title.getOutlineSize(), 2);
    EXPECT_EQ(title.getEffects().outlineColor, kOutline);
    // A second call makes getTitleLabel return the new label, so the getter is asked again rather
    // than read through the earlier reference. The false leaves the outline out, and the last
    // argument replaces the white.
    gauge->createTitleLabel("Plain", 30, false, colors::kRed);
    EXPECT_EQ(gauge->getTitleLabel()->getOutlineSize(), 0);
    EXPECT_EQ(gauge->getTitleLabel()->getTextColor(), withAlpha(colors::kRed));
    EXPECT_EQ(gauge->getDuration(), 0.3f);
}

TEST_F(DisplaysTest, GaugeMeterPartsItIntoEqualShares) {
    const auto gauge = GaugeSprite::create({200, 20});
    // The gauge has children of its own before any meter is added. Their number is the baseline:
    // one share needs no dividing line, and the lines of a later meter come after these children.
    const std::size_t parts = gauge->getChildren().size();
    gauge->addMeter(1);
    EXPECT_EQ(gauge->getChildren().size(), parts);
    gauge->addMeter(4);
    std::vector<float> lines;
    for (const auto& child : gauge->getChildren() | std::views::drop(parts)) {
        lines.push_back(child->getPosition().x);
        EXPECT_EQ(child->getContentSize(), (Size{1, 20}));
        EXPECT_EQ(child->getColor(), (Color3{100, 100, 100}));
    }
    // Four shares of 200 are 50 wide and need three lines, at 50, 100 and 150, with none at the
    // ends. Each is 1 wide and as high as the gauge.
    EXPECT_EQ(lines, (std::vector<float>{50, 100, 150}));
}

TEST_F(DisplaysPixels, RoundedGaugeFillsFromTheLeftWithinItsMargin) {
    addCentered(Sprite::createRectangle(kWindow, colors::kBlack));
    // The margin of 4 leaves the fill a track from -96 to 96, so 50 percent ends at 0. That is why
    // -98 is grey and -93 filled. The corner sample at (-99, -19) lies about 12.7 from the curve's
    // centre at (-90, -10), outside its radius of 10, so the black backdrop shows.
    addCentered(GaugeSprite::create({200, 40}, 10, 10, 4))->setPercentage(50);
    EXPECT_THAT(pixelAt(kCenter + Vec2{-99, -19}), looksLike(colors::kBlack)); // its corners are round
    for (const auto& [x, color] : {std::pair{-98.f, colors::kGray}, {-93, kFill}, {-3, kFill}, {3, colors::kGray}})
        EXPECT_THAT(pixelAt(kCenter + Vec2{x, 0}), looksLike(color)) << x;
}

TEST_F(DisplaysTest, LabelShrinksNoFurtherThanItMustOrCan) {
    const auto label = KSLabel::createWithTTF("A line of some length", fonts::kText, 40);
    // The text already fits in 1000, so its size stays at 40: fitting shrinks a label and does not
    // enlarge it.
    label->sizeToWidth(1000);
    EXPECT_EQ(label->getFontSize(), 40);
    // Fitting also takes the bold effect off again, as the check on the effects shows. The fitted
    // width may end up to 6 below the 200 allowed.
    label->setBold(true);
    label->sizeToWidth(200);
    EXPECT_NEAR(label->getContentSize().width, 197, 3);
    EXPECT_FALSE(label->getEffects().bold);
    // No text fits a negative height. The shrinking must still come to an end, and it does so at a
    // font size of about 1.
    label->sizeToHeight(-1);
    EXPECT_NEAR(label->getFontSize(), 1, 0.03);
}

TEST_F(DisplaysTest, LabelColorsTheFirstOccurrenceByLetters) {
    // Seven letters: the emoji is one of them although it takes four bytes in UTF-8, so the first
    // 許可 stands at 1 and 2 and the second at 5 and 6. Counting bytes or UTF-16 units would colour
    // the wrong letters.
    const auto label = KSLabel::createWithTTF("😀許可ab許可", fonts::kText, 20);
    for (const auto& [part, expected] :
         {std::pair{"許可", ".xx...."}, {"b許", "....xx."}, {"z", "......."}, {"", "......."}}) {
        // The same label serves all the cases, so each call must also undo the red of the one
        // before: after 許可, the search for b許 leaves letters 1 and 2 unmarked. A part that does
        // not occur leaves no letter red.
        label->changeColor(part, colors::kRed, colors::kBlue);
        std::string marks;
        for (int index = 0; index < label->getStringLength(); ++index)
            marks += label->getLetterColor(index) == colors::kRed ? 'x' : '.';
        EXPECT_EQ(marks, expected);
    }
}

TEST_F(DisplaysTest, IndicatorsMoveInSteps) {
    addBlankFrames({"dot.png"});
    const auto spinner = add(KSIndicator::create());
    const auto row = add(KSIndicator::create(SwithInfo{"dot.png", 3, 0.5f, 80}));
    // Three dots of 24.35 take 73.05 of the width of 80, and the last one ends exactly at 80. Dots
    // are tagged from 1.
    EXPECT_NEAR(row->getChildByTag(1)->getBoundingBox().size.width, 24.35, 0.01);
    EXPECT_NEAR(row->getChildByTag(3)->getBoundingBox().maxX(), 80, 0.01);
    EXPECT_NEAR(row->getChildByTag(2)->getPosition().y, row->getContentSize().height / 2, 0.01);
    EXPECT_EQ(row->getOpacity(), 0); // only its dots show
    // The spinner turns in jumps, so its rotation is exactly 90 here and not a value in between.
    // This wait also sets the row's clock to 0.35 s, which puts the samples below at 0.35, 0.85,
    // 1.35 and 1.85 s, well away from the changes every 0.5 s. The highlight goes 1, 2, 3 and back
    // to 1.
    wait(0.35);
    EXPECT_EQ(spinner->getRotation(), 90);

    for (const int highlighted : {1, 2, 3, 1}) {
        for (const auto& dot : row->getChildren())
            EXPECT_EQ(dot->getColor(),
                      (dot->getTag() == highlighted ? Color3{0xEB, 0x83, 0x34} : Color3{0x34, 0x97, 0xF8}));
        wait(0.5);
    }
    EXPECT_FALSE(KSIndicator::create("missing.png"));
    // The number of dots is left at its default here, and a width of 10 still yields one dot
    // rather than none.
    EXPECT_EQ(add(KSIndicator::create(SwithInfo{.dotFrameName = "dot.png", .stepDelay = 0.5f, .totalWidth = 10}))
                  ->getChildren()
                  .size(),
              1u);
}

TEST_F(DisplaysTest, LoadingLayerBlocksTouchesUntilItIsRemoved) {
    // The listener notes the press and returns false, so it does not claim the touch. An empty
    // note list therefore means that the press never reached it through the overlay.
    scene().addListener({.onTouchBegan = [this](const Touch&) { return note("touched"), false; }});
    const auto overlay = add(KSLoadingLayer::create());
    tap(kCenter);
    EXPECT_EQ(takeNotes(), "");
    overlay->removeFromParent();
    tap(kCenter);
    EXPECT_EQ(takeNotes(), "touched");
}

TEST_F(DisplaysTest, LoadingLayerWritesUnderItsSpinnerInAThirdOfItsHeight) {
    const auto overlay = add(KSLoadingLayer::create("Loading"));
    // The spinner and the label are found by their type. Both iterators are used up to the last
    // line, which reads the new text through the first label: setShowText has to rewrite that
    // label and not put another in its place.
    const auto spinner = std::ranges::find_if(overlay->getChildren(), [](const NodePtr& child) {
        return dynamic_cast<const KSIndicator*>(child.get()) != nullptr;
    });
    const auto label = std::ranges::find_if(overlay->getChildren(), [](const NodePtr& child) {
        return dynamic_cast<const Label*>(child.get()) != nullptr;
    });
    // ASSERT ends the test here if either is absent, before an end iterator is dereferenced.
    ASSERT_TRUE(spinner != overlay->getChildren().end() && label != overlay->getChildren().end());
    const Rect wheel = (*spinner)->getBoundingBox();
    // The y axis points up, so the label's top edge meets the spinner's lower edge.
    EXPECT_NEAR((*label)->getBoundingBox().maxY(), wheel.minY(), 0.5);
    EXPECT_NEAR((*label)->getBoundingBox().center().x, wheel.center().x, 0.5);
    EXPECT_NEAR(static_cast<const Label&>(**label).getFontSize(), wheel.size.height / 3, 0.01);
    EXPECT_EQ(static_cast<const Label&>(**label).getString(), "Loading");
    EXPECT_EQ(static_cast<const Label&>(**label).getFontPath(), fonts::kText);
    EXPECT_EQ(static_cast<const Label&>(**label).getTextColor(), withAlpha(Color3{0xE7, 0xE7, 0xE7}));
    EXPECT_EQ(overlay->getDisplayedColor(), withAlpha(Color3{0x38, 0x38, 0x38}, 127));
    overlay->setShowText("Still loading");
    EXPECT_EQ(static_cast<const Label&>(**label).getString(), "Still loading");
}

TEST_F(DisplaysTest, DownloadingBarWritesBesideItsSpinner) {
    const auto bar = KSDownloadingBar::create();
    const auto label = bar->getChildByName<Label>("label");
    EXPECT_EQ(label->getString(), "Downloading");
    bar->setText("3 of 7");
    EXPECT_EQ(label->getString(), "3 of 7");
    // The spinner is the bar's first child, while the label is found by its name.
    const Node& spinner = *bar->getChildren().front();
    EXPECT_GT(label->getBoundingBox().minX(), spinner.getBoundingBox().maxX());
    EXPECT_NEAR(spinner.getPosition().y, bar->getContentSize().height / 2, 0.01);

    // A gold band; the spinner in a square of 0.8 of its height at the left, at 0.8 of that square; the text from
    // that square's edge to the band's end, 0.45 of its height and off-white.
    const auto [width, height] = bar->getContentSize();
    EXPECT_EQ(bar->getColor(), (Color3{0xB8, 0x9C, 0x51}));
    // 0.64 is 0.8 of the square's 0.8, and 0.4 is the middle of that square.
    EXPECT_NEAR(spinner.getBoundingBox().size.height, 0.64 * height, 0.01);
    EXPECT_NEAR(spinner.getPosition().x, 0.4 * height, 0.01);
    const Rect text = label->getBoundingBox();
    // The label's box spans the whole space left of the band's end, however short its text is. It
    // says nothing about where the letters stand in it, which takes a look at the pixels.
    EXPECT_NEAR(text.minX(), 0.8 * height, 0.01);
    EXPECT_NEAR(text.maxX(), width, 0.01);
    EXPECT_NEAR(text.center().y, height / 2, 0.01);
    EXPECT_NEAR(label->getFontSize(), 0.45 * height, 0.01);
    EXPECT_EQ(label->getTextColor(), withAlpha(Color3{0xFA, 0xFA, 0xFA}));

    // The language is read when a bar is created, so the check makes a new one.
    Application::getDevice().language = Language::Japanese;
    EXPECT_EQ(KSDownloadingBar::create()->getChildByName<Label>("label")->getString(), "ダウンロード中");
}

// Every 0.01 s the slices grow by 3 percent of the turn, each up to its own end; the last step, at 102, lands them
// on their ends exactly. Without the animation the first step lands them there at once.
// The text is set from the left of its box, so that it begins just after the spinner.
TEST_F(DisplaysPixels, DownloadingBarBeginsItsTextBesideItsSpinner) {
    const auto bar = addCentered(KSDownloadingBar::create());
    const Rect band = bar->getBoundingBox();
    // Looks along the band's middle line, at every second unit, for a letter's pixel. The band's
    // red is 0xB8 and the text's 0xFA, so a red above 0xE8 can come from the text but not from the
    // bare band.
    const auto inked = [&](float from, float to) {
        for (float x = band.minX() + from; x < band.minX() + to; x += 2)
            if (pixelAt(x, band.center().y).r > 0xE8)
                return true;
        return false;
    };
    const float start = 0.8f * band.size.height;
    EXPECT_TRUE(inked(start, start + 20));
    // Centred or right-aligned letters could reach this stretch near the band's end; text set from
    // the left leaves it bare.
    EXPECT_FALSE(inked(band.size.width - 40, band.size.width - 30));
}

TEST_F(DisplaysTest, PieChartGrowsItsSlicesThreePercentAStepToTheirEnds) {
    addBlankFrames({"disc.png"});
    EXPECT_FALSE(KSPieChart::create("missing.png"));
    EXPECT_TRUE(KSPieChart::create("disc.png")->getIsAnimate());

    const auto show = [](bool animate) {
        auto chart = KSPieChart::create("disc.png");
        // These details must be gone after the next call. The shares 1, 1 and 2 of a total of 4
        // end at 25, 50 and 100 percent; with the 3 still counted the total would be 7.
        chart->addPieChartDetails({{"", 3, "FF0000"}});
        chart->addPieChartDetails({{"", 1, "FF0000"}, {"", 1, "00FF00"}, {"", 2, "0000FF"}});
        chart->setIsAnimate(animate);
        chart->showPieChart(scene());
        return chart;
    };
    // Slices are tagged from 1 without gaps, so reading on until a tag is absent also checks how
    // many there are.
    const auto percentages = [](const KSPieChart& chart) {
        std::vector<float> shown;
        for (int tag = 1; const auto slice = chart.getChildByTag<RadialProgress>(tag); ++tag)
            shown.push_back(slice->getPercentage());
        return shown;
    };
    const auto steps = [this](int count) {
        for (int step = 0; step < count; ++step)
            frame(0.01);
    };
    const auto chart = show(true);
    EXPECT_EQ(chart->getParent(), &scene());
    steps(12); // the first frame starts the clock
    // The count stands at 30 after these 12 frames. The first slice has stopped at its end of 25,
    // while the other two go on. The next 23 frames add 69 and reach 99; one more passes 100, and
    // the last slice stops there.
    EXPECT_EQ(percentages(*chart), (std::vector<float>{25, 30, 30}));
    steps(23);
    EXPECT_EQ(percentages(*chart), (std::vector<float>{25, 50, 99}));
    steps(1);
    EXPECT_EQ(percentages(*chart), (std::vector<float>{25, 50, 100}));

    const auto atOnce = show(false);
    steps(2);
    EXPECT_EQ(percentages(*atOnce), (std::vector<float>{25, 50, 100}));

    // A chart without details still joins the scene, but a second later it has made no slices.
    const auto empty = KSPieChart::create("disc.png");
    empty->showPieChart(scene());
    EXPECT_EQ(empty->getParent(), &scene());
    wait(1);
    EXPECT_TRUE(empty->getChildren().empty());
}

TEST_F(DisplaysPixels, PieChartFillsClockwise) {
    addBlankFrames({"disc.png"});
    // On black, where neither a slice nor the chart's own picture may show.
    addCentered(Sprite::createRectangle(kWindow, colors::kBlack));
    const auto show = [](float unit, bool animate) {
        auto chart = KSPieChart::create("disc.png");
        // Shares of one, one and two quarters. The slices all start at the top and run to 25, 50
        // and 100 percent, so a shorter one has to lie in front of the longer ones to be seen.
        chart->addPieChartDetails({{"", unit, "FF0000"}, {"", unit, "00FF00"}, {"", 2 * unit, "0000FF"}});
        chart->setIsAnimate(animate);
        chart->setPosition(kCenter);
        chart->showPieChart(scene());
        return chart;
    };
    // One point in the middle of each quarter, clockwise from the upper right, in the order the
    // slices are filled.
    const auto quarters = [] {
        return std::vector{pixelAt(kCenter + Vec2{20, 20}), pixelAt(kCenter + Vec2{20, -20}),
                           pixelAt(kCenter + Vec2{-20, -20}), pixelAt(kCenter + Vec2{-20, 20})};
    };
    using namespace colors;
    // After 0.1 s the count is at most about 30 percent. The red quarter is complete, but the
    // green sample lies at 37.5 percent of the turn and is still black. 0.4 s is enough for the 34
    // steps to the end. With shares of zero nothing may be drawn.
    const struct {
        float unit;
        bool animate;
        double seconds;
        std::vector<Color3> expected;
    } cases[] = {
        {1, true, 0.1, {kRed, kBlack, kBlack, kBlack}},
        {1, true, 0.4, {kRed, kGreen, kBlue, kBlue}},
        {1, false, 0.05, {kRed, kGreen, kBlue, kBlue}},
        {0, false, 0.05, {kBlack, kBlack, kBlack, kBlack}},
    };
    for (const auto& [unit, animate, seconds, expected] : cases) {
        const auto chart = show(unit, animate);
        wait(seconds);
        EXPECT_EQ(quarters(), expected);
        // A chart left in place would show through in the next case, where black is expected.
        chart->removeFromParent();
    }
}

} // namespace
} // namespace ombrel
