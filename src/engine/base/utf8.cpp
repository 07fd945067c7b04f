// Conversions between UTF-8 and code points.
#include "engine/base/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace ombrel {
namespace {

// Decodes by taking one checked character at a time off the front of the text, and encodes by
// finding the shortest sequence that holds each code point. Both directions index the same two
// tables by sequence length and share one test of what a character is, so decoding accepts
// whatever encoding writes.
constexpr std::size_t kLongestSequence = 4;
/// By length: the first code point that needs so many bytes, and the marks of the leading byte.
constexpr std::array<char32_t, kLongestSequence + 1> kSmallest{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, kLongestSequence + 1> kLeadMarks{0, 0, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

/// Takes the first character off the text, if it is well-formed.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto marks = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = marks == 0 ? 1 : marks;
    // A single leading one marks a continuation byte, which cannot begin a character.
    if (marks == 1 || length > kLongestSequence || length > text.size())
        return std::nullopt;

    // The bytes 0xC3 0xA9 give 3 here, then 3 << 6 | 0x29 = 0xE9.
    char32_t codePoint = lead ^ kLeadMarks[length];
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 would give 0, which is below 0x80.
    if (codePoint < kSmallest[length] || !isCharacter(codePoint))
        return std::nullopt;
    // The text is shortened only on success, so that after a failure decodeUtf8() drops one byte
    // and tries again at the next.
    text.remove_prefix(length);
    return codePoint;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        if (!character)
            text.remove_prefix(1);
        codePoints += character.value_or(kReplacementCharacter);
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) {
        if (!isCharacter(codePoint))
            codePoint = kReplacementCharacter;
        std::size_t length = kLongestSequence;
        // Stops at length 1 at the latest, where the smallest code point is 0.
        while (codePoint < kSmallest[length])
            --length;
        text += static_cast<char>(kLeadMarks[length] | codePoint >> 6 * (length - 1));
        while (--length > 0)
            text += static_cast<char>(0x80 | (codePoint >> 6 * (length - 1) & 0x3F));
    }
    return text;
}

} // namespace ombrel
