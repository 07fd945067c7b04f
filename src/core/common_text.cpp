// Splitting and encoding texts, and reading and writing numbers.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/common.h"
#include "engine/base/format.h"
#include "engine/base/utf8.h"
#include "engine/io/encoding.h"

namespace ombrel {
namespace {

// Converts between text forms without keeping any state: hex digits to colours and numbers,
// delimited text to pieces, bytes to URL escapes and Base64, and UTF-8 to wide strings and back.
// The digit table serves both directions of the single-digit conversion, and the surrogate
// constants both directions of the wide-string one.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// UTF-16 spreads a code point beyond the basic plane over two surrogates of ten bits each.
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;

// `half` is the first unit of the range to test: 0xD800 covers up to 0xDBFF, and 0xDC00 up to
// 0xDFFF.
bool isSurrogate(char32_t unit, char32_t half) {
    return unit >= half && unit < half + kSurrogateRange;
}

bool isUnreservedInUrl(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

Color3 Common::getColorFromHex(std::string_view hex) {
    const auto channel = [hex](int position) { return static_cast<std::uint8_t>(getNumberFromHex(hex, position)); };
    // The digits start at 0, without a "#": "FF8000" gives 255, 128, 0. Channels that a short text
    // lacks are 0.
    return {channel(0), channel(2), channel(4)};
}

unsigned Common::getNumberFromHex(std::string_view hex, int position) {
    // substr throws for a position beyond the end, so such positions are answered here.
    if (position < 0 || position >= std::ssize(hex))
        return 0;
    const auto digits = hex.substr(position, 2);
    unsigned number = 0;
    // Leaves `number` at 0 if no hex digit leads, and stops at the first other character: "1G"
    // gives 1.
    std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    return number;
}

std::vector<std::string> Common::splitString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Each character of `delimiters` splits by itself. With none left, the end is capped to
        // the text's size, which also ends the loop. "a,,b" gives "a", "" and "b", but "a," gives
        // only "a".
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Common::urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 character of three bytes becomes three escapes, and a
        // space becomes "%20".
        if (isUnreservedInUrl(c))
            encoded += c;
        else
            encoded += format("%%%02x", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string Common::base64Encode(std::string_view data) {
    return encodeBase64(data);
}

bool Common::base64Decode(std::string_view text, std::string& output) {
    auto bytes = decodeBase64(text);
    // On failure `output` keeps what it held.
    if (bytes)
        output = std::move(*bytes);
    return bytes.has_value();
}

std::string Common::convertWstringToUTF8(std::wstring_view wide) {
    std::u32string codePoints;
    for (const wchar_t character : wide) {
        const auto unit = static_cast<char32_t>(character);
        // Joins a low surrogate to the high one stored just before it: 0xD83D, 0xDE00 becomes
        // 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. An unpaired half is passed on as it is.
        if (isSurrogate(unit, kLowSurrogate) && !codePoints.empty() && isSurrogate(codePoints.back(), kHighSurrogate))
            codePoints.back() =
                kBeyondBasicPlane + (codePoints.back() - kHighSurrogate) * kSurrogateRange + (unit - kLowSurrogate);
        else
            codePoints += unit;
    }
    return encodeUtf8(codePoints);
}

std::wstring Common::convertUTF8ToWstring(std::string_view text) {
    std::wstring wide;
    for (const char32_t codePoint : decodeUtf8(text)) {
        if (codePoint < kBeyondBasicPlane) {
            wide += static_cast<wchar_t>(codePoint);
        } else {
            // The reverse split: 0x1F600 leaves 0xF600 above the basic plane, hence 0xD800 + 0x3D
            // and 0xDC00 + 0x200.
            wide += static_cast<wchar_t>(kHighSurrogate + (codePoint - kBeyondBasicPlane) / kSurrogateRange);
            wide += static_cast<wchar_t>(kLowSurrogate + (codePoint - kBeyondBasicPlane) % kSurrogateRange);
        }
    }
    return wide;
}

std::string Common::transformTo16Decimal(int digit) {
    return digit >= 0 && digit < std::ssize(kHexDigits) ? std::string(1, kHexDigits[digit]) : "";
}

int Common::transformToDecimalFrom16Decimal(std::string_view text) {
    // Anything but a single upper-case hex digit ends up as 16, the table's size: "A" gives 10,
    // "a" gives 16.
    const std::size_t index = text.size() == 1 ? kHexDigits.find(text) : std::string_view::npos;
    return static_cast<int>(std::min(index, kHexDigits.size()));
}

double Common::roundOff(double value, int places) {
    // For 3.14159 and 2 places, 314.159 rounds to 314 and gives 3.14. Negative places round to
    // tens, hundreds and so on.
    const double factor = std::pow(10.0, places);
    return std::round(value * factor) / factor;
}

unsigned Common::getDigit(unsigned number) {
    return static_cast<unsigned>(std::to_string(number).size());
}

} // namespace ombrel
