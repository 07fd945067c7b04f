// A horizontal bar that shows a percentage, with optional labels and divider lines.
#include "ui/gauge_sprite.h"

#include <cmath>

#include "core/theme.h"
#include "engine/action/actions.h"
#include "engine/text/label.h"
#include "ui/rounded_box_sprite.h"

namespace ombrel {
namespace {

// Stacks a back and a fill inside a transparent sprite and shows the percentage by scaling the
// fill horizontally about its anchor. init takes the size from the back, adds the back and then
// the fill, and sets the fill's anchor and a percentage of 0. Labels and divider lines are further
// children, placed by the sprite's size.
constexpr Color3 kFillColor{0x5A, 0xD5, 0x42};
constexpr Color3 kDividerColor{100, 100, 100};
/// Of the font size.
constexpr float kOutlineWidth = 0.07f;

/// A rounded box has no size of its own, and a gauge needs one to find its ends.
NodePtr createSizedBox(Size size, Color3 color, float radius, int segments) {
    const auto box = RoundedBoxSprite::create(size, color, radius, segments);
    box->setPosition(size.center());
    auto holder = Node::create();
    holder->setContentSize(size);
    // The back is positioned by its middle, so the holder needs a centred anchor. For a fill,
    // setMidPoint replaces it.
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->addChild(box);
    return holder;
}

} // namespace

std::shared_ptr<GaugeSprite> GaugeSprite::create(Size size) {
    return create(Sprite::createRectangle(size, kFillColor), Sprite::createRectangle(size, colors::kGray));
}

std::shared_ptr<GaugeSprite> GaugeSprite::create(Size size, float radius, int segments, float margin) {
    // The margin comes off both sides: 100 x 20 with a margin of 2 leaves a fill of 96 x 16, which
    // setMidPoint centres.
    const Size inner{size.width - 2 * margin, size.height - 2 * margin};
    return create(createSizedBox(inner, kFillColor, radius, segments),
                  createSizedBox(size, colors::kGray, radius, segments));
}

bool GaugeSprite::init(const NodePtr& fill, const NodePtr& back) {
    if (!fill || !back)
        return false;
    // Must come first: the back, the fill and the labels are all placed by this size.
    setTextureRect({{}, back->getContentSize()});
    setOpacity(0);
    createGaugeBack(back);
    createGauge(fill);
    return true;
}

void GaugeSprite::createGaugeBack(const NodePtr& back) {
    back->setPosition(getContentSize().center());
    addChild(back);
}

void GaugeSprite::createGauge(const NodePtr& fill) {
    gauge = fill;
    addChild(gauge);
    setMidPoint({0, 0.5f});
    setPercentage(0);
}

void GaugeSprite::setMidPoint(Vec2 point) {
    // Anchor and position move together, so the unscaled fill stays centred whichever point is
    // fixed. A fill of 96 in a gauge of 100 with point (0, 0.5) goes to x = 50 - 48 = 2 and grows
    // rightwards; with (1, 0.5) it goes to 98 and grows leftwards.
    gauge->setAnchorPoint(point);
    gauge->setPosition(getContentSize().center() + gauge->getContentSize().at(point - Vec2{0.5f, 0.5f}));
}

void GaugeSprite::setPercentage(float percent, bool animated, float seconds, float delay,
                                std::function<void(bool)> done) {
    if (!animated)
        return gauge->setScale(percent / 100, 1);
    runAction(act::sequence({
        act::delay(delay),
        act::on(gauge, act::scaleTo(seconds, percent / 100, 1)),
        act::call([done = std::move(done)] {
            // The default is an empty function, and calling that would throw.
            if (done)
                done(true);
        }),
    }));
}

void GaugeSprite::addMeter(int count) {
    const Size size = getContentSize();
    // A count of 4 on a width of 100 puts lines at 25, 50 and 75; 0 or 1 adds none. The casts keep
    // the division from being cut to 0.
    for (int index = 1; index < count; ++index) {
        const auto line = Sprite::createRectangle({1, size.height}, kDividerColor);
        line->setPosition(size.at(static_cast<float>(index) / static_cast<float>(count), 0.5f));
        addChild(line);
    }
}

// Labels.

std::shared_ptr<Label> GaugeSprite::addLabel(const std::string& text, float fontSize, bool outline, Color3 textColor) {
    auto label = Label::create(text, fonts::kCjk, fontSize, {.horizontal = HAlign::Center, .vertical = VAlign::Center});
    label->setPosition(getContentSize().center());
    label->setTextColor(textColor);
    // The width is cut to whole units: a font size of 20 gives 1.4 and so 1, while 14 gives 0.98
    // and so 0.
    if (outline)
        label->enableOutline(withAlpha(colors::kSlate), std::trunc(kOutlineWidth * fontSize));
    addChild(label);
    return label;
}

Vec2 GaugeSprite::findLabelPos(const Label* label, LabelPos where) const {
    // Uses the label's size at this moment, so a label set to Left or Right has to be placed again
    // after its text changes width. On a gauge 100 wide, a label of 30 x 12 gets (15, 12) for Left
    // and (85, 0) for Right.
    const Size size = label ? label->getContentSize() : Size();
    switch (where) {
    case LabelPos::Left:
        return size.at(0.5f, 1);
    case LabelPos::Right:
        return {getContentSize().width - size.width / 2, 0};
    case LabelPos::Center:
        break;
    }
    return getContentSize().center();
}

void GaugeSprite::createDisplayLabel(const std::string& text, float fontSize) {
    displayLabel = addLabel(text, fontSize, true, colors::kSnow);
}

void GaugeSprite::setDisplayString(const std::string& text) {
    if (displayLabel)
        displayLabel->setString(text);
}

void GaugeSprite::setDisplayLabelPos(Vec2 point) {
    if (displayLabel)
        displayLabel->setPosition(point);
}

void GaugeSprite::createTitleLabel(const std::string& text, float fontSize, bool outline, Color3 textColor) {
    titleLabel = addLabel(text, fontSize, outline, textColor);
}

void GaugeSprite::setTitleString(const std::string& text) {
    if (titleLabel)
        titleLabel->setString(text);
}

void GaugeSprite::setTitleLabelPos(Vec2 point) {
    if (titleLabel)
        titleLabel->setPosition(point);
}

} // namespace ombrel
