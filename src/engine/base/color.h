// Colours as bytes and as fractions.
#pragma once

#include <cstdint>

namespace ombrel {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color3 rgb() const { return {r, g, b}; }
    bool operator==(const Color4&) const = default;
};

/// Channels from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const ColorF&) const = default;
};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

namespace colors {
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr Color3 kOrange{255, 127, 0};
inline constexpr Color4 kClear{0, 0, 0, 0};
} // namespace colors

} // namespace ombrel
