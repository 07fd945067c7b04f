// A label that shrinks to fit, and can colour a part of its text.
#pragma once

#include <string>

#include "engine/text/label.h"

namespace ombrel {

/// Gives the label that font, neither bold nor outlined.
void setPlainFont(Label& label, const std::string& fontPath, float fontSize);

class KSLabel : public Label {
public:
    static std::shared_ptr<KSLabel> createWithTTF(const std::string& text, const std::string& fontPath, float fontSize,
                                                  const TextBox& box = {}) {
        return makeWith<KSLabel>(&KSLabel::initWithTTF, text, fontPath, fontSize, box);
    }

    bool initWithTTF(const std::string& text, const std::string& fontPath, float fontSize, const TextBox& box = {}) {
        return init(text, fontPath, fontSize, box);
    }

    /// These two take 2 % off the font size at a time, until the label fits or the font is at its smallest.
    void sizeToWidth(float width) { shrinkTo(&Size::width, width); }
    void sizeToHeight(float height) { shrinkTo(&Size::height, height); }
    /// Gives the first occurrence of `part` one colour and all other letters another.
    void changeColor(const std::string& part, Color3 partColor, Color3 otherColor);

private:
    void shrinkTo(float Size::*side, float limit);
};

} // namespace ombrel
