// An on/off switch whose thumb slides along a track.
#include "ui/custom_switch.h"

#include "core/layout.h"
#include "core/theme.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace ombrel {
namespace {

// Builds a menu of one item whose picture is the track, with two labels and the thumb as the
// item's children. A tap runs onTapThis, which flips the state through setOn, starts
// switchAnimation and then calls back. The two Side records hold the look of each state: setters
// write to them, and the animation reads them. init must have run before a setter that touches the
// track, the thumb or a label.
constexpr int kSwitchTag = 0x53574954;
/// Of the switch's height.
constexpr float kDefaultThumbSize = 0.8f;

// The caps are centred on the rectangle's ends and stick out by half their width, so the rectangle
// is narrowed by one cap: with round caps, 100 x 40 becomes 60 plus 20 at each end. Both passes
// narrow from the given size, so the second does not narrow further. If the picture does not load,
// the plain rectangle keeps its full size.
SpritePtr createPill(Size size) {
    auto pill = Sprite::createRectangle(size);
    // A tint or fade of the track must reach its caps too.
    pill->setCascadeColorEnabled(true);
    pill->setCascadeOpacityEnabled(true);
    for (const float end : {0.0f, 1.0f}) {
        if (const auto cap = Sprite::createWithFile("thumb.png")) {
            scaleToHeight(*cap, size.height);
            pill->setTextureRect({{}, {size.width - cap->getBoundingBox().size.width, size.height}});
            cap->setPosition(pill->getContentSize().at(end, 0.5f));
            pill->addChild(cap);
        }
    }
    return pill;
}

} // namespace

CustomSwitch::~CustomSwitch() {
    OMBREL_LOG("カスタムスイッチが解放されました。");
}

bool CustomSwitch::init(Size size, Size thumbSize, Callback onTap) {
    switchSize = size;
    callback = std::move(onTap);
    if (thumbSize == Size())
        thumbSize = Size{size.height, size.height} * kDefaultThumbSize;
    return Menu::init({initialSwitchMenuItem(thumbSize)});
}

SpritePtr CustomSwitch::createCornerSp(Size size) {
    SpritePtr picture;
    // Exact ratios choose the picture: 40 x 40 takes the first, 80 x 40 the second. Other sizes,
    // or a picture that fails to load, end as a pill.
    if (size.width == size.height)
        picture = Sprite::createWithSpriteFrameName("circle_wood.png");
    else if (size.width == 2 * size.height)
        picture = Sprite::createWithFile("switchBack.png");
    return picture ? picture : createPill(size);
}

MenuItemPtr CustomSwitch::initialSwitchMenuItem(Size thumbSize) {
    track = createCornerSp(switchSize);
    auto item = MenuItemSprite::create(track, track, [this](MenuItem&) { onTapThis(); });
    item->setName("switch");
    scaleToHeight(*item, switchSize.height);

    // The labels and the thumb are placed in the picture's own units, with the switch's measures as they stand: they
    // fit the switch exactly only where the picture is as high as the switch, as a pill always is.
    onSide.label = addLabel(*item, -switchSize.width / 4);
    onSide.label->setOpacity(0);
    offSide.label = addLabel(*item, switchSize.width / 4);

    thumb = createCornerSp(thumbSize);
    // The thumb inherits the item's scale, so that is divided out here: at an item scale of 0.5, a
    // height of 32 becomes 64.
    scaleToHeight(*thumb, divide(thumbSize.height, item->getScale()));
    const float itemHeight = item->getBoundingBox().size.height;
    const float thumbHeight = thumb->getBoundingBox().size.height;
    // For an unscaled 80 x 40 switch with a 32 x 32 thumb this is 40 - 4 - 16 = 20: the thumb
    // rests at 60 or 20, with the same gap of 4 beside it as above it.
    const float travel = switchSize.width / 2 - (itemHeight - thumbHeight) / 2 - thumbSize.width / 2;
    const Vec2 center = item->getContentSize().center();
    onSide.thumbPosition = center + Vec2{travel, 0};
    offSide.thumbPosition = center - Vec2{travel, 0};
    thumb->setPosition(offSide.thumbPosition);
    item->addChild(thumb);
    return item;
}

std::shared_ptr<Label> CustomSwitch::addLabel(Node& item, float offset) const {
    auto label = Label::create("", fonts::kInterface, switchSize.height / 3);
    label->setTextColor(colors::kInk);
    label->setPosition(item.getContentSize().width / 2 + offset, switchSize.height / 2);
    item.addChild(label);
    return label;
}

void CustomSwitch::onTapThis() {
    // The state changes first, so isOn already gives the new value inside the callback.
    setOn(!on, true);
    if (callback)
        callback(*this);
}

void CustomSwitch::setOn(bool value, bool animated) {
    if (on == value)
        return;
    on = value;
    switchAnimation(animated);
}

void CustomSwitch::switchAnimation(bool animated) {
    const float seconds = animated ? animationDuration : 0;
    const Side& side = getSide(on);
    const Vec2 goal = side.thumbPosition;
    OMBREL_LOG("目的地{%f,%f}", goal.x, goal.y);
    const auto logArrival = act::call([goal] { OMBREL_LOG("アニメーション終了{%f,%f}", goal.x, goal.y); });
    const auto slide = act::spawn({
        act::on(track, act::spawn({act::tintTo(seconds, side.trackColor), act::fadeTo(seconds, side.trackOpacity)})),
        act::on(thumb, act::sequence({act::moveTo(seconds, goal), logArrival})),
        act::on(side.label, act::fadeIn(seconds)),
        act::on(getSide(!on).label, act::fadeOut(seconds)),
    });
    // A second tap during the slide replaces it; otherwise two moves would pull at the same thumb.
    stopActionByTag(kSwitchTag);
    runAction(slide, kSwitchTag);
}

void CustomSwitch::setSideColor(Side& side, Color3 tint) {
    side.trackColor = tint;
    // Only the side now showing changes at once; the other side's colour waits in its record for
    // the next switchAnimation.
    if (&side == &getSide(on))
        track->setColor(tint);
}

void CustomSwitch::setSideOpacity(Side& side, std::uint8_t value) {
    side.trackOpacity = value;
    if (&side == &getSide(on))
        track->setOpacity(value);
}

void CustomSwitch::setThumbColor(Color3 tint) {
    thumb->setColor(tint);
}

void CustomSwitch::setOnText(const std::string& text) {
    onSide.label->setString(text);
}

void CustomSwitch::setOffText(const std::string& text) {
    offSide.label->setString(text);
}

void CustomSwitch::setTextColor(Color4 textColor) {
    for (const auto& label : {onSide.label, offSide.label})
        label->setTextColor(textColor);
}

void CustomSwitch::setTextFontSize(float fontSize) {
    for (const auto& label : {onSide.label, offSide.label})
        label->setFontSize(fontSize);
}

} // namespace ombrel
