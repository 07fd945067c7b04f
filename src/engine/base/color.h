// Colours as bytes and as fractions.
#pragma once

#include <cstdint>

#include "engine/base/numeric.h"

namespace ombrel {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color3&) const = default;
};

// Starts out as transparent black, whereas a `Color3` starts out white.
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

// Opaque unless told otherwise.
constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

/// Channels outside their range are held within it.
constexpr Color4 toBytes(ColorF color) {
    // `saturate` cuts off the fraction, so the added half rounds to the nearest: 0.5 becomes 127.5
    // + 0.5 = 128. A channel that is not a number becomes 0.
    const auto toByte = [](float channel) { return saturate<std::uint8_t>(channel * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// Channel by channel, 255 standing for 1.
constexpr Color4 modulate(Color4 color, Color4 tint) {
    // Adding 127 before the division rounds to the nearest: 100 and 50 give 5127 / 255 = 20, where
    // 5000 / 255 would be cut to 19. A tint of 255 leaves the channel as it was, and one of 0
    // clears it. The products need `int`, as they reach 65025.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

namespace colors {
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr Color4 kClear{0, 0, 0, 0};
} // namespace colors

} // namespace ombrel
