// A page that explains a permission before it is asked for.
#include "screens/request_scene.h"

#include <utility>

#include "core/layout.h"
#include "core/placeholder.h"
#include "engine/action/actions.h"
#include "platform/banner_bridge.h"
#include "screens/fittings.h"
#include "ui/listeners.h"

namespace ombrel {
namespace {

// Fades in a page with a picture, texts and a blinking prompt, then waits for one tap that hands
// control to the caller's callback. init builds the content and starts the opening, whose last
// step sets isReady; the touch listener clears that flag again when it accepts a tap. The listener
// finds the prompt by its node name, so addPrompt must set that name.
constexpr char kPromptName[] = "touch";
constexpr Color3 kEmphasisColor{0xB5, 0x17, 0x00};
constexpr Color4 kTitleOutline{0xE7, 0xE7, 0xE7, 0xFF};
constexpr float kOpenTime = 0.6f;

/// A text that names the choice which the player is asked to make, with that name in red.
std::shared_ptr<KSLabel> createPlea(std::string_view key, float fontSize, float width) {
    const std::string emphasis = getMessage("request_tracking_emphasis");
    // The string that fills the placeholder is also the one that changeColor is given, so the red
    // part follows the message's wording.
    auto label = createText(fillPlaceholder(getMessage(key), emphasis), fontSize, width);
    label->changeColor(emphasis, kEmphasisColor, colors::kInk);
    return label;
}

} // namespace

bool RequestScene::init(RequestType type, std::function<void()> done) {
    if (!OmbrelScene::init())
        return false;
    confirmQuitOnBack = false;
    requestType = type;
    onDone = std::move(done);
    setCascadeOpacityEnabled(true);
    addTouchListener();
    if (requestType == RequestType::Tracking)
        createMain();
    runAction(act::sequence({act::fadeIn(kOpenTime), act::call([this] { isReady = true; })}));
    return true;
}

void RequestScene::addTouchListener() {
    addListener(touchSwallower([this] {
        // Reading and clearing the flag in one step makes a tap during the opening do nothing, and
        // keeps a second tap from running onDone again.
        if (!std::exchange(isReady, false))
            return;
        if (const auto prompt = getChildByName(kPromptName)) {
            // The prompt's endless blink also drives its opacity and would work against this
            // fade-out.
            prompt->stopAllActions();
            prompt->runAction(act::fadeOut(0.5f));
            addCornerIndicator(*this);
        }
        if (onDone)
            onDone();
    }));
}

void RequestScene::createMain() {
    const Size window = getContentSize();
    const Vec2 center = window.center();
    const float fontSize = window.width / 25;
    const float leading = fontSize / 3;

    const float pictureWidth = forDevice(0.7f, 0.5f) * window.width;
    scaleToWidth(*addCentered(*this, createPicture("tracking_pop_0.png")), pictureWidth);

    const auto upper = createText(getMessage("request_tracking_message_0"), fontSize, 0.8f * window.width);
    upper->setLineSpacing(leading);
    // The picture is treated as a square: with a width of 280 and a text 40 high, the text's
    // centre is 160 above the middle and its lower edge 140, right at the picture's top.
    addAt(*this, upper, center + Vec2{0, (pictureWidth + upper->getContentSize().height) / 2});

    const auto title = createPlea("request_tracking_title", 1.15f * fontSize, 0);
    title->setBold(true);
    title->enableOutline(kTitleOutline, 1);
    title->sizeToWidth(0.95f * window.width);
    // The height is read after sizeToWidth, so the title must be sized before it is placed.
    addAt(*this, title,
          {center.x, upper->getBoundingBox().maxY() + 1.15f * title->getContentSize().height / 2 + leading});

    const auto lower = createPlea("request_tracking_message_1", fontSize, 0.9f * window.width);
    lower->setLineSpacing(leading);
    addAt(*this, lower, center - Vec2{0, (pictureWidth + lower->getContentSize().height) / 2});

    addPrompt(0.9f * fontSize);
}

void RequestScene::addPrompt(float fontSize) {
    const auto prompt = KSLabel::createWithTTF("TOUCH", fonts::kText, fontSize);
    prompt->setName(kPromptName);
    prompt->setTextColor(colors::kInk);
    // The centre is one text height above the banner, which leaves half a height free between
    // them.
    addAt(*this, prompt,
          {getContentSize().width / 2, BannerBridge::getBannerHeight() + prompt->getContentSize().height});
    prompt->runAction(
        act::forever(act::sequence({act::fadeOut(0.3f), act::delay(0.5f), act::fadeIn(0.3f), act::delay(0.5f)})));
}

} // namespace ombrel
