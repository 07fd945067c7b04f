// How labels are measured, broken into lines and painted.
#include "engine/base/utf8.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "support/log_recorder.h"
#include "support/pixel_test.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

// Checks line breaking on the layout alone, then the sizes that labels report, then painted
// pixels. Most numbers rest on the CJK font, whose letters are as wide as the font size: three of
// them at size 20 measure 60. The painting tests use a square letter in the middle of the window,
// so that the edges of outline, shadow and glow can be worked out from it. The last tests turn to
// absurd sizes and to a bitmap font.
constexpr const char* kLatinFont = "fonts/CooperBlackRegular.ttf";
constexpr const char* kCjkFont = "fonts/NotoSansCJKkr-DemiLight.otf";

/// The lines of the text in a box so many CJK letters wide, joined by bars.
std::string wrap(const std::string& text, float width) {
    const std::u32string letters = decodeUtf8(text);
    const auto layout = layOutText(letters, *Font::loadScalable(kCjkFont),
                                   {.fontSize = 10, .box = {{width * 10, 0}}, .lineHeight = 10});
    std::u32string lines;
    // The first glyph gives the baseline to count from, so the text must have at least one; at()
    // throws for an empty layout.
    float baseline = layout.glyphs.at(0).position.y;
    for (const Glyph& glyph : layout.glyphs) {
        // Adds one bar for each line the baseline has gone down by. In "a||b" it falls by 20
        // points between the letters, so the empty line shows up as a second bar.
        lines.append(std::lround((std::exchange(baseline, glyph.position.y) - glyph.position.y) / 10), U'|');
        lines += letters[glyph.letter];
    }
    return encodeUtf8(lines);
}

TEST(TextLayout, BreaksAtSpacesAndBetweenCjkLetters) {
    EXPECT_EQ(wrap("open the door", 5), "open the|door");
    EXPECT_EQ(wrap("open    door", 3), "open|door");
    EXPECT_EQ(wrap("a\r\n\nb", 0), "a||b");
    EXPECT_EQ(wrap("扉の鍵を探す", 4), "扉の鍵を|探す");
    // All four letters before the full stop would fit, but the stop may not begin a line, so it
    // takes one letter along.
    EXPECT_EQ(wrap("鍵を探す。扉", 4), "鍵を探|す。扉");
    // A word without a place to break is cut where the box ends. Digits are narrower than CJK
    // letters, so three fit into 20 points.
    EXPECT_EQ(wrap("0000000", 2), "000|000|0");
    // Even a box narrower than a letter gets one letter on each line, so the layout still comes to
    // an end.
    EXPECT_EQ(wrap("鍵扉", 0.1f), "鍵|扉");
}

TEST(TextLayout, KeepsKoreanWordsWholeUnlessOneIsWiderThanTheBox) {
    EXPECT_EQ(wrap("작은 열쇠를 찾기", 4.5f), "작은|열쇠를|찾기");
    EXPECT_EQ(wrap("열쇠 3개를", 4), "열쇠|3개를");
    // The last word has six letters and the box room for four, so here, and only here, a word is
    // cut.
    EXPECT_EQ(wrap("문 잠겨있습니다", 4), "문|잠겨있습|니다");
    EXPECT_EQ(wrap("찾았어요.", 3.8f), "찾았어|요.");
}

TEST(LabelSize, FollowsTextFontSizeLinesAndDimensions) {
    const auto label = Label::create("", kCjkFont, 20);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("鍵と扉\n鍵");
    EXPECT_EQ(label->getContentSize(), (Size{60, 2 * label->getLineHeight()}));

    label->setLineHeight(30);
    label->setLineSpacing(-4);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 56);
    label->setFontSize(10);
    // A new font size scales the line height with it but not the spacing: 30 becomes 15, and 2 *
    // 15 - 4 = 26.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 26);
    EXPECT_FLOAT_EQ(label->getBoundingBox().minX(), -15);

    const auto narrow = Label::create("鍵と扉\n鍵", kCjkFont, 10, {{25, 0}});
    // Two letters fit into 25 points, so the first line becomes two. The label reports the width
    // of its box, not that of its text.
    EXPECT_EQ(narrow->getContentSize(), (Size{25, 3 * narrow->getLineHeight()}));
    EXPECT_EQ(Label::create("鍵と扉", kCjkFont, 10, {{0, 100}})->getContentSize(), (Size{30, 100}));
}

TEST(LabelSize, TheCjkFontStandsInForMissingGlyphsAndFonts) {
    EXPECT_FLOAT_EQ(Label::create("鍵と扉", kLatinFont, 20)->getContentSize().width, 60);

    LogRecorder log;
    // The first 200 bytes of a real font: it starts like one but ends too soon.
    const std::string cut = readScratch(resourcesDir() / kLatinFont).substr(0, 200);
    for (const std::string& path :
         {std::string("absent.ttf"), writeScratch("empty.ttf", ""), writeScratch("cut.ttf", cut)}) {
        const auto label = Label::create("鍵", path, 20);
        EXPECT_FALSE(label->hasFont());
        EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
        // Each label that finds no font of its own logs one line, and taking the lines empties the
        // recorder for the next path.
        EXPECT_THAT(log.take(), testing::SizeIs(1));
    }
}

class LabelTest : public PixelTest {
protected:
    static constexpr Vec2 kCenter = kWindow.center();

    /// The letter is a square that reaches 40 points to each side of its middle.
    static std::shared_ptr<Label> addSquares(const std::string& text, const TextBox& box = {}) {
        auto label = add(Label::create(text, kCjkFont, 100, box));
        label->setPosition(kCenter);
        return label;
    }
    static Color3 colorAt(float x, float y = 0) { return pixelAt(kCenter + Vec2{x, y}); }
};

TEST_F(LabelTest, PaintsLettersOverOutlineOverShadowAndFadesAsOne) {
    const auto label = addSquares("■■");
    label->setTextColor(colors::kRed);
    label->setLetterColor(1, colors::kYellow);
    label->enableOutline(withAlpha(colors::kGreen), 6);
    label->enableShadow(withAlpha(colors::kBlue), {20, -10});
    EXPECT_THAT(colorAt(-50), looksLike(colors::kRed));
    EXPECT_THAT(colorAt(50), looksLike(colors::kYellow));
    // The second square ends at 90 and its outline at 96, so 93 is outline only.
    EXPECT_THAT(colorAt(93), looksLike(colors::kGreen));
    // The shadow lies 20 to the right and is cast by the outline too, reaching 116; that of the
    // letter alone would end at 110.
    EXPECT_THAT(colorAt(112), looksLike(colors::kBlue));
    EXPECT_THAT(colorAt(-99), looksLike(colors::kBlack));

    label->setOpacity(128);
    // If each layer faded by itself, the green and blue beneath would show through the half-clear
    // red.
    EXPECT_THAT(colorAt(-50), looksLike({128, 0, 0}));
}

TEST_F(LabelTest, BoldAndGlowReachBeyondTheLetter) {
    const auto label = addSquares("■");
    // Half a point outside the plain square, so only a letter that has grown can colour it.
    EXPECT_THAT(colorAt(40.5f), looksLike(colors::kBlack));
    label->setBold(true);
    EXPECT_THAT(colorAt(40.5f), looksLike(colors::kWhite));
    label->enableGlow(withAlpha(colors::kRed));
    EXPECT_GT(colorAt(46).r, 60);
}

TEST_F(LabelTest, AlignsWithinItsDimensions) {
    const auto label = addSquares("■", {{400, 600}});
    // The box reaches 200 to each side and the letter is 100 wide, so at the left its middle is at
    // -200 + 50 = -150.
    const std::tuple<HAlign, VAlign, Vec2> cases[] = {{HAlign::Left, VAlign::Top, {-150, 230}},
                                                      {HAlign::Center, VAlign::Center, {0, 0}},
                                                      {HAlign::Right, VAlign::Bottom, {150, -230}}};
    for (const auto& [horizontal, vertical, place] : cases) {
        label->setAlignment(horizontal, vertical);
        EXPECT_THAT(colorAt(place.x, place.y), looksLike(colors::kWhite));
    }
}

TEST_F(LabelTest, IsSharpAtAnyScaleAndThenLetsTheScreenRest) {
    const auto label = addSquares("■");
    label->setFontSize(25);
    for (const float scale : {1.0f, 8.0f, 10.0f}) {
        label->setScale(scale);
        // The colour is not needed: reading it gets the label drawn once at the new scale before
        // its edges are judged.
        colorAt(0);
        // At size 25 the square reaches 10 points from its middle. At scale 8 the edge is at 80,
        // with 79.5 still white and 81.5 already black, which a stretched small picture would
        // blur.
        EXPECT_THAT(colorAt(10 * scale - 0.5f), looksLike(colors::kWhite)) << scale;
        EXPECT_THAT(colorAt(10 * scale + 1.5f), looksLike(colors::kBlack)) << scale;
        EXPECT_FALSE(Director::getInstance().needsDraw());
    }
}

TEST_F(LabelTest, SurvivesAbsurdSizes) {
    // The last byte is not valid UTF-8, so the text itself is part of the trial.
    const auto label = addSquares("■ \xFF");
    for (const float size : {0.0f, -5.0f, 1e-20f, 1e9f, 3e38f, std::nanf("")}) {
        label->setFontSize(size);
        label->enableOutline(withAlpha(colors::kRed), size);
        label->enableShadow(withAlpha(colors::kRed), {size, size}, size);
        // Nothing is expected of the colour. The label only has to get through being laid out and
        // drawn with zero, negative, huge and NaN sizes.
        colorAt(0);
    }
}

TEST_F(LabelTest, DrawsABitmapFontFromItsPage) {
    Image page(32, 32, withAlpha(colors::kWhite));
    // The upper half of the page turns red, where the digit 1 is cut from, and the lower half
    // stays white for the 2.
    std::ranges::fill(page.getPixels().first(page.getPixels().size() / 2), withAlpha(colors::kRed));
    writeScratch("my page.png", page.encode());
    const std::string font = writeScratch("digits.fnt", R"(common lineHeight=20 base=16
page id=0 file="my page.png"
char id=49 x=0 y=0 width=16 height=16 xoffset=0 yoffset=0 xadvance=30 page=0
char id=50 x=0 y=16 width=16 height=16 xoffset=4 yoffset=4 xadvance=30 page=0
kerning first=49 second=50 amount=-10
)");
    const auto label = addSquares("1?2");
    EXPECT_FALSE(label->setBitmapFont(writeScratch("bad.fnt", "char id=49")));
    ASSERT_TRUE(label->setBitmapFont(font));
    label->setColor(colors::kYellow);
    // The question mark has no glyph and takes no room, and the kerning still joins the digits
    // around it: 30 - 10 + 30 = 50.
    EXPECT_EQ(label->getContentSize(), (Size{50, 20}));
    // Yellow multiplies the page's colours, so red stays red while the white of the 2 turns
    // yellow.
    EXPECT_THAT(colorAt(-17, 7), looksLike(colors::kRed));
    EXPECT_THAT(colorAt(13, -8), looksLike(colors::kYellow));
    // The 2 is set 4 points below the top of the line, so it begins at y = 6 and leaves this place
    // empty.
    EXPECT_THAT(colorAt(13, 8), looksLike(colors::kBlack));
}

} // namespace
} // namespace ombrel
