// Base64 and deflate, in which files carry other files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrel {

/// RFC 4648, padded, without line breaks.
std::string encodeBase64(std::string_view bytes);
/// Absent only when the length is no multiple of four. Padding and foreign characters count as zero bits.
std::optional<std::string> decodeBase64(std::string_view text);

/// Unpacks gzip or zlib data. Absent when it is neither, is damaged, or is absurdly large.
std::optional<std::string> decompress(std::string_view bytes);

} // namespace ombrel
