// Zip archives made by hand, for what no packer will make: names that no disk can bear, sizes that lie, and many
// mebibytes that would take seconds to pack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

namespace ombrel::hand_packed {

/// The little-endian bytes of a number, as zip archives hold them.
inline std::string encode(std::uint32_t value, int bytes) {
    std::string encoded;
    for (int byte = 0; byte < bytes; ++byte)
        encoded += static_cast<char>(value >> (8 * byte) & 0xFF);
    return encoded;
}

/// What an archive's two headers of one entry both state.
struct Stated {
    /// 0 for a stored entry, 8 for a deflated one.
    std::uint32_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
};

struct Entry {
    std::string name;
    /// Its packed bytes.
    std::string data;
    Stated stated;
};

inline std::string pack(const std::vector<Entry>& entries) {
    std::string local;
    std::string central;
    for (const auto& [name, data, stated] : entries) {
        const std::string fields = encode(stated.method, 2) + encode(0, 2) + encode(0x21, 2) + encode(stated.crc, 4) +
                                   encode(stated.packedSize, 4) + encode(stated.size, 4) +
                                   encode(static_cast<std::uint32_t>(name.size()), 2) + encode(0, 2);
        central += encode(0x02014b50, 4) + encode(20, 2) + encode(20, 2) + encode(0, 2) + fields + encode(0, 2) +
                   encode(0, 2) + encode(0, 2) + encode(0, 4) + encode(static_cast<std::uint32_t>(local.size()), 4) +
                   name;
        local += encode(0x04034b50, 4) + encode(20, 2) + encode(0, 2) + fields + name + data;
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    return local + central + encode(0x06054b50, 4) + encode(0, 4) + encode(count, 2) + encode(count, 2) +
           encode(static_cast<std::uint32_t>(central.size()), 4) + encode(static_cast<std::uint32_t>(local.size()), 4) +
           encode(0, 2);
}

/// One stored file.
inline std::string packStored(const std::string& name, const std::string& bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), size));
    return pack({{name, bytes, {.crc = crc, .packedSize = size, .size = size}}});
}

/// `mebibytes` MiB of zeros, deflated, with their true checksum.
struct Zeros {
    std::string data;
    std::uint32_t crc = 0;
};

inline Zeros deflateZeros(int mebibytes) {
    const std::string zeros(1 << 20, '\0');
    std::string block(zeros.size(), '\0');
    z_stream stream{};
    deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const auto deflateSome = [&](std::string input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = static_cast<uInt>(block.size());
        deflate(&stream, flush);
        return block.substr(0, block.size() - stream.avail_out);
    };
    // A full flush leaves nothing for the next copy of the mebibyte to refer back to.
    const std::string mebibyte = deflateSome(zeros, Z_FULL_FLUSH);
    Zeros deflated;
    uLong checksum = crc32(0, nullptr, 0);
    for (int copy = 0; copy < mebibytes; ++copy) {
        deflated.data += mebibyte;
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    }
    deflated.data += deflateSome("", Z_FINISH);
    deflateEnd(&stream);
    deflated.crc = static_cast<std::uint32_t>(checksum);
    return deflated;
}

} // namespace ombrel::hand_packed
