// What each control of the side bar's settings changes, what it leaves alone, and that the change is kept.
#include "core/audio_manager.h"
#include "core/build_settings.h"
#include "core/common.h"
#include "core/setting_data_manager.h"
#include "core/theme.h"
#include "core/user_data_manager.h"
#include "engine/application.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/clipping_node.h"
#include "platform/banner_bridge.h"
#include "platform/native_bridge.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "screens/screens_test.h"
#include "support/finger.h"
#include "support/host_recorder.h"
#include "support/sound_recorder.h"
#include "ui/custom_switch.h"
#include "ui/ks_slider.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Controls are found by walking the live scene, not through the side bar's own members, so a test
// needs openSettings() before it calls sliders() or vibrationSwitch(). The three references are to
// singletons, whose state carries over from one loop round to the next; the tests therefore set
// the values they rely on.
class SettingsTest : public ScreensTest {
protected:
    void SetUp() override { start(); }

    // The first press opens the side bar, which starts on its album, and the gear then swaps in
    // the settings. Each press is followed by a settle because neither the bar nor a swap takes
    // input properly while it is still moving.
    void openSettings() { play("press setting_title.png; settle; press gear.png; settle"); }
    // The title button that opens the bar also closes it, so this is only right while the bar is
    // open; called on a closed bar it would open one.
    void closeSideBar() { play("press setting_title.png; settle"); }

    /// The volume sliders from the top down: music, then effects.
    static std::vector<KSSlider*> sliders() {
        // The order in which the walk meets the sliders is not relied on. They are sorted by the
        // world height of their origins, with std::greater because y grows upwards, so the higher
        // slider, the music's, comes first.
        std::vector<KSSlider*> found;
        Common::recursive(scene(), [&](Node& node) {
            if (auto* slider = dynamic_cast<KSSlider*>(&node))
                found.push_back(slider);
        });
        std::ranges::sort(found, std::greater{},
                          [](const KSSlider* slider) { return slider->convertToWorldSpace({}).y; });
        return found;
    }

    // Gives null when no switch is in the scene, so callers assert on it before they use it. With
    // several switches the last one visited would win.
    static CustomSwitch* vibrationSwitch() {
        CustomSwitch* found = nullptr;
        Common::recursive(scene(), [&](Node& node) {
            if (auto* toggle = dynamic_cast<CustomSwitch*>(&node))
                found = toggle;
        });
        return found;
    }

    // Reads the user data directly instead of asking SettingDataManager, so a test can tell a
    // value that was really stored from one that is only held in memory.
    static float stored(const char* key) { return UserDataManager::getInstance().getValue(key).asFloat(); }

    SettingDataManager& settingData = SettingDataManager::getInstance();
    AudioManager& audio = AudioManager::getInstance();
    AudioPlayer& sounds = AudioPlayer::getInstance();
};

TEST_F(SettingsTest, EachSliderSetsItsOwnVolumeWhenItIsLetGoAndTheVolumesAreKept) {
    openSettings();
    const auto shown = sliders();
    ASSERT_EQ(shown.size(), 2U);
    const struct {
        const char* name;
        KSSlider* slider;
        const char* key;
        const char* otherKey;
    } cases[] = {
        {"music", shown[0], "BGMVolume", "SEVolume"},
        {"effects", shown[1], "SEVolume", "BGMVolume"},
    };
    for (const auto& [name, slider, key, otherKey] : cases) {
        SCOPED_TRACE(name);
        // Both volumes go back to 1 before each case. The first case leaves music at 0.25, and
        // without this the second would fail where it expects the other key still to be 1.
        settingData.setBgmVolume(1);
        settingData.setSeVolume(1);
        // The music is stopped and started again so that this case has the id of a playing sound,
        // whose volume is read further down. The recorder is made only afterwards, which keeps
        // this start out of what it reports.
        audio.stopBgm();
        const int music = audio.playBGM("camera.mp3");
        ASSERT_GT(music, 0);
        SoundRecorder recorder;

        // The thumb stands at the right end for a volume of 1; a quarter of the track from the left is 0.25.
        const Node& thumb = *slider->getChildren().back();
        // Positions inside the slider count from its centre, so the thumb's x at full volume is
        // half the track. With the thumb at 80 the track is 160 and the target is -40: that is 40
        // from the left end at -80, and 40 / 160 = 0.25.
        const float track = 2 * thumb.getPosition().x;
        ASSERT_GT(track, 0);
        const Vec2 from = slider->convertToWorldSpace(thumb.getPosition());
        const Vec2 to = slider->convertToWorldSpace({-track / 4, 0});
        Finger finger(from);
        finger.moveBy(to - from);
        // One frame lets the drag take effect while the finger is still down. The stored value
        // must not follow the drag, nor may a sound play yet; both wait for the lift.
        player->frame();
        EXPECT_FLOAT_EQ(stored(key), 1) << "stored before the finger lifts";
        EXPECT_THAT(recorder.take(), IsEmpty());
        finger.lift();
        player->frame();

        EXPECT_NEAR(stored(key), 0.25, 1e-3);
        EXPECT_FLOAT_EQ(stored(otherKey), 1);
        // The key is compared with a std::string so that the characters are compared and not two
        // pointers.
        const bool isMusic = key == std::string("BGMVolume");
        EXPECT_NEAR(settingData.getBgmVolume(), isMusic ? 0.25 : 1, 1e-3);
        EXPECT_NEAR(settingData.getSeVolume(), isMusic ? 1 : 0.25, 1e-3);
        // The music follows its slider at once; the effects' slider lets the player hear the new volume.
        EXPECT_NEAR(sounds.getVolume(music), isMusic ? 0.25 : 1, 1e-3);
        if (isMusic) {
            EXPECT_THAT(recorder.take(), IsEmpty());
        } else {
            EXPECT_THAT(recorder.take(), ElementsAre("tap.mp3"));
            EXPECT_NEAR(sounds.getVolume(recorder.getLastId()), 0.25, 1e-3);
        }
    }

    // What the user data holds is what the next launch hands to the audio manager.
    audio.setBGM_Volume(0.5f);
    // 0.5 is neither of the volumes expected after load(). The last case left music at 1 and
    // effects at 0.25 in the user data, and those are the values that have to come back.
    audio.setSE_Volume(0.5f);
    settingData.load();
    EXPECT_FLOAT_EQ(settingData.getBgmVolume(), 1);
    EXPECT_NEAR(settingData.getSeVolume(), 0.25, 1e-3);
}

TEST_F(SettingsTest, TheControlsShowTheSettingsAsTheyAreWhenThePanelIsBuilt) {
    // The two cases differ in all three settings, and the second puts the sliders at both ends of
    // their range, 1 and 0. A panel that showed fixed or swapped values would fail at least one of
    // them.
    const struct {
        float music;
        float effects;
        bool stopVibe;
    } cases[] = {{0.2f, 0.6f, true}, {1, 0, false}};
    for (const auto& [music, effects, stopVibe] : cases) {
        SCOPED_TRACE(music);
        settingData.setBgmVolume(music);
        settingData.setSeVolume(effects);
        settingData.setStopVibe(stopVibe);
        openSettings();
        const auto shown = sliders();
        ASSERT_EQ(shown.size(), 2U);
        EXPECT_NEAR(shown[0]->getValue(), music, 1e-3);
        EXPECT_NEAR(shown[1]->getValue(), effects, 1e-3);
        ASSERT_TRUE(vibrationSwitch());
        // The setting says that vibration is stopped while the switch says that it is allowed, so
        // the two are opposites: a stopVibe of true shows as off.
        EXPECT_EQ(vibrationSwitch()->isOn(), !stopVibe);
        // The panel reads the settings when it is built. Closing the bar here makes the next round
        // build a new one with that round's values.
        closeSideBar();
    }
}

TEST_F(SettingsTest, TheSwitchIsOnWhileThePhoneMayVibrateAndEachTapIsStored) {
    HostRecorder host;
    openSettings();
    ASSERT_TRUE(vibrationSwitch());
    EXPECT_TRUE(vibrationSwitch()->isOn());
    // The list follows the taps. The switch starts on, so the first tap stops vibration and the
    // second allows it again.
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        play("press switch; settle");
        EXPECT_EQ(vibrationSwitch()->isOn(), !stop);
        EXPECT_EQ(UserDataManager::getInstance().getValue("StopVibe").asBool(), stop);
        EXPECT_EQ(settingData.getStopVibe(), stop);
        // Clearing the record just before the call means that the count below holds only what this
        // one vibration() sends to the host: nothing while stopped, one call otherwise.
        host.clear();
        NativeBridge::vibration();
        EXPECT_EQ(host.getArguments("NativeBridge.vibration").size(), stop ? 0U : 1U);
    }
    EXPECT_FLOAT_EQ(settingData.getBgmVolume(), 1);
    EXPECT_FLOAT_EQ(settingData.getSeVolume(), 1);
}

TEST_F(SettingsTest, TheRoundButtonsClickAndReachTheMakerEachInItsOwnWay) {
    HostRecorder host;
    openSettings();
    const std::string mail = std::string("mailto:") + settings::kSupportAddress +
                             "?subject=Ombrel&body=" + UserDataManager::getInstance().getCustomerInfo();
    const struct {
        const char* button;
        const char* method;
        VariantList arguments;
    } cases[] = {
        {"support.png", "NativeBridge.openUrl", {mail}},
        {"share.png", "NativeBridge.postTweet", {"#EscapeGame #Ombrel"}},
    };
    for (const auto& [button, method, arguments] : cases) {
        SCOPED_TRACE(button);
        host.clear();
        SoundRecorder recorder;
        play(std::string("press ") + button);
        EXPECT_THAT(recorder.take(), ElementsAre("tap.mp3"));
        // getArguments() gives one entry for each recorded call, so matching a single element
        // checks both that the host was called exactly once and that it was given these arguments.
        EXPECT_THAT(host.getArguments(method), ElementsAre(arguments));
    }
    SoundRecorder recorder;
    play("press logo_icon.png; settle");
    EXPECT_THAT(recorder.take(), ElementsAre("tap.mp3"));
    EXPECT_TRUE(isOnScreen("INFORMATION"));
    EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
    // Each of the about box's links opens its own page.
    for (const auto& [picture, address] : {std::pair{"link_news.png", settings::kNewsLink},
                                           {"link_photos.png", settings::kPhotosLink},
                                           {"link_videos.png", settings::kVideosLink}}) {
        // The about box is opened once, before the loop, and stays open from link to link. The
        // recorder is shared by the rounds too; each take() empties it, which is why every round
        // sees a single click.
        SCOPED_TRACE(picture);
        host.clear();
        play(std::string("press ") + picture + "; settle");
        EXPECT_THAT(recorder.take(), ElementsAre("tap.mp3"));
        EXPECT_THAT(host.getArguments("NativeBridge.openUrl"), ElementsAre(VariantList{address}));
    }
}

TEST_F(SettingsTest, EachRowHoldsItsControlAndItsNameInItsQuarterOfTheWindow) {
    openSettings();
    const auto shown = sliders();
    ASSERT_EQ(shown.size(), 2U);
    const auto* window = dynamic_cast<const ClippingNode*>(shown[0]->getParent());
    ASSERT_TRUE(window && window->getStencil()) << "the sliders are not in the window";
    const Rect box = window->getStencil()->getBoundingBox();
    // The stencil's box is in the window's own coordinates, so its upper and lower edges are
    // turned into world heights before the distance between them is split into four rows.
    const float top = window->convertToWorldSpace({0, box.maxY()}).y;
    const float row = (top - window->convertToWorldSpace(box.origin).y) / 4;
    const auto worldOf = [](const Node& node) { return node.getParent()->convertToWorldSpace(node.getPosition()); };
    const auto contact = screen::findButton("support.png");
    ASSERT_TRUE(contact && vibrationSwitch());
    const struct {
        const Node* control;
        std::string name;
        float height;
    } rows[] = {
        {shown[0], "BGM", 0.35f},
        {shown[1], "SE", 0.35f},
        {vibrationSwitch(), getMessage("vibe"), 0.35f},
        {contact.get(), "", 0.6f},
    };
    for (int index = 0; const auto& [control, name, height] : rows) {
        SCOPED_TRACE(index);
        // The index is raised before it is used, so the first row's bottom is one row below the
        // top. With a top of 400 and rows of 100 that is 300; the music slider is then expected at
        // 335 and its name at 385.
        const float bottom = top - static_cast<float>(++index) * row;
        const Vec2 at = worldOf(*control);
        EXPECT_NEAR(at.y, bottom + height * row, 0.5);
        // The row of round buttons has an empty name in the table, so only its height is checked
        // here.
        if (name.empty())
            continue;
        const auto label = screen::findTopmost([&name](const Node& node) {
            const auto* text = dynamic_cast<const Label*>(&node);
            return text != nullptr && text->getString() == name;
        });
        ASSERT_TRUE(label) << "no name " << name;
        EXPECT_THAT(worldOf(*label),
                    testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(at.x, 0.5f)),
                                   testing::Field(&Vec2::y, testing::FloatNear(bottom + 0.85f * row, 0.5f))));
    }
}

/// The label of that text on the screen, if any.
const Label* findLabel(const std::string& text) {
    // The shared pointer from the search is dropped on return, so the result is valid only as long
    // as the scene keeps the label. It is null when no label has exactly this text.
    return dynamic_cast<const Label*>(screen::findTopmost([&text](const Node& node) {
                                          const auto* label = dynamic_cast<const Label*>(&node);
                                          return label != nullptr && label->getString() == text;
                                      }).get());
}

// A node's position is in its parent's coordinates, so it is the parent that converts it. The node
// must have a parent.
Vec2 worldOf(const Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

// The title sits in a strip of a column's width above the window; the sliders take 0.8 of the window's width; the
// three round buttons of the last row are each as high as a control and stand a gap and a column's width apart. A
// wide column makes the controls, and not the rows, the smaller.
TEST_F(SettingsTest, TheTitleStripTheSlidersAndTheRoundButtonsHaveTheirPlaces) {
    HostRecorder host;
    // The first width is the host's usual answer, read before the loop replaces it; the second is
    // forced to 150. The bar is opened after the answer is set and closed at the end of the round,
    // so each width gets its own layout.
    for (const float column : {BannerBridge::getBannerHeight(), 150.0f}) {
        SCOPED_TRACE(column);
        host.answer("BannerBridge.getBannerHeight", column);
        openSettings();
        const float bar = BannerBridge::getBannerHeight();
        const auto shown = sliders();
        ASSERT_EQ(shown.size(), 2U);
        const auto* window = dynamic_cast<const ClippingNode*>(shown[0]->getParent());
        ASSERT_TRUE(window && window->getStencil());
        const Rect box = window->getStencil()->getBoundingBox();
        const float windowWidth = box.size.width;
        const float row = box.size.height / 4;
        // The smaller limit decides. With rows of 100, a bar of 50 gives min(65, 44) = 44, while a
        // bar of 150 gives min(65, 144) = 65.
        const float control = std::min(0.65f * row, bar - 6);

        const Node& panel = *window->getParent();
        // The panel's position is its centre, so half its height leads to its top. That height is
        // the title strip, the window and a margin of 0.05 of the panel's width; the window is 0.9
        // of that width, hence the division. A window 270 wide means a panel of 300 and a margin
        // of 15.
        const float panelTop = worldOf(panel).y + (bar + box.size.height + 0.05f * windowWidth / 0.9f) / 2;
        EXPECT_NEAR(window->convertToWorldSpace({0, box.maxY()}).y, panelTop - bar, 0.5);
        const Label* title = findLabel(getMessage("settings"));
        ASSERT_TRUE(title) << "no title";
        EXPECT_NEAR(worldOf(*title).y, panelTop - bar / 2, 0.5);
        EXPECT_NEAR(worldOf(*title).x, worldOf(panel).x, 0.5);
        // At a volume of 1 the thumb stands against the track's right end.
        for (const KSSlider* slider : shown) {
            const Node& thumb = *slider->getChildren().back();
            // The thumb's x counts from the slider's centre, so its right edge is at x plus half
            // its width, and doubling that gives the full length. A thumb 20 wide at x = 100 means
            // a slider of 220.
            EXPECT_NEAR(2 * thumb.getPosition().x + thumb.getBoundingBox().size.width, 0.8f * windowWidth, 0.5);
        }

        // The width left over by three buttons is shared among four gaps. A window of 300 and a
        // bar of 50 give (300 - 132) / 4 = 42, which puts the buttons at -92, 0 and 92 from the
        // panel's centre.
        const float gap = (windowWidth - 3 * (bar - 6)) / 4;
        for (int index = 0; const char* picture : {"support.png", "share.png", "logo_icon.png"}) {
            SCOPED_TRACE(picture);
            const auto button = screen::findButton(picture);
            ASSERT_TRUE(button);
            EXPECT_NEAR(button->getBoundingBox().size.height, control, 0.5);
            EXPECT_NEAR(worldOf(*button).x - worldOf(panel).x, static_cast<float>(index++ - 1) * (gap + bar), 0.5);
        }
        closeSideBar();
    }
}

// In Japanese the title, the "vibe" label and the round buttons' captions take the language's own font, outlined, a
// caption standing closer under its button on a phone; "BGM", "SE" and the about box's captions keep the Latin font.
// The share text is the Japanese one.
TEST_F(SettingsTest, InJapaneseTheSettingsWordsTakeTheirOwnFontButTheVolumeNamesKeepTheLatinOne) {
    HostRecorder host;
    host.answer("NativeBridge.getCurrentLanguage", "ja-JP");
    Application::getDevice().language = Language::Japanese;
    openSettings();
    const float bar = BannerBridge::getBannerHeight();
    const struct {
        std::string text;
        std::string font;
        float outline;
    } labels[] = {
        {getMessage("settings"), fonts::kText, 2},
        {getMessage("vibe"), fonts::kText, 1},
        {getMessage("support"), fonts::kText, 1},
        {"BGM", fonts::kDisplay, 0},
        {"SE", fonts::kDisplay, 0},
    };
    for (const auto& [text, font, outline] : labels) {
        SCOPED_TRACE(text);
        const Label* label = findLabel(text);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getFontPath(), font);
        EXPECT_EQ(label->getOutlineSize(), outline);
    }
    const auto support = screen::findButton("support.png");
    ASSERT_TRUE(support);
    // The pointer can be used unchecked because the loop above has already asserted that a label
    // with this text exists.
    const Label& caption = *findLabel(getMessage("support"));
    // The distance is measured from centre to centre: half the column's width plus a fifth of the
    // caption's height. A bar of 50 and a caption 20 high give 25 + 4 = 29.
    EXPECT_NEAR(worldOf(*support).y - worldOf(caption).y, bar / 2 + 0.2f * caption.getContentSize().height, 0.5);

    play("press share.png");
    EXPECT_THAT(host.getArguments("NativeBridge.postTweet"),
                ElementsAre(VariantList{"#脱出ゲーム #Ombrel #オンブレル"}));

    play("press logo_icon.png; settle");
    const Label* link = findLabel("News");
    ASSERT_TRUE(link) << "no link caption";
    EXPECT_EQ(link->getFontPath(), fonts::kDisplay);
    EXPECT_EQ(link->getOutlineSize(), 0);
    Application::getDevice().language = Language::English;
}

// The about box has no button of its own.
TEST_F(SettingsTest, TheAboutBoxHasNoButton) {
    openSettings();
    play("press logo_icon.png; settle");
    const auto about = screen::findTopmost<OmbrelAlert>();
    ASSERT_TRUE(about);
    // Index 0 would be the first menu item, so null here means that the box has none at all.
    EXPECT_EQ(about->getMenuItemAtIndex(0), nullptr);
}

} // namespace
} // namespace ombrel
