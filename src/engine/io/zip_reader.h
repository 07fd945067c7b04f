// Reads the entries of a zip archive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
    /// The unpacked bytes. Absent, with one log line, when they are damaged, more than `limit`, or absurdly many.
    virtual std::optional<std::string> read(const ZipEntry& entry, std::uint64_t limit) = 0;
    std::optional<std::string> read(const ZipEntry& entry) { return read(entry, UINT64_MAX); }
};

} // namespace ombrel
