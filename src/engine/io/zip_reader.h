// Reads the entries of a zip archive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel {

struct ZipEntry {
    enum class Kind { File, Folder, Link };

    /// Whether unpacking it touches nothing outside the folder that it is unpacked into.
    bool staysInside() const;

    /// As the archive gives it, so it may well point outside the folder that it is unpacked into.
    std::string name;
    Kind kind = Kind::File;
    std::size_t index = 0;
    /// The unpacked size that the archive states, which may be a lie.
    std::uint64_t size = 0;
};

class ZipReader {
public:
    /// Null, and one log line, for what is no archive.
    static std::unique_ptr<ZipReader> openMemory(std::string bytes);
    static std::unique_ptr<ZipReader> openFile(const std::string& path);

    virtual ~ZipReader() = default;

    /// In the archive's order.
    virtual const std::vector<ZipEntry>& getEntries() const = 0;
    /// Takes each piece of the unpacked bytes, and answers whether it could keep it.
    using Sink = std::function<bool(std::string_view piece)>;

    /// Hands the unpacked bytes to `sink` piece by piece, so that an entry of any size takes little memory. False,
    /// with one log line, when they are damaged, more than `limit`, absurdly many, or refused by the sink, which may
    /// have taken some of them by then.
    virtual bool extract(const ZipEntry& entry, std::uint64_t limit, const Sink& sink) = 0;
    /// The unpacked bytes, in memory. Absent when `extract` would fail.
    std::optional<std::string> read(const ZipEntry& entry, std::uint64_t limit = UINT64_MAX);
};

} // namespace ombrel
