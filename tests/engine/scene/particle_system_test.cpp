// How particles are born, move, look and end.
#include "engine/io/encoding.h"
#include "engine/render/pictures.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using namespace colors;

class Particles : public PixelTest {
protected:
    /// One red particle of side 10, born at once at (100, 100) and living for 2 s, unless `changes` say otherwise.
    static ParticleSystemPtr create(const VariantMap& changes = {}) {
        VariantMap list{{"maxParticles", 1},
                        {"emissionRate", 1000},
                        {"duration", 0.002},
                        {"particleLifespan", 2},
                        {"sourcePositionx", 100},
                        {"sourcePositiony", 100},
                        {"startParticleSize", 10},
                        {"finishParticleSize", -1},
                        {"startColorRed", 1},
                        {"startColorAlpha", 1},
                        {"finishColorRed", 1},
                        {"finishColorAlpha", 1},
                        {"textureImageData", encodeBase64(Image(4, 4, withAlpha(kWhite)).encode())}};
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
        system->removeFromParent();
    }
}

TEST_F(Particles, OnlyRelativeOnesFollowTheEmitterAndABatchLendsItsPicture) {
    const auto batch = add(ParticleBatch::create(writeScratch("dark.png", Image(4, 4, {60, 0, 0, 255}).encode())));
    const auto system = create();
    batch->addChild(system);
    wait(0.5);
    system->setPosition(300, 300);
    EXPECT_THAT(pixelAt(100, 100), looksLike({60, 0, 0}));
    system->setPositionType(ParticleSystem::PositionType::Relative);
    EXPECT_THAT(pixelAt(100, 100), looksLike(kBlack));
    EXPECT_THAT(pixelAt(300, 300), looksLike({60, 0, 0}));
}

TEST_F(Particles, KeepTheirNumberAliveThenDieOutAndLetTheLoopSleep) {
    const auto system = add(create({{"emissionRate", 0}, {"duration", -1}}));
    system->getEmitter().totalParticles = 80;
    system->setAutoRemoveOnFinish(true);
    const auto kept = add(create());
    wait(1);
    EXPECT_NEAR(system->getParticleCount(), 40, 2);
    wait(4);
    EXPECT_NEAR(system->getParticleCount(), 79, 1);

    system->getEmitter().duration = 0;
    wait(1.9);
    EXPECT_TRUE(system->isRunning());
    wait(0.2);
    EXPECT_FALSE(system->isRunning());
    EXPECT_TRUE(kept->isRunning());
    EXPECT_TRUE(std::isinf(Director::getInstance().getIdleTime()));
}

TEST_F(Particles, BadListsGiveNullAndAbsurdOnesStayBounded) {
    for (const std::string& file :
         {std::string("absent.plist"), writeScratch("cut.plist", "<plist><di"), writeScratchList("other.plist", {})})
        EXPECT_EQ(countLogLines([&] { EXPECT_FALSE(ParticleSystem::create(file)); }), 1) << file;

    const auto system = add(create({{"maxParticles", 2'000'000'000},
                                    {"emissionRate", 1e30},
                                    {"speed", 1e38},
                                    {"gravityx", 1e38},
                                    {"angle", "nan"}}));
    wait(0.1);
    EXPECT_EQ(system->getParticleCount(), Emitter::kMaxParticles);
    EXPECT_THAT(pixelAt(100, 100), looksLike(kBlack));
}

} // namespace
} // namespace ombrel
