// A translucent overlay with a spinner, which blocks every touch while it is in the scene.
#include "ui/ks_loading_layer.h"

#include "core/theme.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "ui/ks_indicator.h"
#include "ui/listeners.h"

namespace ombrel {
namespace {

constexpr Color4 kVeilColor = withAlpha(colors::kInk, 127);
constexpr Color3 kTextColor{0xE7, 0xE7, 0xE7};

} // namespace

KSLoadingLayer::~KSLoadingLayer() {
    OMBREL_LOG("ローディングレイヤーを解放します。");
}

bool KSLoadingLayer::init(const std::string& text) {
    if (!initWithColor(kVeilColor))
        return false;
    createListener();
    createIndicator();
    setShowText(text);
    return true;
}

void KSLoadingLayer::createListener() {
    addListener(touchSwallower());
}

void KSLoadingLayer::createIndicator() {
    const Vec2 center = getContentSize().center();
    float spinnerHeight = 0;
    if (const auto spinner = KSIndicator::create()) {
        spinner->setPosition(center);
        spinnerHeight = spinner->getContentSize().height;
        addChild(spinner);
    }
    label = Label::create("", fonts::kText, spinnerHeight / 3);
    label->setTextColor(kTextColor);
    label->setAnchorPoint({0.5f, 1}); // a later text of any height hangs under the spinner too
    label->setPosition(center.x, center.y - spinnerHeight / 2);
    addChild(label);
}

void KSLoadingLayer::setShowText(const std::string& text) {
    label->setString(text);
}

} // namespace ombrel
