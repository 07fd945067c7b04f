// The one kind of PNG file that atlas pages are written in, decoded without the general decoder's detours: the
// compressed rows are inflated in one call, straight into the picture's own memory, and unfiltered there in place.
#include "engine/render/plain_png.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include <libdeflate.h>

#include "engine/base/c_handle.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrel {
namespace {

using namespace std::string_view_literals;
using Inflater = CHandle<libdeflate_decompressor, libdeflate_free_decompressor>;

constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::size_t kChunkFrame = 12; // its length, type and check
constexpr std::size_t kHeaderLength = 13;
constexpr std::size_t kBytesPerPixel = 4;
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
/// What a general decoder would act on by changing the colours.
constexpr std::array kColourCorrections{"gAMA"sv, "cHRM"sv, "iCCP"sv, "sBIT"sv};

enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

std::uint32_t readBigEndian(const char* bytes) {
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i)
        number = number << 8U | static_cast<unsigned char>(bytes[i]);
    return number;
}

/// A type is four letters.
bool isType(std::string_view type) {
    return std::ranges::all_of(
        type, [](char letter) { return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'); });
}

/// Upper case in the first letter of its type: a decoder that does not know the chunk must not go on.
bool isCritical(std::string_view type) {
    return (static_cast<unsigned char>(type[0]) & 0x20U) == 0;
}

bool isSoundChunk(std::string_view typeAndData, std::uint32_t check) {
    return libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) == check;
}

bool isPlainHeader(std::string_view data, PixelSize size) {
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(data[offset]); };
    return data.size() == kHeaderLength && readBigEndian(&data[0]) == static_cast<std::uint32_t>(size.width) &&
           readBigEndian(&data[4]) == static_cast<std::uint32_t>(size.height) && byte(8) == kBitDepth &&
           byte(9) == kColourTypeRgba && byte(10) == 0 && byte(11) == 0 && byte(12) == 0;
}

/// The compressed rows, gathered from a file of the plain kind; nothing for any other.
std::string gatherRows(std::string_view file, PixelSize size) {
    if (!file.starts_with(kSignature))
        return {};
    std::string rows;
    rows.reserve(file.size());
    bool headerSeen = false;
    bool rowsEnded = false;
    for (std::size_t at = kSignature.size();;) {
        if (file.size() - at < kChunkFrame)
            return {};
        const std::uint32_t length = readBigEndian(&file[at]);
        if (length > file.size() - at - kChunkFrame)
            return {};
        const std::string_view typeAndData = file.substr(at + 4, 4 + std::size_t{length});
        const std::string_view type = typeAndData.substr(0, 4);
        const std::string_view data = typeAndData.substr(4);
        const std::uint32_t check = readBigEndian(&file[at + 8 + length]);
        at += kChunkFrame + length;

        if (!isType(type) || (isCritical(type) && !isSoundChunk(typeAndData, check)))
            return {};
        if (!headerSeen) {
            if (type != "IHDR" || !isPlainHeader(data, size))
                return {};
            headerSeen = true;
        } else if (type == "IDAT") {
            if (rowsEnded)
                return {};
            rows += data;
        } else {
            rowsEnded = !rows.empty();
            if (type == "IEND")
                return rows;
            if (isCritical(type) || std::ranges::find(kColourCorrections, type) != kColourCorrections.end())
                return {};
        }
    }
}

/// The whole row depends on the pixel before it, so that only the four channels of one pixel go side by side.
void unfilterPaeth(const std::uint8_t* filtered, std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto load = [&](const std::uint8_t* pixel) {
        std::int32_t bytes = 0;
        std::memcpy(&bytes, pixel, sizeof bytes);
        return _mm_cvtsi32_si128(bytes);
    };
    const auto distance = [&](__m128i difference) {
        return _mm_max_epi16(difference, _mm_sub_epi16(zero, difference));
    };
    const auto choose = [](__m128i mask, __m128i chosen, __m128i otherwise) {
        return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, otherwise));
    };
    __m128i left = zero;
    __m128i aboveLeft = zero;
    for (std::size_t i = 0; i < length; i += kBytesPerPixel) {
        const __m128i aboveHere = _mm_unpacklo_epi8(load(above + i), zero);
        const __m128i fromAbove = _mm_sub_epi16(aboveHere, aboveLeft);
        const __m128i fromLeft = _mm_sub_epi16(left, aboveLeft);
        const __m128i towardsLeft = distance(fromAbove);
        const __m128i towardsAbove = distance(fromLeft);
        const __m128i towardsAboveLeft = distance(_mm_add_epi16(fromAbove, fromLeft));
        const __m128i nearest = _mm_min_epi16(towardsAboveLeft, _mm_min_epi16(towardsLeft, towardsAbove));
        __m128i prediction = choose(_mm_cmpeq_epi16(nearest, towardsAbove), aboveHere, aboveLeft);
        prediction = choose(_mm_cmpeq_epi16(nearest, towardsLeft), left, prediction);
        const __m128i pixel = _mm_add_epi8(load(filtered + i), _mm_packus_epi16(prediction, prediction));
        const std::int32_t bytes = _mm_cvtsi128_si32(pixel);
        std::memcpy(row + i, &bytes, sizeof bytes);
        left = _mm_unpacklo_epi8(pixel, zero);
        aboveLeft = aboveHere;
    }
#else
    const auto predictPaeth = [](int left, int above, int aboveLeft) {
        const int towardsLeft = std::abs(above - aboveLeft);
        const int towardsAbove = std::abs(left - aboveLeft);
        const int towardsAboveLeft = std::abs(left + above - 2 * aboveLeft);
        if (towardsLeft <= towardsAbove && towardsLeft <= towardsAboveLeft)
            return left;
        return towardsAbove <= towardsAboveLeft ? above : aboveLeft;
    };
    for (std::size_t i = 0; i < length; ++i) {
        const bool first = i < kBytesPerPixel;
        row[i] = static_cast<std::uint8_t>(filtered[i] + predictPaeth(first ? 0 : row[i - kBytesPerPixel], above[i],
                                                                      first ? 0 : above[i - kBytesPerPixel]));
    }
#endif
}

/// `filtered` may lie a little after `row` in the same memory: each byte is read before the one before it is written.
/// The row above the first is zero, as the format says.
bool unfilterRow(Filter filter, const std::uint8_t* filtered, std::uint8_t* row, const std::uint8_t* above,
                 std::size_t length) {
    const auto leftOf = [&](std::size_t i) { return i < kBytesPerPixel ? 0 : row[i - kBytesPerPixel]; };
    const auto add = [&](std::size_t i, int prediction) {
        row[i] = static_cast<std::uint8_t>(filtered[i] + prediction);
    };
    switch (filter) {
    case Filter::None:
        std::memmove(row, filtered, length);
        return true;
    case Filter::Sub:
        for (std::size_t i = 0; i < length; ++i)
            add(i, leftOf(i));
        return true;
    case Filter::Up:
        for (std::size_t i = 0; i < length; ++i)
            add(i, above ? above[i] : 0);
        return true;
    case Filter::Average:
        for (std::size_t i = 0; i < length; ++i)
            add(i, (leftOf(i) + (above ? above[i] : 0)) / 2);
        return true;
    case Filter::Paeth:
        // With nothing above, the prediction is always the pixel to the left.
        if (above == nullptr)
            return unfilterRow(Filter::Sub, filtered, row, above, length);
        unfilterPaeth(filtered, row, above, length);
        return true;
    }
    return false;
}

} // namespace

std::size_t getPlainPngSpace(PixelSize size) {
    const auto height = static_cast<std::size_t>(std::max(size.height, 0));
    return height * (kBytesPerPixel * static_cast<std::size_t>(std::max(size.width, 0)) + 1);
}

bool decodePlainPng(std::string_view file, PixelSize size, std::span<std::uint8_t> space) {
    const std::size_t expected = getPlainPngSpace(size);
    if (expected == 0 || space.size() < expected)
        return false;
    const std::string rows = gatherRows(file, size);
    const Inflater inflater(libdeflate_alloc_decompressor());
    std::size_t inflated = 0;
    if (rows.empty() || !inflater ||
        libdeflate_zlib_decompress(inflater.get(), rows.data(), rows.size(), space.data(), expected, &inflated) !=
            LIBDEFLATE_SUCCESS ||
        inflated != expected)
        return false;

    // Each row moves up by one byte more than the row before, over its filter's byte and those of the rows above.
    const std::size_t length = kBytesPerPixel * static_cast<std::size_t>(size.width);
    std::uint8_t* const picture = space.data();
    for (std::size_t row = 0; row < static_cast<std::size_t>(size.height); ++row) {
        const std::uint8_t* const filtered = picture + row * (length + 1);
        const auto filter = static_cast<Filter>(filtered[0]);
        const std::uint8_t* const above = row == 0 ? nullptr : picture + (row - 1) * length;
        if (!unfilterRow(filter, filtered + 1, picture + row * length, above, length))
            return false;
    }
    return true;
}

} // namespace ombrel
