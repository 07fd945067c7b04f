// The side bar's settings: the two volumes, vibration, and the ways to reach the maker.
#include <algorithm>

#include "core/audio_manager.h"
#include "core/build_settings.h"
#include "core/common.h"
#include "core/layout.h"
#include "core/setting_data_manager.h"
#include "core/user_data_manager.h"
#include "engine/scene/clipping_node.h"
#include "platform/native_bridge.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "screens/ombrel_common.h"
#include "screens/side_bar_layer.h"
#include "ui/custom_switch.h"
#include "ui/ks_slider.h"

namespace ombrel {
namespace {

// Builds the side bar's settings panel on first use, as a caption strip above a framed window of
// four equal rows. Each row reaches its helper as a SettingRow, which turns fractions of the row
// into positions. The sliders and the switch start from the stored settings, and their callbacks
// write straight back to SettingDataManager, so there is no separate save step. The last row's
// buttons act at once instead of storing anything, and one of them opens an alert with a further
// row of links.
constexpr int kRowCount = 4;
/// In widths of the column.
constexpr float kRowNameSize = 0.4f;

struct Link {
    const char* picture;
    const char* caption;
    const char* address;
};

constexpr Link kLinks[] = {
    {"link_news.png", "News", settings::kNewsLink},
    {"link_photos.png", "Photos", settings::kPhotosLink},
    {"link_videos.png", "Videos", settings::kVideosLink},
};

// Stored and applied in one go, so the music that is playing follows the slider.
void setMusicVolume(float volume) {
    SettingDataManager::getInstance().setBgmVolume(volume);
    AudioManager::getInstance().changeBGMVolume(volume);
}

// The new volume is stored before the click is played, so the click is asked for only once the
// setting is up to date.
void setEffectVolume(float volume) {
    SettingDataManager::getInstance().setSeVolume(volume);
    Common::playClick();
}

void mailSupport() {
    Common::launchSupportMail(UserDataManager::getInstance().getCustomerInfo());
}

void shareGame() {
    NativeBridge::openShareMenu(Common::localize("#EscapeGame #Ombrel", "#脱出ゲーム #Ombrel #オンブレル"));
}

} // namespace

// One row of the window, measured up from its bottom edge. For a row 200 high with its bottom at
// -400, the control is placed at y -330 and its name above it at y -230.
struct SideBarLayer::SettingRow {
    Node& window;
    float bottom;
    float height;
    float controlHeight;

    Vec2 at(float fraction) const { return {0, bottom + fraction * height}; }
    void add(const NodePtr& control, const NodePtr& name) const {
        addAt(window, control, at(0.35f));
        addAt(window, name, at(0.85f));
    }
};

void SideBarLayer::createSettingSprite() {
    // A panel that already exists is kept as it is, so the stored values are read only when the
    // controls are first made.
    if (settingPanel)
        return;
    // Heights count from the panel's middle, and a strip of one barWidth stays free at the top for
    // the caption. With a panel 1000 high, a bar width of 100 and a window 800 high, windowTop is
    // 400 and windowY is 0.
    const float windowTop = panelSize.height / 2 - barWidth;
    const float windowY = windowTop - windowSize.height / 2;
    settingPanel = createWoodBackSp(windowY);
    addAt(*settingPanel, createCaption(getMessage("settings"), 0.6f * barWidth, {.localFont = true, .thickening = 2}),
          {0, windowTop + barWidth / 2});
    const auto window = OmbrelCommon::addWoodClip(*settingPanel, windowSize, {0, windowY}, {.whiteOpacity = 20});
    addWindowFrame(*window, windowY);

    const float height = windowSize.height / kRowCount;
    const auto row = [&](float index) {
        // Rows count downwards: with a window 800 high and its top at 400, row 0 has its bottom at
        // 200 and row 3 at -400. The control gets 130 of the row's 200, or woodButtonSize if that
        // is smaller.
        return SettingRow{*window, windowTop - (index + 1) * height, height, std::min(0.65f * height, woodButtonSize)};
    };
    const auto& stored = SettingDataManager::getInstance();
    addSlider(row(0), "BGM", stored.getBgmVolume(), setMusicVolume);
    addSlider(row(1), "SE", stored.getSeVolume(), setEffectVolume);
    addVibrationSwitch(row(2));
    addContactButtons(row(3));
    // Comes last, because the recursion can only reach nodes that already hang under the panel.
    Common::recursiveCascadeOpacityEnabled(*settingPanel, true);
}

void SideBarLayer::addSlider(const SettingRow& row, const char* name, float value,
                             std::function<void(float)> onChange) const {
    const auto slider = KSSlider::create(createPicture("circle_wood.png"), {0.8f * windowSize.width, row.controlHeight},
                                         std::move(onChange));
    slider->setValue(value);
    row.add(slider, createCaption(name, kRowNameSize * barWidth));
}

void SideBarLayer::addVibrationSwitch(const SettingRow& row) const {
    const float thumb = 0.9f * row.controlHeight;
    // The thumb is 5% taller than the track. A control height of 42 gives a thumb of 37.8 and a
    // track of 72 by 36.
    const auto toggle = CustomSwitch::create(Size{2, 1} * (thumb / 1.05f), {thumb, thumb}, [](CustomSwitch& tapped) {
        SettingDataManager::getInstance().setStopVibe(!tapped.isOn());
    });
    toggle->setOnColor(colors::kGold);
    toggle->setOffColor(colors::kBlack);
    toggle->setOffOpacity(180);
    // The setting says that vibration is stopped while the switch shows that it is on, so the
    // value is negated both here and in the callback.
    toggle->setOn(!SettingDataManager::getInstance().getStopVibe());
    row.add(toggle, createCaption(getMessage("vibe"), kRowNameSize * barWidth, {.localFont = true, .thickening = 1}));
}

void SideBarLayer::addContactButtons(const SettingRow& row) const {
    std::vector<MenuItemPtr> buttons;
    const auto add = [&](const char* picture, const char* captionKey, std::function<void()> action) {
        const auto button = createWoodCircleButton(picture, withClick(std::move(action)));
        scaleToHeight(*button, row.controlHeight);
        // The count before push_back is this button's index, so the order of the calls below is
        // the order from left to right.
        button->setPosition(getButtonX(static_cast<int>(buttons.size()), windowSize.width), row.at(0.6f).y);
        createButtonName(row.window, getMessage(captionKey), *button, OmbrelCommon::hasLocalDisplayFont());
        buttons.push_back(button);
    };
    add("support.png", "support", mailSupport);
    add("share.png", "share", shareGame);
    add("logo_icon.png", "about", [this] { showAbout(); });
    addMenu(row.window, buttons);
}

void SideBarLayer::showAbout() const {
    const auto alert = OmbrelAlert::create("INFORMATION", ContentsType::Landscape, {}, {.woodBack = true});
    alert->createContensSp([this](Node& body, Size size) {
        std::vector<MenuItemPtr> buttons;
        for (const Link& link : kLinks) {
            // The link is captured by copy, so the callback does not depend on the loop's
            // reference.
            const auto button =
                createButton(createPicture(link.picture), withClick([link] { NativeBridge::openUrl(link.address); }));
            button->setPosition(getButtonX(static_cast<int>(buttons.size()), size.width), 0.05f * size.height);
            createButtonName(body, link.caption, *button, /*localFont=*/false);
            buttons.push_back(button);
        }
        addMenu(body, buttons);
    });
    alert->showAlert();
}

// Offsets count from the row's middle: index 1 lands on 0, with 0 and 2 equally far to its left
// and right. The formula is made for three buttons.
float SideBarLayer::getButtonX(int index, float rowWidth) const {
    const float gap = (rowWidth - 3 * woodButtonSize) / 4;
    return static_cast<float>(index - 1) * (gap + barWidth);
}

} // namespace ombrel
