// The clear scene's shooting stars.
#include <map>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "screens/clear_scene.h"
#include "screens/screens_test.h"

namespace ombrel {
namespace {

class ClearSceneTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        play("tap room 0.75 0.5; settle; back; settle; press arrow_right; settle; select 2; tap room 0.25 0.5");
        reach("ClearScene");
    }

    static NodePtr findPicture() {
        const auto endingPicture = SpriteFrameCache::getInstance().getSpriteFrameByName("ending_back.png");
        return screen::findTopmost([&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return sprite != nullptr && sprite->getSpriteFrame() == endingPicture;
        });
    }
};

/// A star's sparkles live a second each, turn dark as they go, and are larger than the list's by a tenth to 60 %.
void checkStar(const ParticleSystem& star) {
    static const Emitter kList = ParticleSystem::create("kirakira.plist")->getEmitter();
    const Emitter& emitter = star.getEmitter();
    EXPECT_EQ(emitter.totalParticles, 100);
    EXPECT_EQ(emitter.life.value, 1);
    EXPECT_EQ(emitter.life.variance, 0);
    EXPECT_EQ(emitter.angle.value, kList.angle.value);
    EXPECT_EQ(emitter.angle.variance, 10);
    EXPECT_EQ(emitter.startSpin.value, kList.startSpin.value);
    EXPECT_EQ(emitter.startSpin.variance, 10);
    EXPECT_EQ(emitter.endSpin.value, 5);
    EXPECT_EQ(emitter.endSpin.variance, 15);
    EXPECT_EQ(emitter.endColor.value, (ColorF{0, 0, 0, 0.5f}));
    EXPECT_GE(emitter.startSize.value, 1.1f * kList.startSize.value - 0.001f);
    EXPECT_LE(emitter.startSize.value, 1.6f * kList.startSize.value + 0.001f);
    EXPECT_FLOAT_EQ(emitter.endSize.value, 0.7f * emitter.startSize.value);
}

/// A star's first and last place, as far as the test saw it.
struct Flight {
    Vec2 start;
    Vec2 end;
    int frames = 0;
};

// "GAME CLEAR" is a tenth of the picture's width high, a little above its middle, and fades in over 1.6 s once the
// long fade from the last room is over; only then do taps count.
TEST_F(ClearSceneTest, GameClearFadesInOverThePictureOnceTheSceneHasComeIn) {
    const auto picture = findPicture();
    const auto label = std::dynamic_pointer_cast<Label>(screen::findTopmost([](const Node& node) {
        const auto* text = dynamic_cast<const Label*>(&node);
        return text != nullptr && text->getString() == "GAME CLEAR";
    }));
    ASSERT_TRUE(picture && label);
    const auto& scene = dynamic_cast<ClearScene&>(*Director::getInstance().getRunningScene());
    EXPECT_NEAR(label->getFontSize(), picture->getBoundingBox().size.width / 10, 0.01);
    EXPECT_NEAR(label->getPosition().x, picture->getPosition().x, 0.01);
    EXPECT_NEAR(label->getPosition().y, picture->getPosition().y + 0.08f * picture->getContentSize().height, 0.01);
    EXPECT_EQ(label->getOpacity(), 0);

    // The scene came in halfway through the fade of 5 s.
    player->wait(2.5 + 0.8);
    EXPECT_GT(label->getOpacity(), 64);
    EXPECT_LT(label->getOpacity(), 192);
    EXPECT_FALSE(scene.getIsTouchable());
    player->wait(0.9);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_TRUE(scene.getIsTouchable());
}

// Each star comes in from beyond the picture's right side, falls leftwards across it over 1.5 s, rests for a second and
// goes; the next is launched between half a second and 1.2 s after the star before. The stars show wherever the
// picture does, its frame included, and nowhere else, and none of them fades.
TEST_F(ClearSceneTest, ShootingStarsFallAcrossThePictureAndShowOnlyOverIt) {
    const auto picture = findPicture();
    const auto clip = screen::findTopmost<ClippingNode>();
    const auto batch = screen::findTopmost<ParticleBatch>();
    ASSERT_TRUE(picture && clip && batch) << "no picture, or no stars over it";
    const Rect box = picture->getBoundingBox();
    const Rect stencil = clip->getStencil()->getBoundingBox();
    EXPECT_NEAR(stencil.minX(), box.minX(), 0.01);
    EXPECT_NEAR(stencil.minY(), box.minY(), 0.01);
    EXPECT_NEAR(stencil.maxX(), box.maxX(), 0.01);
    EXPECT_NEAR(stencil.maxY(), box.maxY(), 0.01);

    // Held, so that no later star can take the place in memory of one that has gone.
    std::map<NodePtr, Flight> flights;
    std::vector<double> launches;
    for (double time = 0; time < 15; time += VirtualDevice::kFrameTime) {
        player->frame();
        for (const auto& star : batch->getChildren()) {
            auto [seen, isNew] = flights.try_emplace(star, Flight{star->getPosition(), star->getPosition()});
            seen->second.end = star->getPosition();
            ++seen->second.frames;
            if (isNew) {
                launches.push_back(time);
                checkStar(dynamic_cast<const ParticleSystem&>(*star));
            }
            EXPECT_EQ(star->getOpacity(), 255);
        }
    }
    ASSERT_GE(launches.size(), 10U);
    for (std::size_t next = 1; next < launches.size(); ++next) {
        EXPECT_GE(launches[next] - launches[next - 1], 0.5 - 0.02) << next;
        EXPECT_LE(launches[next] - launches[next - 1], 1.2 + 0.02) << next;
    }

    int whole = 0;
    for (const auto& [star, flight] : flights) {
        EXPECT_NEAR(flight.start.x, box.minX() + 1.1f * box.size.width, 0.01);
        EXPECT_GE(flight.start.y, box.minY() + 0.5f * box.size.height - 0.01f);
        EXPECT_LE(flight.start.y, box.minY() + 0.95f * box.size.height + 0.01f);
        // Stars still in the air when the test stopped are not judged by their fall.
        if (star->getParent() != nullptr)
            continue;
        ++whole;
        const Vec2 fall = flight.end - flight.start;
        EXPECT_NEAR(fall.x, -1.2f * box.size.width, 0.01);
        EXPECT_GE(fall.y, -0.5f * box.size.height - 0.01f);
        EXPECT_LE(fall.y, -0.15f * box.size.height + 0.01f);
        // From its launch through its wait, its fall and its rest.
        EXPECT_GE(flight.frames * VirtualDevice::kFrameTime, 0.5 + 1.5 + 1 - 0.05);
        EXPECT_LE(flight.frames * VirtualDevice::kFrameTime, 1.2 + 1.5 + 1 + 0.05);
    }
    EXPECT_GE(whole, 5);
}

} // namespace
} // namespace ombrel
