// Conversions between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace ombrel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each byte that is no part of a well-formed character gives the replacement character.
std::u32string decodeUtf8(std::string_view text);
/// Surrogates and numbers beyond Unicode give the replacement character.
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace ombrel
