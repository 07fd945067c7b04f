// A label that shrinks to fit, and can colour a part of its text.
#include "ui/ks_label.h"

#include "engine/base/log.h"
#include "engine/base/utf8.h"

namespace ombrel {
namespace {

constexpr float kShrinkFactor = 0.98f;
constexpr float kSmallestFontSize = 1;

} // namespace

void setPlainFont(Label& label, const std::string& fontPath, float fontSize) {
    if (fontPath != label.getFontPath())
        label.setFont(fontPath);
    label.setFontSize(fontSize);
    label.setBold(false);
    label.enableOutline(colors::kClear, 0);
}

void KSLabel::shrinkTo(float Size::*side, float limit) {
    while (getContentSize().*side > limit && getFontSize() * kShrinkFactor >= kSmallestFontSize) {
        OMBREL_LOG("調整");
        OMBREL_LOG("%f<%f", limit, getContentSize().*side);
        setPlainFont(*this, getFontPath(), getFontSize() * kShrinkFactor);
    }
}

void KSLabel::changeColor(const std::string& part, Color3 partColor, Color3 otherColor) {
    const std::u32string letters = decodeUtf8(getString());
    const std::u32string wanted = decodeUtf8(part);
    const std::size_t start = letters.find(wanted);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const bool inPart = index >= start && index - start < wanted.size();
        setLetterColor(static_cast<int>(index), inPart ? partColor : otherColor);
    }
}

} // namespace ombrel
