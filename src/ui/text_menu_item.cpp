// A flat, coloured button with a title that shrinks to fit.
#include "ui/text_menu_item.h"

#include "core/common.h"
#include "core/theme.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace ombrel {
namespace {

/// Of the button's height.
constexpr float kStandardFontScale = 0.6f;
// Also a fraction of the button's height.
constexpr float kShadowHeight = 0.04f;
constexpr Color3 kShadowColor{0x44, 0x44, 0x44};

} // namespace

bool TextMenuItem::init(const std::string& title, Size size, Color3 buttonColor, Callback onTap,
                        const TextButtonStyle& style) {
    setIsShadow(style.isShadow);
    backSprite = createBack(title, size, buttonColor, style);
    // One sprite serves both states, so setButtonColor recolours the normal and the pressed look
    // together.
    return initWithImage(backSprite, backSprite, std::move(onTap));
}

void TextMenuItem::setButtonColor(Color3 buttonColor) {
    backSprite->setColor(buttonColor);
}

SpritePtr TextMenuItem::createBack(const std::string& title, Size size, Color3 buttonColor,
                                   const TextButtonStyle& style) {
    auto back = Sprite::createRectangle(size, buttonColor);
    back->setCascadeOpacityEnabled(true);
    if (style.isShadow) {
        const auto strip = Sprite::createRectangle({size.width, kShadowHeight * size.height}, kShadowColor);
        // The centre lies half a strip below the lower edge, so the strip hangs from it: at a
        // height of 100 it is 4 high and reaches from 0 down to -4.
        strip->setPosition(size.at(0.5f, -kShadowHeight / 2));
        back->addChild(strip);
    }

    const std::string font = style.fontPath.empty() ? Common::getUsableFontPath(fonts::kInterface) : style.fontPath;
    // A height of 50 with no scale given makes a font size of 0.6 * 50 = 30.
    const float fontScale = style.fontScale != 0 ? style.fontScale : kStandardFontScale;
    const auto label = Label::create(title, font, fontScale * size.height, {.horizontal = HAlign::Center});
    label->setPosition(size.center());
    label->setTag(kTitleTag);
    back->addChild(label);
    // Comes once the title and font size are set, since these decide how wide the label is against
    // the button.
    Common::sizeFit(*label, size.width);
    return back;
}

} // namespace ombrel
