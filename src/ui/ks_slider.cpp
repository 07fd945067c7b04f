// A horizontal slider that reports a value from 0 to 1 when the finger lifts from its thumb.
#include "ui/ks_slider.h"

#include <algorithm>

#include "core/layout.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace ombrel {
namespace {

/// Of the slider's height.
constexpr float kTrackThickness = 0.15f;

} // namespace

bool KSSlider::init(const NodePtr& thumbNode, Size size, Callback onChange) {
    thumb = thumbNode ? thumbNode : Sprite::create();
    callback = std::move(onChange);
    trackLength = std::max(size.width - size.height, 0.0f);
    setCascadeOpacityEnabled(true);
    addEventListner();
    createContents(size.height);
    return true;
}

void KSSlider::createContents(float height) {
    addChild(Sprite::createRectangle({trackLength, kTrackThickness * height}, colors::kBlack));
    scaleToHeight(*thumb, height);
    thumb->setPosition({});
    addChild(thumb);
}

void KSSlider::addEventListner() {
    addListener({
        .onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onTouchMoved = [this](const Touch& touch) { moveThumb(convertToNodeSpace(touch.location).x); },
        .onTouchEnded =
            [this](const Touch&) {
                if (callback)
                    callback(getValue());
            },
        .onTouchCancelled = [this](const Touch&) { setValue(valueAtTouch); },
        .swallowsTouches = true,
    });
}

bool KSSlider::onTouchBegan(const Touch& touch) {
    if (!isShown() || !isOnThumb(touch.location))
        return false;
    valueAtTouch = getValue();
    return true;
}

bool KSSlider::isOnThumb(Vec2 world) const {
    const Rect box = thumb->getBoundingBox();
    const Vec2 local = convertToNodeSpace(world);
    const bool inside = box.contains(local);
    OMBREL_LOG("レクト{%f, %f, %f, %f}：ポス{%f, %f}:レイティブポス{%f, %f}:::範囲内:%d", box.origin.x, box.origin.y,
               box.size.width, box.size.height, world.x, world.y, local.x, local.y, inside);
    return inside;
}

float KSSlider::getValue() const {
    return divide(thumb->getPosition().x + trackLength / 2, trackLength);
}

void KSSlider::setValue(float value) {
    moveThumb((value - 0.5f) * trackLength);
}

void KSSlider::moveThumb(float x) {
    thumb->setPositionX(std::clamp(x, -trackLength / 2, trackLength / 2));
}

} // namespace ombrel
