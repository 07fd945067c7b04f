// The one kind of PNG file that atlas pages are written in, decoded without the general decoder's detours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/image.h"

namespace ombrel {

/// The bytes that `decodePlainPng` needs for a picture of that size: four for each pixel and one for each row.
std::size_t getPlainPngSpace(PixelSize size);

/// Decodes a PNG file of 8-bit RGBA that is not interlaced into `space`, which holds `getPlainPngSpace(size)` bytes,
/// and says whether it could. On success the first 4 × width × height bytes are the picture, rows from the top down,
/// colours not multiplied by their alpha. Any other kind of file is declined: a damaged one, one of another size, and
/// one whose colours a general decoder would correct for a gamma or a colour profile. `space` then holds nothing of
/// use, and the general decoder is left to judge the file.
bool decodePlainPng(std::string_view file, PixelSize size, std::span<std::uint8_t> space);

} // namespace ombrel
