// How particles are born, move, look and end.
#include <GLES2/gl2.h>

#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/window/view.h"
#include "support/one_particle.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using namespace colors;

// Builds emitters from property lists, lets the test clock run and judges them by the pixels on
// the screen, by their particle counts and by whether they are still running. Each list starts as
// a single red particle, and a test names only the settings it changes, so a pixel at a worked-out
// place is enough to show where that particle went. For trimmed drawing the screen is compared
// with a node that draws the whole quad, and a clear in a foreign colour shows which part was
// repainted. The last test feeds in broken files and huge values.
class Particles : public PixelTest {
protected:
    /// One red particle of side 10, born at once at (100, 100) and living for 2 s, unless `changes` say otherwise.
    static ParticleSystemPtr create(const VariantMap& changes = {}) {
        VariantMap list = oneRedParticle();
        list.set("sourcePositionx", 100);
        list.set("sourcePositiony", 100);
        // The changes are set last, so they win over the source position as well.
        for (const auto& [key, value] : changes)
            list.set(key, value);
        return ParticleSystem::create(writeScratchList("emitter.plist", list));
    }
};

TEST_F(Particles, FollowTheirSettingsForASecond) {
    struct Case {
        VariantMap changes;
        Vec2 position;
        Color3 color = kRed;
    };
    writeScratch("dark.png", Image(4, 4, {60, 0, 0, 255}).encode());
    // The particle lives 2 s and is looked at after 1, so whatever runs from start to finish is
    // halfway. A speed of 50 with a radial pull of 100 gives 50 + 100 / 2 = 100 points to the
    // right. A side going from 10 to 110 is 60, which reaches 30 from the middle and covers (127,
    // 127). A square of 60 turned by 45 degrees reaches 42 along the axis and covers (138, 100),
    // which an unturned one would not.
    const std::vector<Case> cases{
        {{{"speed", 100}, {"angle", 90}}, {100, 200}},
        {{{"speed", 100}, {"gravityy", -100}}, {200, 50}},
        {{{"speed", 50}, {"radialAcceleration", 100}}, {200, 100}},
        {{{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 0}, {"rotatePerSecond", 90}}, {100, 150}},
        {{{"finishParticleSize", 110}}, {127, 127}},
        {{{"startParticleSize", 60}, {"rotationEnd", 90}}, {138, 100}},
        {{{"finishColorRed", 0}, {"finishColorBlue", 1}}, {100, 100}, {128, 0, 128}},
        {{{"textureImageData", "bad!"}, {"textureFileName", "dark.png"}}, {100, 100}, {60, 0, 0}},
    };
    for (const auto& [changes, position, color] : cases) {
        const auto system = add(create(changes));
        frame();
        wait(1);
        EXPECT_THAT(pixelAt(position), looksLike(color)) << formatPropertyList(changes);
        // The systems share one place, so each must be gone before the next is judged.
        system->removeFromParent();
    }
}

TEST_F(Particles, OnlyRelativeOnesFollowTheEmitterAndABatchLendsItsPicture) {
    // The batch's picture is dark red, unlike the plain red of the particle alone, so the pixel
    // tells whose picture was used.
    const auto batch = add(ParticleBatch::create(writeScratch("dark.png", Image(4, 4, {60, 0, 0, 255}).encode())));
    const auto system = create();
    batch->addChild(system);
    wait(0.5);
    // The node took its position from the list, (100, 100), and the particle was born right on it.
    // While it is not relative, the particle stays behind.
    system->setPosition(300, 300);
    EXPECT_THAT(pixelAt(100, 100), looksLike({60, 0, 0}));
    // The change applies to a particle already alive: its distance from the emitter is zero, so it
    // now shows at (300, 300).
    system->setPositionType(ParticleSystem::PositionType::Relative);
    EXPECT_THAT(pixelAt(100, 100), looksLike(kBlack));
    EXPECT_THAT(pixelAt(300, 300), looksLike({60, 0, 0}));
}

TEST_F(Particles, KeepTheirNumberAliveThenDieOutAndLetTheLoopSleep) {
    // With a rate of 0 the births follow from the number and the lifetime: 80 particles living 2 s
    // make 40 a second, hence 40 after the first second and about 80 from then on. A duration of
    // -1 goes on without end.
    const auto system = add(create({{"emissionRate", 0}, {"duration", -1}}));
    system->getEmitter().totalParticles = 80;
    system->setAutoRemoveOnFinish(true);
    // This one is not told to remove itself. Its only particle dies after 2 s, but the node has to
    // stay.
    const auto kept = add(create());
    wait(1);
    EXPECT_NEAR(system->getParticleCount(), 40, 2);
    wait(4);
    EXPECT_NEAR(system->getParticleCount(), 79, 1);

    // Births stop here, but the youngest particle still has nearly 2 s to live. The system must be
    // there at 1.9 s and gone at 2.1.
    system->getEmitter().duration = 0;
    wait(1.9);
    EXPECT_TRUE(system->isRunning());
    wait(0.2);
    EXPECT_FALSE(system->isRunning());
    EXPECT_TRUE(kept->isRunning());
    // The kept system is still in the scene without particles, and must not ask for frames.
    EXPECT_TRUE(std::isinf(Director::getInstance().getIdleTime()));
}

/// Clear but for a patch of 5 by 9 pixels off its centre, whose colours and alphas all differ.
Image makeSpeck() {
    Image image(16, 16);
    // The patch covers columns 9 to 13 and rows 3 to 11. Red wraps around in its cast, 40 * 9 =
    // 360 becoming 104, which still differs from column to column. The alphas run from 114 to 238
    // and fit without wrapping.
    for (int row = 3; row < 12; ++row)
        for (int x = 9; x < 14; ++x)
            image.at(x, row) = premultiply({static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(20 * row), 90,
                                            static_cast<std::uint8_t>(60 + 15 * row + x)});
    return image;
}

/// The most that a channel of a pixel differs by. A smaller quad over the same plane is interpolated from other
/// corners, which may round a channel of a pixel here and there the other way.
int mostDifference(const Image& one, const Image& other) {
    // Pictures of unlike size count as wholly different, which also keeps the loop from reading
    // past the end of the smaller one.
    if (one.getSize() != other.getSize())
        return 255;
    int most = 0;
    for (std::size_t i = 0; i < one.getPixels().size(); ++i) {
        const Color4 a = one.getPixels()[i];
        const Color4 b = other.getPixels()[i];
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    return most;
}

/// A particle of the picture, spun and scaled as the emitter below sets it, drawn on the whole quad.
class WholeSpeck : public Node {
public:
    WholeSpeck(TexturePtr picture, BlendFunc blend) : picture(std::move(picture)), blend(blend) {}

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override {
        // The emitter's angles turn clockwise, hence the minus. The axis is as long as the whole
        // side, and the rectangle runs from -0.5 to 0.5, so the quad is 160 wide with the node in
        // its middle.
        const Vec2 xAxis = Vec2::towards(-kSpin) * kSide;
        renderer.drawQuad(nodeToWorld * Affine{xAxis, xAxis.perpendicular(), {}},
                          {.rect = {{-0.5f, -0.5f}, {1, 1}}, .color = kTint, .blend = blend}, picture);
    }

public:
    static constexpr float kSpin = 30;
    static constexpr float kSide = 160;
    // The emitter's list gives the same tint as fractions, such as 200 / 255 for green. The two
    // must be changed together, or the pictures will no longer match.
    static constexpr Color4 kTint{255, 200, 150, 230};

private:
    TexturePtr picture;
    BlendFunc blend;
};

TEST_F(Particles, DrawOnlyWhereTheirPictureShowsAndLookAsTheWholeWould) {
    struct Case {
        BlendFunc blend;
        bool trims;
    };
    using enum BlendFactor;
    // A quad may be trimmed only if a clear pixel leaves the screen as it is, which needs a
    // destination factor of one when the source is zero. One minus source colour gives that. Zero
    // and source colour would blacken the screen, and destination alpha depends on what is already
    // there, so those must draw the whole quad.
    const std::vector<Case> cases{
        {kNormalBlend, true},
        {kAdditiveBlend, true},
        {{SourceAlpha, OneMinusSourceAlpha}, true},
        {{DestinationColor, OneMinusSourceColor}, true},
        {{One, Zero}, false},
        {{Zero, SourceColor}, false},
        {{OneMinusDestinationColor, DestinationAlpha}, false},
    };
    const auto picture = Texture::create(makeSpeck());
    // A plain background that is not black, so that the blends which use or keep the screen's
    // colour have something to show.
    add(ColorLayer::create({90, 140, 200, 255}));
    for (const auto& [blend, trims] : cases) {
        const std::string name =
            std::to_string(static_cast<int>(blend.source)) + ", " + std::to_string(static_cast<int>(blend.destination));
        // Start and finish are the same for each setting, so the look does not depend on the
        // particle's age when it is captured.
        const auto system = add(create({{"startParticleSize", WholeSpeck::kSide},
                                        {"rotationStart", WholeSpeck::kSpin},
                                        {"rotationEnd", WholeSpeck::kSpin},
                                        {"startColorRed", 1},
                                        {"startColorGreen", 200 / 255.0},
                                        {"startColorBlue", 150 / 255.0},
                                        {"startColorAlpha", 230 / 255.0},
                                        {"finishColorRed", 1},
                                        {"finishColorGreen", 200 / 255.0},
                                        {"finishColorBlue", 150 / 255.0},
                                        {"finishColorAlpha", 230 / 255.0}}));
        system->setTexture(picture);
        // The particle has to move along when the system is moved away below.
        system->setPositionType(ParticleSystem::PositionType::Relative);
        system->getEmitter().blend = blend;
        wait(0.1);
        const Image drawn = captureScreen();

        // Once the particle has moved away, the screen repaints only where it was drawn.
        Director::getInstance().getView()->drawFrame();
        // Without this the clear could be confined to a rectangle left over from the last frame,
        // and the magenta would not cover the pixel that is read.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        system->setPosition(400, 700);
        Director::getInstance().getView()->drawFrame();
        // From the middle of the quad this point is about 20 along one axis and 75 along the
        // other, inside the half side of 80 but outside the patch. If it is still magenta, only
        // the trimmed part was repainted.
        const Color3 corner = Renderer::getCurrent()->readPixel(45, 45).rgb();
        EXPECT_EQ((corner == Color3{255, 0, 255}), trims) << name << ": the whole quad's corner was repainted";
        system->removeFromParent();

        const auto whole = add(std::make_shared<WholeSpeck>(picture, blend));
        whole->setPosition(100, 100);
        const Image expected = captureScreen();
        whole->removeFromParent();
        EXPECT_LE(mostDifference(drawn, expected), 1) << name;
    }
}

TEST_F(Particles, BadListsGiveNullAndAbsurdOnesStayBounded) {
    // The files are a missing one, one cut off in the middle of a tag, and a well-formed list with
    // no settings. Each must give null and exactly one line in the log.
    for (const std::string& file :
         {std::string("absent.plist"), writeScratch("cut.plist", "<plist><di"), writeScratchList("other.plist", {})})
        EXPECT_EQ(countLogLines([&] { EXPECT_FALSE(ParticleSystem::create(file)); }), 1) << file;

    const auto system = add(create({{"maxParticles", 2'000'000'000},
                                    {"emissionRate", 1e30},
                                    {"speed", 1e38},
                                    {"gravityx", 1e38},
                                    {"angle", "nan"}}));
    wait(0.1);
    // The limit is reached within a tenth of a second at this rate, and neither the 2,000,000,000
    // of the list nor the rate may carry the count past it.
    EXPECT_EQ(system->getParticleCount(), Emitter::kMaxParticles);
    EXPECT_THAT(pixelAt(100, 100), looksLike(kBlack));
}

} // namespace
} // namespace ombrel
