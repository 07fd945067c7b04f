// Tells how long a sound is from its headers. The mixer can only do so with a device open.
#include "engine/audio/sound_length.h"

#include <algorithm>
#include <array>

namespace ombrel {
namespace {

/// Zero beyond the end.
std::size_t byteAt(std::string_view bytes, std::size_t offset) {
    // The cast to unsigned keeps a byte such as 0xFF at 255; a signed `char` would widen to a huge
    // number.
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

// Bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::size_t littleEndianAt(std::string_view bytes, std::size_t offset) {
    std::size_t number = 0;
    for (std::size_t i = 0; i < 4; ++i)
        number |= byteAt(bytes, offset + i) << 8 * i;
    return number;
}

// Holds the count to what is left, since `remove_prefix` past the end is undefined. A failed
// `find`, whose result is the largest number, thus empties the view.
void skip(std::string_view& bytes, std::size_t count) {
    bytes.remove_prefix(std::min(count, bytes.size()));
}

// Divides the size of the data chunk by the byte rate from the format chunk: 176400 bytes at 88200
// a second last 2 seconds. A data chunk met before a usable rate is passed over.
double measureWave(std::string_view bytes) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kByteRateOffset = kChunkHeader + 8;

    std::size_t byteRate = 0;
    for (skip(bytes, kFileHeader); bytes.size() >= kChunkHeader;) {
        // A chunk that claims more than the file holds counts only the bytes present, which also
        // keeps the sum in the skip below from overflowing.
        const std::size_t size = std::min(littleEndianAt(bytes, 4), bytes.size() - kChunkHeader);
        if (bytes.starts_with("fmt "))
            byteRate = littleEndianAt(bytes, kByteRateOffset);
        else if (bytes.starts_with("data") && byteRate > 0)
            return static_cast<double>(size) / static_cast<double>(byteRate);
        // Chunks start at even offsets, so an odd size is followed by one byte of padding.
        skip(bytes, kChunkHeader + size + size % 2);
    }
    return 0;
}

struct Mp3Frame {
    std::size_t size = 0;
    double seconds = 0;
};

/// The layer III frame that the bytes start with, if it is whole.
std::optional<Mp3Frame> readFrame(std::string_view bytes) {
    constexpr std::array<int, 16> kKilobits1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> kKilobits2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<int, 4> kSampleRates{44100, 48000, 32000, 0};
    // By the version field: MPEG 2.5, reserved, MPEG 2, MPEG 1.
    constexpr std::array<int, 4> kRateDivisors{4, 0, 2, 1};

    const int divisor = kRateDivisors[byteAt(bytes, 1) >> 3 & 3];
    // The mask takes the last three sync bits and the two layer bits, which must be 01 for layer
    // III. It leaves out the version bits, whose reserved value has the divisor 0.
    if (byteAt(bytes, 0) != 0xFF || (byteAt(bytes, 1) & 0xE6) != 0xE2 || divisor == 0)
        return std::nullopt;
    // The first and last entries of the tables are 0, so a frame without a listed bit rate is
    // refused below.
    const int bitRate = (divisor == 1 ? kKilobits1 : kKilobits2)[byteAt(bytes, 2) >> 4] * 1000;
    const int sampleRate = kSampleRates[byteAt(bytes, 2) >> 2 & 3] / divisor;
    if (bitRate == 0 || sampleRate == 0)
        return std::nullopt;

    const int samples = divisor == 1 ? 1152 : 576;
    const std::size_t padding = byteAt(bytes, 2) >> 1 & 1;
    // At 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 is cut to 417 bytes, or 418 with padding.
    // The result is never 0 for the rates in the tables, so the loop in `measureMp3` moves on with
    // each frame.
    const std::size_t size = static_cast<std::size_t>(samples / 8 * bitRate / sampleRate) + padding;
    if (size > bytes.size())
        return std::nullopt;
    return Mp3Frame{size, static_cast<double>(samples) / sampleRate};
}

double measureMp3(std::string_view bytes) {
    if (bytes.starts_with("ID3")) {
        constexpr std::size_t kTagHeader = 10;
        std::size_t size = 0;
        // Each byte of the tag's size carries seven bits: 0, 0, 2, 1 make 2 * 128 + 1 = 257.
        for (std::size_t offset = 6; offset < kTagHeader; ++offset)
            size = size << 7 | byteAt(bytes, offset);
        skip(bytes, kTagHeader + size);
        // Passes over any filling between the tag and the first frame, which starts with 0xFF.
        skip(bytes, bytes.find('\xFF'));
    }
    double seconds = 0;
    // Adding up frame by frame also suits files whose bit rate varies. The sum ends at the first
    // bytes that are no whole frame, such as a tag at the end.
    while (const auto frame = readFrame(bytes)) {
        seconds += frame->seconds;
        skip(bytes, frame->size);
    }
    return seconds;
}

} // namespace

std::optional<double> measureSound(std::string_view bytes) {
    const double seconds = bytes.starts_with("RIFF") ? measureWave(bytes) : measureMp3(bytes);
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

} // namespace ombrel
