// A flat, coloured button with a title that shrinks to fit.
#pragma once

#include <string>

#include "ui/menu_item_scale.h"

namespace ombrel {

class Sprite;

struct TextButtonStyle {
    /// Hangs a dark strip under the button.
    bool isShadow = false;
    /// The font size as a fraction of the height; 0 for the standard size.
    float fontScale = 0;
    /// Empty for the standard font of the player's language.
    std::string fontPath;
};

class TextMenuItem : public MenuItemScale {
public:
    static std::shared_ptr<TextMenuItem> create(const std::string& title, Size size, Color3 color, Callback onTap,
                                                const TextButtonStyle& style = {}) {
        return make<TextMenuItem>(title, size, color, std::move(onTap), style);
    }

    bool init(const std::string& title, Size size, Color3 buttonColor, Callback onTap, const TextButtonStyle& style);

    void setButtonColor(Color3 buttonColor);
    bool getIsShadow() const { return isShadow; }
    void setIsShadow(bool shadow) { isShadow = shadow; }

    /// The tag of the title among the children of the button's picture.
    static constexpr int kTitleTag = 1;

private:
    static std::shared_ptr<Sprite> createBack(const std::string& title, Size size, Color3 buttonColor,
                                              const TextButtonStyle& style);

    std::shared_ptr<Sprite> backSprite;
    bool isShadow = false;
};

} // namespace ombrel
