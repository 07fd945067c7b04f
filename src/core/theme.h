// The fonts and colours that give the game its look.
#pragma once

#include "engine/base/color.h"

namespace ombrel {

namespace fonts {
/// Titles, captions and dials.
inline constexpr char kDisplay[] = "fonts/CooperBlackRegular.ttf";
/// Running text, and Japanese titles.
inline constexpr char kText[] = "fonts/TsukushiAMaruGothic.ttc";
/// Dialogs and widgets.
inline constexpr char kInterface[] = "fonts/HiraginoMaruProN.ttc";
/// Every language that the others cannot draw.
inline constexpr char kCjk[] = "fonts/NotoSansCJKkr-DemiLight.otf";
} // namespace fonts

namespace colors {
inline constexpr Color3 kCream{0xFF, 0xF6, 0xDC};
inline constexpr Color3 kGold{0xB8, 0x9C, 0x51};
inline constexpr Color3 kInk{0x38, 0x38, 0x38};
inline constexpr Color3 kSlate{0x59, 0x57, 0x57};
inline constexpr Color3 kSnow{0xFA, 0xFA, 0xFA};
} // namespace colors

/// The opacity of the black that dims the play scene behind a close-up.
inline constexpr std::uint8_t kDefaultOpacity = 50;

} // namespace ombrel
