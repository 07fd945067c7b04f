// The clear scene: what a clear records, its picture and shooting stars, and the way home.
#include <map>

#include "core/audio_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "screens/clear_scene.h"
#include "screens/game_scene.h"
#include "screens/screens_test.h"
#include "supplements/supplements_manager.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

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
    EXPECT_NEAR(launches.front(), 2.5, 0.05) << "the first star comes 2.5 s after the scene has begun to run";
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

// The store is asked for a review once "GAME CLEAR" has come in; a tap then offers the other games, and HOME fades the
// music out over 0.6 s as it leads back to the title.
TEST_F(ClearSceneTest, TheStoreIsAskedForAReviewAndATapOffersTheOtherGamesAndTheWayHome) {
    HostRecorder host;
    EXPECT_TRUE(isOnScreen("Congratulation"));
    play("settle");
    EXPECT_EQ(host.getArguments("NativeBridge.requestReview").size(), 1U);
    play("tap 0.5 0.5; settle");
    EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
    EXPECT_TRUE(isOnScreen("OTHER GAMES"));
    EXPECT_TRUE(screen::findButton("more_games.png")) << "the dialog does not offer the other games";
    const int music = AudioManager::getInstance().playBGM("tap.mp3");
    ASSERT_GT(music, 0);
    play("press HOME");
    const auto volume = [&] { return AudioPlayer::getInstance().getVolume(music); };
    ASSERT_TRUE(player->waitUntil([&] { return volume() < 1; })) << "the music does not fade";
    const float fading = volume();
    player->wait(0.1);
    EXPECT_NEAR(fading - volume(), 0.1 / 0.6, 0.02);
    play("settle; expect scene TitleScene");
}

using ClearRecordTest = ScreensTest;

// A clear stops the play timer, forgets the panel ads, asks for the first-clear event and lays its picture under a
// plate that takes 0.9 of the width on a phone and 0.75 on a tablet.
TEST_F(ClearRecordTest, AClearStopsTheTimerForgetsThePanelAdsAndAsksForItsEvent) {
    start();
    HostRecorder host;
    const auto& shown = SupplementsManager::getInstance().shownPanelIDs;
    const auto playTime = [&] { return data.getRecordData(RecordType::StopTiming).asInt(); };
    SupplementsManager::getInstance().showPanel(*GameScene::findMainSprite());
    ASSERT_FALSE(shown.empty());
    player->getClock().advance(100);
    for (const auto& [tablet, share] : {std::pair{false, 0.9f}, {true, 0.75f}}) {
        SCOPED_TRACE(tablet);
        host.answer("NativeBridge.isTablet", tablet);
        const auto clear = ClearScene::create();
        ASSERT_TRUE(clear);
        // The time played up to the clear is kept, and no more counts after it.
        const int played = playTime();
        EXPECT_GE(played, 100);
        player->getClock().advance(100);
        data.record(RecordType::StopTiming);
        EXPECT_EQ(playTime(), played);
        EXPECT_TRUE(shown.empty());
        const auto plate = std::ranges::find_if(clear->getChildren(), [](const NodePtr& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite != nullptr &&
                   sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName("wood_0_.png");
        });
        ASSERT_NE(plate, clear->getChildren().end()) << "no plate";
        EXPECT_NEAR((*plate)->getBoundingBox().size.width, share * clear->getContentSize().width, 0.5);
    }
    std::vector<std::string> sent;
    for (const auto& arguments : host.getArguments("FireBaseBridge.analyticsWithName"))
        sent.push_back(arguments[0].asString());
    EXPECT_THAT(sent, Contains("FirstStage_Clear"));
}
} // namespace
} // namespace ombrel
