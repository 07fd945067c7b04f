// Base64 and deflate.
#include "engine/io/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/c_handle.h"

namespace ombrel {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Built at compile time as the inverse of kAlphabet. Bytes outside the alphabet, '=' among them,
// keep the value 0, which is what lets decodeBase64 look up any byte without a check.
constexpr auto kSextets = [] {
    std::array<std::uint8_t, 256> sextets{};
    for (std::uint8_t value = 0; const unsigned char letter : kAlphabet)
        sextets[letter] = value++;
    return sextets;
}();

constexpr std::size_t kMaxDecompressedSize = 64 << 20;
constexpr int kAcceptGzipOrZlib = MAX_WBITS + 32;

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        // A group of n bytes fills n + 1 letters, and '=' takes the rest. "M" is 0x4D, so bits is
        // 0x4D0000, the first two sextets are 19 and 16, and the text is "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t start = 0; start < text.size(); start += 4) {
        std::uint32_t bits = 0;
        for (const unsigned char letter : text.substr(start, 4))
            bits = bits << 6 | kSextets[letter];
        for (const int shift : {16, 8, 0})
            bytes += static_cast<char>(bits >> shift);
    }
    // Each '=' was decoded as six zero bits, so it stands for one byte too many: "TQ==" gives 4D
    // 00 00 and loses two. Text that is not empty has yielded at least three bytes, so the size
    // cannot wrap.
    if (!text.empty())
        bytes.resize(bytes.size() - std::ranges::count(text.substr(text.size() - 2), '='));
    return bytes;
}

std::optional<std::string> decompress(std::string_view bytes) {
    z_stream stream{};
    // The limit on the input also keeps its size within uInt for avail_in below.
    if (bytes.size() > kMaxDecompressedSize || inflateInit2(&stream, kAcceptGzipOrZlib) != Z_OK)
        return std::nullopt;
    const CHandle<z_stream, inflateEnd> ending(&stream);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string output;
    std::array<char, 16384> block;
    int status = Z_OK;
    // The limit is checked between blocks, so output passes it by at most one block. Input that is
    // cut short makes inflate answer something other than Z_OK, which ends the loop.
    while (status == Z_OK && output.size() <= kMaxDecompressedSize) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        output.append(block.data(), block.size() - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace ombrel
