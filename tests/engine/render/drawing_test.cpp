// What sprites, clips and the other drawing nodes put on the screen.
#include <array>

#include "engine/io/file_system.h"
#include "engine/io/task_pool.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/grid_node.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/window/view.h"
#include "support/alpha_steps.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using namespace colors;
constexpr ColorF kSolid{1, 1, 1, 1};

// The helpers build nodes in design coordinates, which start at the lower left with y upwards. The
// tests change the scene and go straight to `expectPixels`, with no frame asked for in between.
class Drawing : public PixelTest {
protected:
    // The rectangle is given by its lower left corner and size, but a sprite is placed by its
    // middle, hence the centre.
    static SpritePtr box(const Rect& rect, Color3 color = kWhite) {
        auto sprite = Sprite::createRectangle(rect.size, color);
        sprite->setPosition(rect.center());
        return sprite;
    }
    // A square of 100 with red at the upper left, green at the upper right, blue at the lower left
    // and yellow at the lower right. The four colours show whether a picture was turned, mirrored
    // or shifted.
    static SpritePtr quarters(Vec2 center) {
        auto sprite = Sprite::createWithTexture(Texture::create(makeQuarters(100, 100)));
        sprite->setPosition(center);
        return sprite;
    }
    // The node stays at the origin and the dot is drawn away from it, so a later `setPosition`
    // would add to `center`.
    static NodePtr disc(Vec2 center, float radius) {
        auto node = DrawNode::create();
        node->drawDot(center, radius, kSolid);
        return node;
    }
    // Without options the stencil cuts by its geometry, whatever its alpha. A threshold makes the
    // alpha of its pixels count.
    static NodePtr clip(const NodePtr& stencil, const NodePtr& content, ClipOptions options = {}) {
        auto node = ClippingNode::create(stencil, options);
        node->addChild(content);
        return node;
    }
    static NodePtr fill(Color3 color) { return ColorLayer::create(withAlpha(color)); }

    static void expectPixels(const std::vector<std::pair<Vec2, Color3>>& pixels) {
        for (const auto& [point, color] : pixels)
            EXPECT_THAT(pixelAt(point), looksLike(color)) << "at " << point.x << ", " << point.y;
    }
    /// A grey between the first two levels of five bits, in the square of that side from that pixel.
    static void paintGrey(Image& page, int from, int side) {
        // The levels of five bits lie 255 / 31, about 8.2, apart. 4 is a little under half of
        // that, so plain rounding would turn it into black.
        for (int row = from; row < from + side; ++row)
            for (int x = from; x < from + side; ++x)
                page.at(x, row) = {4, 4, 4, 255};
    }
    /// The mean red of the 4 x 4 pixels from that one, drawn ten times their size. Dithered, a grey keeps the mean
    /// that the nearest level would take to black: a gradient gets no contours.
    static float drawMeanRed(const TexturePtr& texture, float from) {
        const auto grey = add(Sprite::createWithTexture(texture));
        grey->setTextureRect({{from, from}, {4, 4}});
        // Anchored at its lower left corner and left at the origin, the sprite covers 0 to 40 both
        // ways. Each picture pixel is a square of 10, read near its middle at 5, 15, 25 and 35.
        grey->setAnchorPoint({});
        grey->setScale(10);
        float red = 0;
        for (int row = 0; row < 4; ++row)
            for (int x = 0; x < 4; ++x)
                red += static_cast<float>(pixelAt(5.0f + 10 * x, 5.0f + 10 * row).r) / 16;
        // The sprite must go, or it would cover the corner that later checks read.
        grey->removeFromParent();
        return red;
    }
    // The figures belong to the frame drawn here, so a test must make its changes before the call.
    static Renderer::Statistics drawAndCount() {
        Director::getInstance().getView()->drawFrame();
        return Renderer::getCurrent()->getStatistics();
    }
};

TEST_F(Drawing, TrimmedAndRotatedFramesLieWhereTheirPictureDid) {
    // Both frames are 100 x 100, trimmed to the 40 x 20 pixels at their upper right.
    const std::string page = writeScratch("page.png", makeQuarters(20, 40).encode());
    // The two entries say the same under different key names. The size is that of the upright
    // picture, 40 x 20, although the page stores it turned, as 20 x 40.
    const VariantMap format2{
        {"frame", "{{0,0},{40,20}}"}, {"rotated", true}, {"offset", "{30,40}"}, {"sourceSize", "{100,100}"}};
    const VariantMap format3{{"textureRect", "{{0,0},{40,20}}"},
                             {"textureRotated", true},
                             {"spriteOffset", "{30,40}"},
                             {"spriteSourceSize", "{100,100}"}};
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        writeScratchList("page.plist", {{"frames", VariantMap{{"2", format2}, {"3", format3}}}}), page);

    for (const char* name : {"2", "3"}) {
        const auto sprite = add(Sprite::createWithSpriteFrameName(name));
        sprite->setPosition(50, 50);
        EXPECT_EQ(sprite->getContentSize(), (Size{100, 100}));
        // The offset runs from middle to middle: 50 + 30 and 50 + 40 put the trimmed part around
        // (80, 90), so it covers 60 to 100 across and 80 to 100 upwards. Points at x 58 and y 78
        // lie just outside. Turned back, the page's upper right green comes to the upper left and
        // its lower right yellow to the upper right.
        expectPixels(
            {{{70, 95}, kGreen}, {{90, 95}, kYellow}, {{70, 85}, kRed}, {{58, 95}, kBlack}, {{70, 78}, kBlack}});
        sprite->removeFromParent();
    }
}

TEST_F(Drawing, OpacityReachesChildrenOnlyThroughACascade) {
    const auto parent = add(Node::create());
    parent->addChild(box({{0, 0}, {50, 50}}));
    parent->addChild(disc({100, 25}, 20));
    parent->setOpacity(128);
    expectPixels({{{25, 25}, kWhite}, {{100, 25}, kWhite}});
    // The opacity was set before the cascade was switched on, so switching has to hand the present
    // value down. White at 128 over black gives 128, for the sprite and the drawn dot alike.
    parent->setCascadeOpacityEnabled(true);
    expectPixels({{{25, 25}, {128, 128, 128}}, {{100, 25}, {128, 128, 128}}});
}

TEST_F(Drawing, BlendFunctionsMixAHalfTransparentPicture) {
    add(fill({0, 100, 200}));
    // The pixel is premultiplied: its red of 100 is already weighed by the alpha of 128. Over the
    // ground (0, 100, 200) the normal blend keeps 127 / 255 of what is below, which gives (100,
    // 50, 100).
    const std::string file = writeScratch("veil.png", Image(50, 50, {100, 0, 0, 128}).encode());
    const auto sprite = add(Sprite::createWithFile(file));
    // The pair 770, 771 must give the same as the normal blend: multiplying by alpha once more
    // would leave a red of 50. With 770, 1 the ground is added whole, and with 0, 771 the picture
    // just darkens it. Numbers that are no blend factors fall back to the normal blend.
    const std::vector<std::pair<BlendFunc, Color3>> cases{
        {kNormalBlend, {100, 50, 100}},
        {BlendFunc::fromNumbers(770, 771), {100, 50, 100}},
        {BlendFunc::fromNumbers(770, 1), {100, 100, 200}},
        {BlendFunc::fromNumbers(0, 771), {0, 50, 100}},
        {BlendFunc::fromNumbers(-5, 9999), {100, 50, 100}},
    };
    for (const auto& [blend, color] : cases) {
        sprite->setBlendFunc(blend);
        expectPixels({{{10, 10}, color}});
    }
}

TEST_F(Drawing, ClipsNestInvertAndEndWithTheirNode) {
    const auto ring = clip(disc({200, 200}, 50), fill(kRed), {.inverted = true});
    // Three clips work together: outside the radius of 50, inside the radius of 100 and left of x
    // = 200. What stays is the left half of a ring. (125, 200) is 75 from the middle and red,
    // (170, 200) is 30 away and in the hole, and (110, 110) is 127 away and outside.
    add(clip(box({{0, 0}, {200, 400}}), clip(disc({200, 200}, 100), ring)));
    add(clip(disc({400, 200}, 30), fill(kBlue)));
    // Inverted, the box lets through only the strip above y = 1000.
    add(clip(box({{0, 0}, {540, 1000}}), fill(kYellow), {.inverted = true}));
    // Added last and outside the clips, the green box covers the hole and crosses x = 200, so it
    // would be cut if a clip outlived its node.
    add(box({{190, 190}, {20, 20}}, kGreen));
    expectPixels({{{125, 200}, kRed},
                  {{170, 200}, kBlack},
                  {{110, 110}, kBlack},
                  {{199, 275}, kRed},
                  {{200, 275}, kBlack},
                  {{400, 200}, kBlue},
                  {{375, 175}, kBlack},
                  {{10, 1040}, kYellow},
                  {{205, 200}, kGreen}});
}

TEST_F(Drawing, AnAlphaThresholdCutsAPictureStencilToItsShape) {
    const auto stencil = createAlphaStepsStencil();
    // Without a threshold the whole rectangle of the stencil shows, clear parts included. With 0
    // the clear step falls away, and with 0.5 the middle one too. The point at x = 320 lies beyond
    // the stencil and must stay black each time.
    for (const auto& [threshold, firstShown] :
         std::vector<std::pair<std::optional<float>, int>>{{std::nullopt, 0}, {0, 1}, {0.5f, 2}}) {
        const auto node = add(clip(stencil, fill(kRed), {.alphaThreshold = threshold}));
        const auto shown = [first = firstShown](int step) { return step >= first ? kRed : kBlack; };
        expectPixels({{{20, 50}, shown(0)}, {{150, 50}, shown(1)}, {{280, 50}, shown(2)}, {{320, 50}, kBlack}});
        node->removeFromParent();
    }
}

TEST_F(Drawing, ALargeOpaquePictureKeepsItsColoursInHalfTheBytes) {
    constexpr Color3 kGround{200, 0, 90};
    constexpr Color3 kCorner{30, 160, 250};
    // Rows of 1025 pixels at 2 bytes are 2050 bytes long, which is no multiple of 4, the row
    // alignment that GL assumes by default. A wrong alignment shifts each row a little more, so
    // the very last pixel is the one to look at.
    Image page(1025, 1025, withAlpha(kGround)); // odd, so that its rows are not aligned
    page.at(1024, 1024) = withAlpha(kCorner);
    paintGrey(page, 100, 12); // wide enough that the filter finds only grey around its middle
    const auto texture = Texture::create(page);
    // The first texture was made before this change and must stay opaque. One pixel at 254 is
    // enough for the second to need its alpha.
    page.at(0, 0).a = 254;
    const auto translucent = Texture::create(page);
    // A single picture pixel is blown up to a square of 100, so that its colour can be read far
    // from its edges.
    const auto part = [&](float from, Vec2 center) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setTextureRect({{from, from}, {1, 1}});
        sprite->setScale(100);
        sprite->setPosition(center);
        return sprite;
    };
    add(part(1024, {50, 50}));
    add(part(0, {150, 50}))->setOpacity(128);
    add(clip(part(0, {250, 50}), fill(kGreen), {.alphaThreshold = 0.5f}));
    // Within a step of five bits, which the dither may take.
    for (const auto& [point, color] :
         std::vector<std::pair<Vec2, Color3>>{{{50, 50}, kCorner}, {{150, 50}, {100, 0, 45}}, {{250, 50}, kGreen}})
        EXPECT_THAT(pixelAt(point), looksLike(color, 8)) << "at " << point.x << ", " << point.y;
    // `drawMeanRed` reads the corner from 0 to 40, where the first of these sprites stands.
    scene().removeAllChildren();
    // Black would give 0 and the next level about 8, so a mean near 4 shows that the two are
    // mixed.
    EXPECT_NEAR(drawMeanRed(texture, 104), 4, 1.5);
    // Two bytes a pixel hold the colour. The picture with alpha takes a third byte for it.
    EXPECT_EQ(texture->getBytesHeld(), std::size_t{1025} * 1025 * 2);
    EXPECT_EQ(translucent->getBytesHeld(), std::size_t{1025} * 1025 * 3);
}

TEST_F(Drawing, ALargePictureWithAlphaKeepsItApartAndBlendsAndCutsAsBefore) {
    Image page(1025, 1025); // clear
    // Premultiplied, this is a blue of 128 at alpha 128.
    page.at(1, 0) = premultiply({0, 0, 255, 128});
    page.at(2, 0) = {30, 160, 250, 255};
    paintGrey(page, 4, 4);
    const auto texture = Texture::create(page);
    ASSERT_NE(texture->getAlphaDriverName(), 0U);
    EXPECT_EQ(texture->getBytesHeld(), std::size_t{1025} * 1025 * 3);
    // Clear, half and whole alpha, side by side. The clear one is looked at away from its neighbour, whose alpha the
    // filter would mix in.
    const auto steps = [&](float bottom) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setTextureRect({{0, 0}, {3, 1}});
        sprite->setAnchorPoint({});
        sprite->setScale(100);
        sprite->setPosition(0, bottom);
        return sprite;
    };
    const auto shown = add(fill(kRed));
    shown->addChild(steps(0));
    shown->addChild(steps(100));
    // The upper strip is halved once more by its opacity. Its middle pixel then covers the red by
    // a quarter, 255 - 64 = 191, and its whole pixel by half: 15 + 127 = 142 of red.
    shown->getChildren().back()->setOpacity(128);
    for (const auto& [point, color] : std::vector<std::pair<Vec2, Color3>>{{{20, 50}, kRed},
                                                                           {{150, 50}, {127, 0, 128}},
                                                                           {{250, 50}, {30, 160, 250}},
                                                                           {{150, 150}, {191, 0, 64}},
                                                                           {{250, 150}, {142, 80, 125}}})
        EXPECT_THAT(pixelAt(point), looksLike(color, 8)) << "at " << point.x << ", " << point.y;
    shown->removeFromParent();

    EXPECT_NEAR(drawMeanRed(texture, 4), 4, 1.5);
    // The clear, half and whole alpha against each threshold.
    for (const auto& [threshold, passes] :
         std::vector<std::pair<float, std::array<bool, 3>>>{{0, {false, true, true}}, {0.6f, {false, false, true}}}) {
        // A pixel passes when its alpha is above the threshold, not equal to it, so the clear one
        // fails even at 0. Half alpha is 128 / 255, about 0.5, and fails at 0.6.
        const auto node = add(clip(steps(0), fill(kGreen), {.alphaThreshold = threshold}));
        for (int step = 0; step < 3; ++step)
            EXPECT_THAT(pixelAt(step == 0 ? 20.0f : 50.0f + 100 * step, 50), looksLike(passes[step] ? kGreen : kBlack))
                << "step " << step << " at " << threshold;
        node->removeFromParent();
    }
}

TEST_F(Drawing, ATurnedStencilClipsToItsShapeAndAsksForAFrame) {
    const auto stencil = box({{100, 100}, {100, 100}});
    add(clip(stencil, fill(kRed), {.alphaThreshold = 0}));
    EXPECT_EQ(drawAndCount().drawCalls, 1) << "an upright rectangle needs only the scissor";
    // The square of 100 around (150, 150) now stands on its corner and reaches 70.7 from its
    // middle. (150, 210) comes inside, while (105, 105), once inside, falls out.
    stencil->setRotation(45);
    // The change is in the stencil, not in the content, and still has to ask for a frame. This
    // must be checked before the next drawing answers the request.
    EXPECT_TRUE(Director::getInstance().needsDraw());
    expectPixels({{{150, 210}, kRed}, {{105, 105}, kBlack}});
}

TEST_F(Drawing, OneAtlasTakesOneCallAndWhatCannotBeSeenTakesNone) {
    const auto texture = Texture::create(Image(4, 4, {9, 9, 9, 9}));
    for (int i = 0; i < 100; ++i)
        add(Sprite::createWithTexture(texture));
    // Four things that leave no mark: no opacity, not visible, off the left edge, and a sprite
    // without a picture. They stand between sprites of one texture, so they must not split the
    // call either; the 101 quads are the 100 before and the one after.
    add(box({{0, 0}, {9, 9}}))->setOpacity(0);
    add(box({{0, 0}, {9, 9}}))->setVisible(false);
    add(box({{-20, 0}, {9, 9}}));
    add(Sprite::create());
    add(Sprite::createWithTexture(texture));
    EXPECT_EQ(drawAndCount().drawCalls, 1);
    EXPECT_EQ(drawAndCount().quads, 101);

    // 17,000 quads have 68,000 corners, more than the 65,536 that a 16-bit index can number. The
    // last sprite stands apart from the rest, so it shows that the end of a long batch still
    // arrives at its place.
    for (int i = 0; i < 17'000; ++i)
        add(Sprite::createWithTexture(texture));
    add(Sprite::createWithTexture(texture))->setPosition(300, 300);
    expectPixels({{{300, 300}, {9, 9, 9}}});
}

TEST_F(Drawing, OnlyWhatALargeOpaquePictureHidesGoesUnpainted) {
    add(fill(kRed));
    add(clip(box({{100, 100}, {50, 50}}), fill(kGreen)));
    // The edges at 20.5 and 500.5 fall between whole pixels. The strips of red have to reach under
    // the cover far enough that no pixel on the edge is left out by both.
    const auto cover = add(box({{20.5f, 20.5f}, {480, 480}}));
    EXPECT_EQ(drawAndCount().drawCalls, 5) << "four strips of red, no green, and the cover";
    // The same loop crosses the left edge, at x 18 to 23, and the upper edge, at y 498 to 503. A
    // black pixel there would be a gap.
    for (int x = 18; x < 24; ++x)
        for (const Vec2 point : {Vec2{static_cast<float>(x), 200}, Vec2{200, static_cast<float>(x + 480)}})
            EXPECT_THAT(pixelAt(point), testing::AnyOf(looksLike(kRed), looksLike(kWhite))) << "a seam at " << x;

    // A cover that lets light through hides nothing, so the green must be painted again: half
    // white over it gives (128, 255, 128).
    cover->setOpacity(128);
    expectPixels({{{125, 125}, {128, 255, 128}}});
    cover->setOpacity(255);
    // Turned, the cover reaches 339 from its middle along the axes. (40, 40) lies outside the
    // shape but inside the box around it, so hiding by that box would leave it unpainted.
    cover->setRotation(45);
    expectPixels({{{40, 40}, kRed}});
    cover->removeFromParent();
    // The fill is opaque and covers the screen, but the disc lets through just a part of it. (20,
    // 20) is 354 from the middle, beyond the radius of 260, and must keep its red.
    add(clip(disc({270, 270}, 260), fill(kWhite)));
    expectPixels({{{20, 20}, kRed}});
}

TEST_F(Drawing, LinesPolygonsAndSectorsCoverTheirShapes) {
    const auto shapes = add(DrawNode::create(10));
    // The line is 10 thick around y = 500, so 504 is on it and 506 is not. The polygon's border of
    // 6 likewise reaches 3 beyond its edge at y = 400, which makes 398 white.
    shapes->drawLine({0, 500}, {100, 500}, {1, 0, 0, 1});
    shapes->drawPolygon(std::array<Vec2, 3>{{{200, 400}, {300, 400}, {200, 500}}}, {0, 0, 1, 0.5f}, 6, kSolid);
    const auto sector = add(RadialProgress::create(quarters({})));
    sector->setPosition(50, 50);
    // The sector opens clockwise from the top, and 60 percent is 216 degrees. (40, 10) stands at
    // 194 degrees and is shown; (10, 40) at 256 and (25, 75) at 315 are not.
    sector->setPercentage(60);
    expectPixels({{{50, 504}, kRed}, {{50, 506}, kBlack}, {{220, 420}, {0, 0, 128}}, {{250, 398}, kWhite}});
    expectPixels({{{95, 95}, kGreen}, {{95, 5}, kYellow}, {{40, 10}, kBlue}, {{10, 40}, kBlack}, {{25, 75}, kBlack}});
}

TEST_F(Drawing, ARenderTextureIsUprightClipsAndCanBeReadWhileItIsDrawn) {
    // The probe reads from inside `draw`, when the picture before it in the list must already be
    // in the target. The point (25, 5) is cut off by the box that begins at y = 10, and a point
    // outside the target reads as clear.
    struct Probe : Node {
        void draw(Renderer& renderer, const Affine&) override {
            seen = {renderer.readPixel(25, 75), renderer.readPixel(25, 5), renderer.readPixel(-1, 500)};
        }
        std::array<Color4, 3> seen;
    } probe;
    RenderTexture picture(100, 100);
    // The clip lives just until the end of this statement and the probe sits on the stack, so
    // `render` has to draw them at once.
    picture.render({*clip(box({{0, 10}, {100, 90}}), clip(disc({50, 50}, 60), quarters({50, 50}))), probe});
    EXPECT_THAT(probe.seen, testing::ElementsAre(withAlpha(kRed), kClear, kClear));

    add(Sprite::createWithTexture(picture.getTexture()))->setPosition(50, 50);
    // Red at y = 75, in the probe and again here, shows that the texture is not upside down. (98,
    // 98) is 68 from the middle, outside the disc of 60.
    expectPixels({{{25, 75}, kRed}, {{75, 25}, kYellow}, {{98, 98}, kBlack}});
}

TEST_F(Drawing, GridEffectsMoveThePictureAndLeaveTheRestAlone) {
    add(fill(kGray));
    const GridWaves effect{.duration = 4, .grid = {54, 108}, .waves = 1, .amplitude = 30};
    const std::vector<std::pair<ActionPtr, bool>> cases{{act::waves(effect, true, false), true},
                                                        {act::waves3D(effect), true},
                                                        {act::ripple3D(effect, {50, 50}, 900), true},
                                                        {act::ripple3D(effect, {500, 900}, 100), false}};
    for (const auto& [action, moves] : cases) {
        const auto grid = add(GridNode::create());
        grid->addChild(quarters({50, 50}));
        grid->runAction(action);
        wait(1);
        expectPixels({{{300, 300}, kGray}});
        const Image shown = captureScreen();
        int changed = 0;
        // A captured image counts its rows from the top, so y = 75 is row 1005 of 1080. That row
        // crosses the red and green quarters, and each pixel that differs from them was moved
        // there by the effect.
        for (int x = 0; x < 100; ++x)
            changed += shown.at(x, 1080 - 75).rgb() != (x < 50 ? kRed : kGreen) ? 1 : 0;
        EXPECT_EQ(changed > 0, moves);
        grid->removeFromParent();
    }
}

TEST_F(Drawing, TheDesignAreaIsLetterBoxedOnScreenAndWholeInACapture) {
    View& view = *Director::getInstance().getView();
    view.setDesignResolution({100, 100});
    add(quarters({50, 50}));
    // 100 units across 540 pixels scale by 5.4, so the square is 540 high and leaves (1080 - 540)
    // / 2 = 270 above and below.
    EXPECT_EQ(view.getViewport(), (Rect{{0, 270}, {540, 540}}));
    // The point is a share of the window, counted from the top: a quarter of 1080 is 270, the
    // upper edge of the area, hence y = 100.
    EXPECT_EQ(view.convertToDesignSpace({0.25f, 0.25f}), (Vec2{25, 100}));
    expectPixels({{{25, 75}, kRed}, {{75, 25}, kYellow}});

    std::vector<bool> outcomes;
    // `/dev/null` is no directory, so the second file cannot be written, and the callback has to
    // say so.
    for (const char* file : {"shot.png", "/dev/null/shot.png"})
        captureScreenToFile(file, [&](bool succeeded, const std::string&) { outcomes.push_back(succeeded); });
    // The files are written on the pool and the callbacks come with the next frame, so both lines
    // are needed, in this order, before `outcomes` is read.
    TaskPool::getInstance().waitUntilIdle();
    frame();
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false));
    auto& files = FileSystem::getInstance();
    const Image shot = Image::decode(files.read(files.getWritablePath() + "shot.png").value()).value();
    // The bars above and below are not in the file, and its first rows are the top of the design
    // area.
    EXPECT_EQ(shot.getSize(), (PixelSize{540, 540}));
    EXPECT_EQ(shot.at(5, 5), withAlpha(kRed));
}

} // namespace
} // namespace ombrel
