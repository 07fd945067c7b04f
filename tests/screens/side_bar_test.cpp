// The side bar: its column, its veil, its two panels, and the ways out of the game that it offers.
#include "core/audio_manager.h"
#include "core/common.h"
#include "core/theme.h"
#include "core/user_data_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "platform/banner_bridge.h"
#include "screens/fittings.h"
#include "screens/screens_test.h"
#include "screens/side_bar_layer.h"
#include "supplements/supplements_manager.h"
#include "support/blank_frames.h"
#include "support/host_recorder.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The recorder is a member and so exists before SetUp() runs. It therefore also hears what start()
// plays, and SetUp() empties it so that each test begins with no sounds on record.
class SideBarTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        sounds.take();
    }

    // The layer is looked up anew on each call and is null once the bar has gone, which is how the
    // tests see that it has closed.
    static std::shared_ptr<SideBarLayer> sideBar() { return screen::findTopmost<SideBarLayer>(); }

    /// The centre of that button of the column, in the window.
    static Vec2 buttonAt(const char* picture) {
        // A missing button gives a point outside the window, so a position check fails with a
        // readable message instead of following a null pointer.
        const auto button = screen::findButton(picture);
        return button ? screen::centerOf(*button) : Vec2{-1, -1};
    }

    /// The topmost sprite that shows that frame.
    static NodePtr pictureOf(const std::string& frame) {
        // Sprites are matched by the identity of the cached frame. If the cache has no frame of
        // that name, `wanted` is null, and without the test for it a sprite that has no frame
        // would count as a match.
        const auto wanted = SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
        return screen::findTopmost([&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return wanted && sprite != nullptr && sprite->getSpriteFrame() == wanted;
        });
    }

    /// The column, which holds the buttons' menu.
    static Node& column() { return *screen::findButton("photo.png")->getParent()->getParent(); }

    SoundRecorder sounds;
};

TEST_F(SideBarTest, TheColumnSlidesInOverAVeilWithItsButtonsBelowTheTopBarAndTheLastOnTheBanner) {
    const float bar = BannerBridge::getBannerHeight();
    // Buttons are 6 narrower than the column, and the gap is 0.4 of a button. With a bar of 56 the
    // side is 50 and the gap 20, so neighbouring centres are 70 apart.
    const float side = bar - 6;
    const float gap = 0.4f * side;
    // The short wait stops in the middle of the slide, where the column is still left of its place
    // and the veil and album are not yet at full strength. The further 0.1 below takes all three
    // to their end values.
    play("press setting_title.png; wait 0.06");
    ASSERT_TRUE(sideBar());
    EXPECT_LT(column().getPosition().x, bar / 2 - 1) << "still sliding in";
    EXPECT_LT(sideBar()->getOpacity(), 100);
    const auto& album = sideBar()->getChildren().front();
    EXPECT_LT(album->getOpacity(), 255);
    play("wait 0.1");
    EXPECT_FLOAT_EQ(column().getPosition().x, bar / 2);
    EXPECT_EQ(sideBar()->getOpacity(), 100);
    EXPECT_EQ(album->getOpacity(), 255) << "the album fades in as the column slides";

    // This is the centre of the first button, one gap and half a button below the top bar. With
    // the bar's lower edge at 700, a gap of 20 and a side of 50 it is 655, and the next two are at
    // 585 and 515.
    const float top = data.getTopSpriteRect().minY() - gap - side / 2;
    // The first three buttons are placed downwards from the top bar, but home is placed upwards
    // from the banner, so its distance from retry changes with the height of the screen.
    const struct {
        const char* picture;
        float y;
    } buttons[] = {
        {"photo.png", top},
        {"gear.png", top - (gap + side)},
        {"retry.png", top - 2 * (gap + side)},
        {"home.png", UserDataManager::getInstance().getBannerHeight() + gap + side / 2},
    };
    for (const auto& [picture, y] : buttons) {
        SCOPED_TRACE(picture);
        EXPECT_NEAR(buttonAt(picture).x, bar / 2, 0.01);
        EXPECT_NEAR(buttonAt(picture).y, y, 0.01);
        EXPECT_NEAR(screen::findButton(picture)->getBoundingBox().size.width, side, 0.01);
    }
}

TEST_F(SideBarTest, OnTheRightTheColumnComesInFromTheRightEdgeAndThePanelStaysWhereItIs) {
    const float bar = BannerBridge::getBannerHeight();
    const Size window = scene().getContentSize();
    std::vector<Vec2> panels;
    // The layers are created and added directly, because the title button offers no choice of
    // side. Each one is closed and given time to leave before the next is added.
    for (const auto type : {SideBarType::Left, SideBarType(1)}) {
        const auto layer = SideBarLayer::create(type);
        scene().addChild(layer, 1);
        player->wait(0.2);
        // The column is recognised as the child that is exactly as wide as the bar.
        const auto& columnOf = *std::ranges::find_if(
            layer->getChildren(), [&](const NodePtr& child) { return child->getContentSize().width == bar; });
        // The column's position is its centre, so at rest it is half a bar from its edge: with a
        // window of 400 and a bar of 50, at 25 on the left or 375 on the right.
        EXPECT_FLOAT_EQ(columnOf->getPosition().x, type == SideBarType::Left ? bar / 2 : window.width - bar / 2);
        panels.push_back(layer->getChildren().front()->getPosition());
        layer->close();
        player->wait(0.2);
    }
    EXPECT_EQ(panels[0], panels[1]);
}

TEST_F(SideBarTest, ATapOutsideTheButtonsClosesTheBarOnlyOnceItHasOpenedAndNotDuringASwap) {
    // Taps are given as shares of the window, so this one lands far right of the column. It comes
    // 0.05 after the press, before the slide has ended, and the wait then leaves ample time for a
    // wrong close to show.
    play("press setting_title.png; wait 0.05; tap 0.9 0.5; wait 0.3");
    EXPECT_TRUE(sideBar()) << "a tap while it slides in closes nothing";

    // The settings spin in: the album turns away half a turn, and the settings grow in from half again their size.
    play("press gear.png; wait 0.12");
    // The two clicks belong to the title button and the gear; the tap on the veil between them
    // makes no sound.
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3", "tap.mp3"));
    // The flag is false while panels are changing and true once they are at rest, the reverse of
    // what its name suggests. The check further down for a bar where nothing changes expects true
    // for the same reason.
    EXPECT_FALSE(sideBar()->getIsAnimated());
    // The range of 70 to 120 degrees lies round the middle of the half turn, with room for frame
    // timing. Asking for the side bar as parent leaves out turned nodes inside the panels or
    // elsewhere in the scene.
    const auto turning = screen::findTopmost([](const Node& node) {
        return node.getRotation() > 70 && node.getRotation() < 120 && node.getParent() == sideBar().get();
    });
    EXPECT_TRUE(turning) << "no panel is half way round its half turn";
    play("wait 0.13");
    const auto growing = screen::findTopmost(
        [](const Node& node) { return node.getScale() > 1.2f && node.getParent() == sideBar().get(); });
    EXPECT_TRUE(growing) << "no panel is larger than its size";
    play("tap 0.9 0.5; wait 0.3");
    EXPECT_TRUE(sideBar()) << "a tap while the panels change closes nothing";

    // A button of the panel that is shown only clicks.
    for (const char* shown : {"gear.png", "photo.png"}) {
        SCOPED_TRACE(shown);
        play(std::string("press ") + shown + "; wait 0.6");
        sounds.take();
        play(std::string("press ") + shown);
        EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
        EXPECT_TRUE(sideBar()->getIsAnimated()) << "nothing changes";
    }

    // The same tap that was ignored twice above now closes the bar, which shows that it was the
    // timing and not the place that made the difference.
    play("tap 0.9 0.5; wait 0.2");
    EXPECT_FALSE(sideBar());
    EXPECT_FALSE(data.getIsShowingSideBar());
}

TEST_F(SideBarTest, RetryAndHomeAskFirstAndYesStopsTheSoundsAndLeavesForTheirScene) {
    // Home comes first because it ends on the title, from where the loop can walk back into the
    // game. Retry comes last so that the check after the loop sees the state that a retry leaves.
    const struct {
        const char* button;
        const char* title;
        const char* question;
        const char* scene;
    } cases[] = {{"home.png", "HOME", "popupForTitle", "TitleScene"},
                 {"retry.png", "RETRY", "popupForRetry", "GameScene"}};
    for (const auto& [button, title, question, sceneName] : cases) {
        SCOPED_TRACE(button);
        // The item stands for progress in the game: it has to survive the answer NO, and it has to
        // be gone after the final retry.
        data.addNewItem(1);
        play(std::string("press setting_title.png; settle; press ") + button + "; settle");
        EXPECT_TRUE(isOnScreen(title));
        EXPECT_TRUE(isOnScreen(getMessage(question)));
        play("press NO; settle");
        EXPECT_TRUE(sideBar()) << "NO leaves the side bar open";
        EXPECT_THAT(data.ownedItemIDs, ElementsAre(1));

        // The effect loops so that it cannot simply run out before YES is pressed; if it has
        // stopped afterwards, the button stopped it.
        const int effect = AudioManager::getInstance().playSE("snoring.mp3", {.loop = true});
        const int music = AudioManager::getInstance().playBGM("cheering.mp3");
        ASSERT_TRUE(AudioPlayer::getInstance().isPlaying(effect) && AudioPlayer::getInstance().isPlaying(music));
        play(std::string("press ") + button + "; settle; press YES; wait 0.6");
        EXPECT_FALSE(AudioPlayer::getInstance().isPlaying(effect));
        EXPECT_FALSE(AudioPlayer::getInstance().isPlaying(music));
        play("settle");
        reach(sceneName);
        // Home has left the game for its title. Starting again and skipping the opening brings
        // back the screen with the title button that the next case presses.
        if (std::string(sceneName) == "TitleScene")
            play("press START; settle; press skip; settle");
    }
    EXPECT_THAT(data.ownedItemIDs, IsEmpty()) << "a retry starts the game afresh";
}

TEST_F(SideBarTest, TheAlbumInvitesAShotUntilOneIsTakenAndAShotShowsTheBackInTheWindowWhateverAlbumWasShown) {
    const float bar = BannerBridge::getBannerHeight();
    // The panel takes 0.9 of the width beside the column and its window 0.9 of the panel. A screen
    // of 450 and a bar of 50 give 0.81 * 400 = 324.
    const float window = 0.9f * 0.9f * (scene().getContentSize().width - bar);
    // Nothing fills the second album but a test; while the camera's is empty, the side bar shows the other.
    data.addPhotoID(2, PhotoType::Secondary);
    play("press setting_title.png; settle");
    EXPECT_EQ(data.getPhotoType(), PhotoType::Secondary);
    EXPECT_TRUE(pictureOf("back_2.png")) << "the second album's photo is not shown";
    play("press setting_title.png; settle");
    // With the second album emptied as well, both are empty, and reopening the bar must fall back
    // to the camera's album.
    data.setPhotoIDs(PhotoType::Secondary, {});

    play("press setting_title.png; settle");
    EXPECT_EQ(data.getPhotoType(), PhotoType::Camera);
    const auto invitation = screen::findTopmost([](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getString() == getMessage("promotePhoto");
    });
    ASSERT_TRUE(invitation) << "no invitation to take a photo";
    EXPECT_LE(invitation->getBoundingBox().size.width, 0.9f * window + 0.01f);
    // Colour alone might match another sprite, so the empty window is also recognised by its
    // width.
    const auto blank = screen::findTopmost([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite != nullptr && sprite->getColor() == colors::kCream &&
               std::abs(node.getContentSize().width - window) < 0.01f;
    });
    EXPECT_TRUE(blank) << "no cream window";
    const auto frame = pictureOf("title_frame_rectangle.png");
    ASSERT_TRUE(frame) << "no frame round the window";
    EXPECT_NEAR(frame->getBoundingBox().size.width, window, 0.01);

    data.addPhotoID(2, PhotoType::Secondary);
    // The other album is filled and selected while the bar is open, so the return to the camera's
    // album after the shot can only come from the shot itself.
    data.setPhotoType(PhotoType::Secondary);
    sounds.take();
    play("press camera.png; settle");
    EXPECT_THAT(sounds.take(), ElementsAre("camera.mp3"));
    EXPECT_EQ(data.getPhotoType(), PhotoType::Camera) << "a shot goes into the camera's album";
    EXPECT_THAT(data.getPhotoIDs(PhotoType::Camera), ElementsAre(1));
    const auto photo = pictureOf("back_1.png");
    ASSERT_TRUE(photo) << "the photo does not show the back";
    EXPECT_NEAR(photo->getBoundingBox().size.width, window, 0.01);

    // Closing and opening again builds the album anew. Neither album is empty now, so opening has
    // no reason to switch.
    play("press setting_title.png; settle; press setting_title.png; settle");
    EXPECT_EQ(data.getPhotoType(), PhotoType::Camera) << "with both albums holding photos, the shown one stays";
}

// The panel stands right of the column, between the banner and a margin below the top; the album's window lies a
// column's width above the panel's lower edge, and the camera in the middle of the strip below it.
TEST_F(SideBarTest, TheAlbumsWindowStandsAboveTheCameraStripOfAPanelBesideTheColumn) {
    HostRecorder host;
    const float bar = BannerBridge::getBannerHeight();
    const float banner = UserDataManager::getInstance().getBannerHeight();
    const Size screenSize = scene().getContentSize();
    // The panel's centre is halfway between the column's edge and the right of the screen, and
    // halfway between the banner and 1.2 bars below the top. For a screen of 400 by 800 with bar
    // and banner both 50 it is (225, 395).
    const Vec2 panel{(screenSize.width + bar) / 2, (screenSize.height + banner - 1.2f * bar) / 2};
    for (const auto& [tablet, share] : {std::pair{false, 0.9f}, {true, 0.85f}}) {
        SCOPED_TRACE(tablet);
        host.answer("NativeBridge.isTablet", tablet);
        play("press setting_title.png; settle");
        const float width = share * (screenSize.width - bar);
        const float window = 0.9f * width;
        // The panel is as high as the camera strip, the window and a margin of 0.05 of its width
        // together. Half of that below the centre is its lower edge, from which the window and the
        // camera are measured.
        const float bottom = panel.y - (bar + window * SupplementsManager::getShowAspectRatio() + 0.05f * width) / 2;
        const auto blank = screen::findTopmost([](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return sprite != nullptr && sprite->getColor() == colors::kCream;
        });
        ASSERT_TRUE(blank) << "no empty window";
        const Rect box = blank->getBoundingBox();
        const Vec2 low = blank->getParent()->convertToWorldSpace(box.origin);
        EXPECT_NEAR(box.size.width, window, 0.01);
        EXPECT_NEAR(low.x + window / 2, panel.x, 0.01);
        EXPECT_NEAR(low.y, bottom + bar, 0.01);
        EXPECT_NEAR(buttonAt("camera.png").x, panel.x, 0.01);
        EXPECT_NEAR(buttonAt("camera.png").y, bottom + bar / 2, 0.01);
        // The tablet answer is used when the panel is laid out, so the bar is closed here and the
        // next round opens a new one.
        play("press setting_title.png; settle");
    }
}

// Closing slides the column back out of the screen and fades the panel that is shown with the veil.
TEST_F(SideBarTest, ClosingSlidesTheColumnOutAndFadesTheShownPanel) {
    const float bar = BannerBridge::getBannerHeight();
    play("press setting_title.png; settle; press gear.png; settle");
    // The settings are the last child after the swap. Holding the pointer keeps the panel at hand
    // while its fade is measured.
    const NodePtr settings = sideBar()->getChildren().back();
    ASSERT_EQ(settings->getOpacity(), 255);
    // On the veil between the column and the panel.
    player->tap({bar + 4, scene().getContentSize().height / 2});
    play("wait 0.07");
    ASSERT_TRUE(sideBar()) << "closed at once";
    EXPECT_LT(column().getPosition().x, bar / 2 - 1);
    // The centre travels from half a bar inside the screen to half a bar outside it. The two
    // bounds leave out both ends, so the column must be on its way.
    EXPECT_GT(column().getPosition().x, -bar / 2 + 1);
    EXPECT_GT(settings->getOpacity(), 0);
    EXPECT_LT(settings->getOpacity(), 255);
    int opaque = 0;
    Common::recursive(*settings, [&](Node& node) {
        // A child may fade through its parent while its own opacity stays 255; its displayed alpha
        // then drops. Only a node that is full in both counts as one that does not fade.
        const bool drawn = dynamic_cast<Sprite*>(&node) != nullptr || dynamic_cast<Label*>(&node) != nullptr;
        if (drawn && node.getOpacity() == 255 && node.getDisplayedColor().a == 255)
            ++opaque;
    });
    EXPECT_EQ(opaque, 0) << "some controls do not fade with their panel";
    EXPECT_LT(sideBar()->getOpacity(), 100);
    play("wait 0.1");
    EXPECT_FALSE(sideBar());
}

// A photo keeps its back as it stood when it was taken, its pictures, its switches and its decoration, whatever back
// the side bar is opened on later and however the back has changed since.
TEST_F(SideBarTest, APhotoKeepsItsBackAsItStoodWhenItWasTaken) {
    addBlankFrames({"dial_0.png", "dial_1.png", "sup_311_hint_2.png"});
    const Map lamp{{"name", "item.png"}, {"key", "lamp"}, {"value", 1}};
    const Map dial{{"sprites", List{Map{{"name", "dial"}, {"count", 2}}}}};
    // Back 1 has one of each thing that a photo must keep: a picture tied to the lamp flag, a
    // switch with two frames and a decoration. Back 2 is there only as somewhere else to stand,
    // and the arrows join the two.
    data.setDevelopPlistMapWithKey({{title_files::kBacks,
                                     {{"1", Map{{"arrow_right", Map{{"warpID", 2}}},
                                                {"supplements_temporary", List{lamp}},
                                                {"switchSprites", dial},
                                                {"customActionKey", "hintCloud"}}},
                                      {"2", Map{{"arrow_center", Map{{"warpID", 1}}}}}}}});
    data.setTemporaryFlag("lamp", 1);
    data.setTemporaryFlag("switch_dial", 1);
    // The thinking cloud decorates back 1 from flag 69 on.
    data.setEnableFlag(69);
    // The flags were set after back 1 had been shown, so the player walks away and returns to have
    // it built with them before the shot is taken.
    play("press arrow_right; settle; press arrow_center; settle; expect back 1");
    play("press setting_title.png; settle; press camera.png; settle; press setting_title.png; settle");

    // Both flags are turned back and the player moves to back 2. A photo drawn from the present
    // state, or from the present back, would now lack the lamp and show the other dial frame.
    data.setTemporaryFlag("lamp", 0);
    data.setTemporaryFlag("switch_dial", 0);
    play("press arrow_right; settle; expect back 2; press setting_title.png; settle");
    const auto photo = pictureOf("back_1.png");
    ASSERT_TRUE(photo) << "the album does not show the back photographed";
    for (const char* picture : {"item.png", "dial_1.png", "sup_311_hint_2.png"}) {
        // What lies on the back is expected as direct children of the photo's sprite: the lamp's
        // picture, the dial in position 1 and the cloud.
        EXPECT_TRUE(std::ranges::any_of(photo->getChildren(),
                                        [&](const NodePtr& child) {
                                            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                                            return sprite != nullptr &&
                                                   sprite->getSpriteFrame() ==
                                                       SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
                                        }))
            << "the photo does not show " << picture << " as it was";
    }
}

} // namespace
} // namespace ombrel
