// A number between a minus and a plus button, which repeat while they are held.
#include "ui/spinner.h"

#include <algorithm>
#include <utility>

#include "core/layout.h"
#include "core/theme.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "ui/menu_item_scale.h"

namespace ombrel {
namespace {

// Steps a number by taps and by a held press. A tap reaches calculateCount through the button's
// callback, while a touch also starts a timer whose ticks go from update to onTouchPressed and,
// after a while, to calculateCount as well. Each step passes through setCount, which keeps the
// limits and writes the label.
constexpr Color3 kButtonColor{240, 240, 240};
/// How many times a text's font size goes into the height that it stands in.
constexpr float kTextRoom = 1.8f;

/// The repeat timer ticks at the first frame after this much time, and each tick counts the time that really passed.
constexpr float kTickTime = 0.1f;
// A press of 0.8 seconds is already a long one, though it has not begun to repeat.
constexpr float kShortPressTime = 0.6f;
constexpr float kTimeBeforeRepeat = 1.0f;

std::shared_ptr<Label> createText(const std::string& text, float height) {
    auto label = Label::create(text, fonts::kInterface, height / kTextRoom);
    label->setTextColor(colors::kGold);
    return label;
}

} // namespace

Spinner::~Spinner() {
    OMBREL_LOG("個数選択UIが解放されました。");
}

bool Spinner::init(Size size, Callback onChange) {
    changeCallback = std::move(onChange);
    const float third = size.width / 3;
    if (!Menu::init({createButton(SpinnerType::Minus, third), createButton(SpinnerType::Plus, third)}))
        return false;
    // Buttons and gap take a third each: a width of 300 leaves 100 between the buttons for the
    // number.
    alignItemsHorizontally(third);
    countLabel = createText(std::to_string(count), size.height);
    addChild(countLabel);
    return true;
}

MenuItemPtr Spinner::createButton(SpinnerType direction, float width) {
    const bool plus = direction == SpinnerType::Plus;
    auto face = Sprite::createWithSpriteFrameName(plus ? "right.png" : "left.png");
    if (!face)
        face = Sprite::createRectangle({width, width});
    face->setColor(kButtonColor);
    face->setCascadeOpacityEnabled(true);

    const Size size = face->getContentSize();
    const auto sign = createText(plus ? "＋" : "−", std::min(size.width, size.height));
    sign->setPosition(size.center());
    face->addChild(sign);

    auto button = MenuItemScale::create(face, face, [this, direction](MenuItem&) { calculateCount(direction); });
    // onTouchPressed reads the direction of a held button back from this tag.
    button->setTag(static_cast<int>(direction));
    scaleToWidth(*button, width);
    return button;
}

// The count.

void Spinner::setCount(int value, bool notify) {
    // The upper limit is applied last, so it wins if the limits ever cross.
    count = std::min(std::max(value, minCount), maxCount);
    const bool atMax = count == maxCount;
    // Where both limits are the same number, the count is treated as being at the maximum.
    const bool atLimit = atMax || count == minCount;
    const std::string& limitText = atMax ? maxText : minText;
    countLabel->setString(atLimit && !limitText.empty() ? limitText : std::to_string(count));
    // Looks at where the count stands, not at whether it moved: another plus at 99 calls this
    // again, while the change callback stays silent.
    if (atLimit && notify && limitCallback)
        limitCallback(atMax, count);
}

void Spinner::calculateCount(SpinnerType direction) {
    const int before = count;
    const double sign = direction == SpinnerType::Plus ? 1 : -1;
    // The double sign makes the sum a double, so a large unit cannot overflow before saturate
    // brings it into int's range.
    setCount(saturate<int>(count + sign * unit), true);
    if (count != before && changeCallback)
        changeCallback(*this);
}

void Spinner::setMaxCount(int limit) {
    maxCount = limit;
    if (count > limit)
        setCount(limit);
}

void Spinner::setMinCount(int limit) {
    minCount = limit;
    if (count < limit)
        setCount(limit);
}

// Holding a button.

bool Spinner::onTouchBegan(const Touch& touch) {
    if (!Menu::onTouchBegan(touch))
        return false;
    startPressed();
    return true;
}

void Spinner::onTouchMoved(const Touch& touch) {
    Menu::onTouchMoved(touch);
    // Sliding off a button ends the press at the next tick; sliding back on starts a new one,
    // timed from zero.
    if (getSelectedItem())
        startPressed();
}

void Spinner::onTouchEnded(const Touch& touch) {
    Menu::onTouchEnded(touch);
    stopPressed();
}

void Spinner::onTouchCancelled() {
    Menu::onTouchCancelled();
    stopPressed();
}

bool Spinner::isPressed() const {
    return pressedTime > kShortPressTime;
}

void Spinner::startPressed() {
    if (timerRunning)
        return;
    timerRunning = true;
    sinceTick = 0;
    setUpdating(true);
}

void Spinner::update(float seconds) {
    if (!timerRunning)
        return;
    sinceTick += seconds;
    // The time is reset before the call and handed over whole, so a slow frame of 0.25 seconds
    // makes one tick, not two.
    if (sinceTick >= kTickTime)
        onTouchPressed(std::exchange(sinceTick, 0.0f));
}

void Spinner::onTouchPressed(float seconds) {
    pressedTime += seconds;
    const auto button = getSelectedItem();
    if (!button) {
        OMBREL_LOG("個数選択UIの長押しが指の外れで終わりました。");
        stopPressed();
    } else if (pressedTime > kTimeBeforeRepeat) {
        calculateCount(static_cast<SpinnerType>(button->getTag()));
    }
}

void Spinner::stopPressed() {
    // Must precede the reset of pressedTime, which isPressed reads; the callback can thus still
    // see that the press was long.
    if (isPressed() && changeCallback)
        changeCallback(*this);
    pressedTime = 0;
    timerRunning = false;
    setUpdating(false);
}

} // namespace ombrel
