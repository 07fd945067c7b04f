// The title screen: what it plays and offers, and where its buttons and its name stand on the picture.
#include "core/audio_manager.h"
#include "core/theme.h"
#include "data/title_files.h"
#include "engine/audio/audio_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "screens/screens_test.h"
#include "screens/title_scene.h"
#include "supplements/supplements_manager.h"
#include "support/host_recorder.h"
#include "support/sound_recorder.h"
#include "ui/ks_label.h"

namespace ombrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds the title screen and checks its sounds, its reaction to a return from the background, its
// layout and the stars shown once the game is cleared. One test puts the scene into the director
// and drives it with play scripts; the others only create it and measure its node tree. Nodes are
// found by their picture or their type, and expected sizes and places are worked out from the
// nodes they stand on, not from fixed pixels. Whatever the title reads while it is being built,
// such as saved records or the host's answers, has to be set before TitleScene::create().
class TitleScreenTest : public ScreensTest {
protected:
    // Matches by sprite frame and looks at direct children only, so a picture nested deeper is not
    // found. The first match wins; without one the result is null, which callers check before use.
    static NodePtr childShowing(const Node& parent, const std::string& picture) {
        const auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
        for (const auto& child : parent.getChildren())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                sprite && sprite->getSpriteFrame() == frame)
                return child;
        return nullptr;
    }

    // Taking empties the record, so a bare take() drops earlier sounds and lets the next check
    // name the exact list.
    SoundRecorder sounds;
};

TEST_F(TitleScreenTest, ItPlaysItsMusicAndAllowsTheAppOpenAdAndStartClicksAndStopsTheEffects) {
    play("settle");
    // Has to be in place before the scene is made, as the music's name comes from this map.
    data.setDevelopPlistMapWithKey({{title_files::kOtherStrings, Map{{"title_se", "finale.mp3"}}}});
    HostRecorder host;
    sounds.take();
    Director::getInstance().replaceScene(TitleScene::create());
    play("settle");
    EXPECT_THAT(sounds.take(), Contains("finale.mp3"));
    // Going to the background and back stands for the player's return to the app, which is when
    // the ad call is expected.
    play("background; foreground; wait 0.1");
    EXPECT_THAT(host.getCallNames(), Contains(testing::StartsWith("InterstitialBridge.showAppOpen")))
        << "the title screen lets the app-open ad be offered";

    // Looped so that it cannot run out by itself; otherwise the last check could pass without
    // START stopping anything.
    const int effect = AudioManager::getInstance().playSE("snoring.mp3", {.loop = true});
    ASSERT_TRUE(AudioPlayer::getInstance().isPlaying(effect));
    // Drops the sound of the effect itself, so that the list after the press holds the tap alone.
    sounds.take();
    play("press START");
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    EXPECT_FALSE(AudioPlayer::getInstance().isPlaying(effect));
}

TEST_F(TitleScreenTest, TheNameTheOtherAppsAndStartStandWhereThePictureAndPlateSay) {
    // Wider than tall on purpose: the button's width must equal the side, while fitting its height
    // instead would make it 1.25 times as wide.
    addBlankFrames({"more_games.png"}, {100, 80});
    play("settle");
    const auto title = TitleScene::create();
    const auto plate = childShowing(*title, "wood_1.png");
    const auto picture = childShowing(*title, "title.png");
    ASSERT_TRUE(plate && picture);

    const auto* name = dynamic_cast<const Label*>(plate->getChildren().front().get());
    ASSERT_TRUE(name && name->getString() == "Ombrel\nEscape");
    // Uses the plate's unscaled content size, because the label is its child and scales along with
    // it. A plate 580 wide gives a font size of 100.
    EXPECT_FLOAT_EQ(name->getFontSize(), plate->getContentSize().width / 5.8f);
    EXPECT_EQ(name->getPosition(), plate->getContentSize().at(0.5f, 0.42f));
    EXPECT_EQ(name->getTextColor(), withAlpha(colors::kGold));
    EXPECT_EQ(name->getOutlineSize(), 5);
    EXPECT_EQ(name->getEffects().glowColor, withAlpha(colors::kInk));

    // The menu's items are compared with this box directly, so the menu must not shift its own
    // coordinates against the title's.
    const Rect box = picture->getBoundingBox();
    const auto& menu = *std::ranges::find_if(
        title->getChildren(), [](const NodePtr& child) { return dynamic_cast<const Menu*>(child.get()) != nullptr; });
    ASSERT_EQ(menu->getChildren().size(), 2U) << "the other app, then START";
    const auto& app = *menu->getChildren().front();
    const float side = box.size.width / 5;
    EXPECT_NEAR(app.getBoundingBox().size.width, side, 0.01);
    // In a box 500 wide the side is 100, so the position lies 250 - 60 = 190 left of the centre,
    // which is 60 from the left edge.
    EXPECT_NEAR(app.getPosition().x, box.center().x - (box.size.width / 2 - 0.6f * side), 0.01) << "top left first";
    EXPECT_NEAR(app.getPosition().y, box.maxY() - 0.65f * side, 0.01);
    const auto* mark = dynamic_cast<const Label*>(app.getChildren().back().get());
    ASSERT_TRUE(mark && mark->getString() == "AD");
    EXPECT_FLOAT_EQ(mark->getFontSize(), 0.1f * app.getContentSize().height);
    EXPECT_EQ(mark->getFontPath(), "fonts/CooperBlackRegular.ttf");

    const auto& start = *menu->getChildren().back();
    EXPECT_NEAR(start.getBoundingBox().size.width, 0.7f * box.size.width, 0.01);
    EXPECT_NEAR(start.getPosition().x, box.center().x, 0.01);
    // A START button 100 high stands 80 above the lower edge of the picture.
    EXPECT_NEAR(start.getPosition().y, box.minY() + 0.8f * start.getBoundingBox().size.height, 0.01);
    // The lettering sits one level deeper, inside the button's first child, so its size follows
    // that frame and not the button.
    const Node& frame = *start.getChildren().front();
    ASSERT_FALSE(frame.getChildren().empty());
    const auto* lettering = dynamic_cast<const Label*>(frame.getChildren().front().get());
    ASSERT_TRUE(lettering && lettering->getString() == "START");
    EXPECT_FLOAT_EQ(lettering->getFontSize(), 0.7f * frame.getContentSize().height);
    EXPECT_EQ(lettering->getEffects().shadowColor, withAlpha(colors::kBlack, 120));

    // The plate is narrower on a tablet.
    HostRecorder host;
    const float width = title->getContentSize().width;
    // A title 1000 wide has a plate of 750 on a phone and 600 on a tablet.
    for (const auto& [tablet, share] : {std::pair{false, 0.75f}, {true, 0.6f}}) {
        // The plate gets its width when the title is built, so each answer needs a new title made
        // after it.
        host.answer("NativeBridge.isTablet", tablet);
        const auto plated = childShowing(*TitleScene::create(), "wood_1.png");
        ASSERT_TRUE(plated);
        EXPECT_NEAR(plated->getBoundingBox().size.width, share * width, 0.01) << "tablet " << tablet;
    }
}

TEST_F(TitleScreenTest, TheClearedTitlesStarsRiseSeventyAtATimeAtThreeTenthsOfThePicturesWidthEachSecond) {
    play("settle");
    // Recorded before the title is created, since the stars are looked for right after that with
    // no frame run in between.
    data.recordEternalData(records::kClearGame, true);
    const auto title = TitleScene::create();
    const auto picture = childShowing(*title, "title.png");
    ASSERT_TRUE(picture);
    const auto stars = std::ranges::find_if(picture->getChildren(), [](const NodePtr& child) {
        return dynamic_cast<const ParticleSystem*>(child.get()) != nullptr;
    });
    ASSERT_NE(stars, picture->getChildren().end()) << "no stars";
    const auto& emitter = dynamic_cast<ParticleSystem&>(**stars).getEmitter();
    // Loaded again as the yardstick: life and start size are multiples of the plist's values,
    // while the speed comes from the picture. A picture 600 wide gives 180 units a second.
    const auto original = SupplementsManager::getInstance().getParticleFromPlist("particle_star_magic.plist");
    ASSERT_TRUE(original);
    EXPECT_EQ(emitter.totalParticles, 70);
    EXPECT_FLOAT_EQ(emitter.speed.value, 0.3f * picture->getContentSize().width);
    EXPECT_FLOAT_EQ(emitter.life.value, 1.5f * original->getEmitter().life.value);
    EXPECT_FLOAT_EQ(emitter.startSize.value, 0.65f * original->getEmitter().startSize.value);
    EXPECT_EQ((*stars)->getPosition(), picture->getContentSize().at(0.5f, 0.55f));
    // White as they rise, they fade away spinning, from one point.
    EXPECT_EQ(emitter.positionVariance, Vec2{});
    EXPECT_EQ(emitter.startColor.value, (ColorF{1, 1, 1, 1}));
    EXPECT_EQ(emitter.startColor.variance, ColorF{});
    EXPECT_EQ(emitter.endColor.value, ColorF{});
    EXPECT_EQ(emitter.endColor.variance, ColorF{});
    EXPECT_EQ(emitter.endSpin.value, 5);
    EXPECT_EQ(emitter.endSpin.variance, 15);
}

} // namespace
} // namespace ombrel
