// Shows that the app is busy: a picture that turns in steps, or a highlight that walks along a row of dots.
#include "ui/ks_indicator.h"

#include "core/layout.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

constexpr float kTurnInterval = 0.1f;
constexpr float kTurnAngle = 30;
constexpr Color3 kHighlightColor{0xEB, 0x83, 0x34};
constexpr Color3 kDotColor{0x34, 0x97, 0xF8};
/// Between two dots, in dot widths.
constexpr float kDotGap = 1.0f / 7;

} // namespace

KSIndicator::~KSIndicator() {
    OMBREL_LOG("インジケーターの解放");
}

bool KSIndicator::init(const std::string& frameName) {
    if (!initWithSpriteFrameName(frameName))
        return false;
    runAction(act::every(kTurnInterval, [this] { rotateIndicator(); }));
    return true;
}

bool KSIndicator::init(const SwithInfo& info) {
    if (info.dotCount < 1)
        return false;
    setOpacity(0);
    const auto count = static_cast<float>(info.dotCount);
    const float dotWidth = info.totalWidth / (count + (count - 1) * kDotGap);
    for (int index = 0; index < info.dotCount; ++index) {
        const auto dot = Sprite::createWithSpriteFrameName(info.dotFrameName);
        if (!dot)
            return false;
        scaleToWidth(*dot, dotWidth);
        const float height = dot->getBoundingBox().size.height;
        setTextureRect({{}, {info.totalWidth, height}});
        dot->setPosition(dotWidth * (0.5f + (1 + kDotGap) * static_cast<float>(index)), height / 2);
        dot->setTag(index + 1);
        dot->setColor(kDotColor);
        addChild(dot);
    }
    switchIndicator(0);
    runAction(
        act::every(info.stepDelay, [this, dots = info.dotCount] { switchIndicator((highlightedDot + 1) % dots); }));
    return true;
}

void KSIndicator::rotateIndicator() {
    setRotation(getRotation() + kTurnAngle);
}

void KSIndicator::switchIndicator(int dot) {
    getChildByTag(highlightedDot + 1)->setColor(kDotColor);
    highlightedDot = dot;
    getChildByTag(highlightedDot + 1)->setColor(kHighlightColor);
}

} // namespace ombrel
