// A band with a spinner and a line of text, for the time of a download.
#include "ui/ks_downloading_bar.h"

#include "core/common.h"
#include "core/layout.h"
#include "core/theme.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "ui/ks_indicator.h"

namespace ombrel {
namespace {

// Lays a spinner and a localized label side by side on a tinted band, and finds the label again by
// name when the text changes.
constexpr char kLabelName[] = "label";

} // namespace

KSDownloadingBar::~KSDownloadingBar() {
    OMBREL_LOG("ダウンローディングバーを解放します。");
}

bool KSDownloadingBar::init() {
    if (!initWithSpriteFrameName("wideband.png"))
        return false;
    setColor(colors::kGold);
    const auto [width, height] = getContentSize();
    // On a band of 400 x 50 the spinner gets the left 40: it is 32 high and centred at 20. The
    // label is 360 wide and centred at 220, so it fills 40 to 400.
    const float spinnerRoom = 0.8f * height;

    if (const auto spinner = KSIndicator::create()) {
        scaleToHeight(*spinner, 0.8f * spinnerRoom);
        spinner->setPosition(spinnerRoom / 2, height / 2);
        addChild(spinner);
    }

    const auto label = Label::create(Common::localize("Downloading", "ダウンロード中"), fonts::kInterface,
                                     0.45f * height, {.dimensions = {width - spinnerRoom, 0}});
    label->setName(kLabelName);
    label->setTextColor(colors::kSnow);
    label->setPosition((width + spinnerRoom) / 2, height / 2);
    addChild(label);
    return true;
}

void KSDownloadingBar::setText(const std::string& text) {
    // Needs an init that succeeded, since the label exists only from then on.
    getChildByName<Label>(kLabelName)->setString(text);
}

} // namespace ombrel
