// Reads zip archives through libzip.
#include "engine/io/zip_reader.h"

#include <algorithm>
#include <array>

#include <sys/stat.h>
#include <zip.h>

#include "engine/base/c_handle.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

// Opening an archive, from memory or from a file, lists all its entries at once, and extract later
// finds an entry by its index. An entry therefore belongs to the reader that listed it. This cap
// holds for each entry, whatever limit the caller gives.
constexpr std::size_t kMaxEntrySize = 256 << 20;

class Archive final : public ZipReader {
public:
    bool openMemory(std::string data) {
        // The bytes must be in their final place before libzip gets their address, because the
        // source made from them keeps the pointer and copies nothing.
        bytes = std::move(data);
        // The library takes no bytes at all for a new, empty archive.
        return !bytes.empty() && open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    }

    bool openFile(const std::string& path) { return open(zip_source_file_create(path.c_str(), 0, -1, nullptr)); }

    const std::vector<ZipEntry>& getEntries() const override { return entries; }

    bool extract(const ZipEntry& entry, std::uint64_t limit, const Sink& sink) override {
        // An entry that cannot be opened gives a null handle, which skips the loop and ends in the
        // log line.
        const CHandle<zip_file_t, zip_fclose> file(zip_fopen_index(archive.get(), entry.index, 0));
        const std::uint64_t most = std::min<std::uint64_t>(limit, kMaxEntrySize);
        std::uint64_t unpacked = 0;
        // The stated size may lie, and the checksum is only tested by the read that meets the end.
        while (file && unpacked <= most) {
            const zip_int64_t count = zip_fread(file.get(), block.data(), block.size());
            // Only this end counts as success, so an entry that just fills the limit needs one
            // more read. With a limit of 100, 100 bytes pass and the next read returns 0, while
            // 101 bytes are refused.
            if (count == 0)
                return true;
            // An error is a count of -1, which would wrap to a huge number if it were added as
            // unsigned.
            unpacked += static_cast<std::uint64_t>(std::max<zip_int64_t>(count, 0));
            // The order matters: the sink never sees a failed read or the piece that goes over the
            // limit.
            if (count < 0 || unpacked > most || !sink({block.data(), static_cast<std::size_t>(count)}))
                break;
        }
        OMBREL_LOG("Cannot unpack %s", entry.name.c_str());
        return false;
    }

private:
    bool open(zip_source_t* source) {
        if (source == nullptr)
            return false;
        archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (!archive) {
            // libzip owns the source only once the archive has opened; after a failure it is still
            // ours to free.
            zip_source_free(source);
            return false;
        }
        const auto count = static_cast<std::size_t>(zip_get_num_entries(archive.get(), 0));
        for (std::size_t index = 0; index < count; ++index) {
            const char* name = zip_get_name(archive.get(), index, 0);
            // One entry whose name cannot be had makes the whole archive fail to open.
            if (name == nullptr)
                return false;
            zip_stat_t stated;
            zip_stat_init(&stated);
            const bool sized = zip_stat_index(archive.get(), index, 0, &stated) == 0 && (stated.valid & ZIP_STAT_SIZE);
            entries.push_back({name, getKind(index, name), index, sized ? stated.size : 0});
        }
        return true;
    }

    ZipEntry::Kind getKind(std::size_t index, std::string_view name) const {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes);
        // Archives made on Unix keep the file mode in the upper 16 bits of the attributes, and the
        // mode tells a symbolic link. If the attributes cannot be read, both values stay zero and
        // the name alone decides.
        if (system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16))
            return ZipEntry::Kind::Link;
        return name.ends_with('/') ? ZipEntry::Kind::Folder : ZipEntry::Kind::File;
    }

    // Declared before the archive so that it is destroyed after it, since the archive reads from
    // these bytes.
    std::string bytes;
    // Shared by all calls of extract, so a piece is valid only until the sink returns, and one
    // reader can serve only one extraction at a time.
    std::array<char, 65536> block;
    CHandle<zip_t, zip_discard> archive;
    std::vector<ZipEntry> entries;
};

} // namespace

std::optional<std::string> ZipReader::read(const ZipEntry& entry, std::uint64_t limit) {
    std::string content;
    if (extract(entry, limit, [&](std::string_view piece) {
            content += piece;
            return true;
        }))
        return content;
    return std::nullopt;
}

bool ZipEntry::staysInside() const {
    // The added slashes let one search find ".." as a whole part anywhere: "a/.." becomes "/a/../"
    // and is refused, while "..b" becomes "/..b/" and passes.
    return kind != Kind::Link && !name.starts_with('/') && ("/" + name + "/").find("/../") == std::string::npos;
}

std::unique_ptr<ZipReader> ZipReader::openMemory(std::string bytes) {
    if (auto archive = std::make_unique<Archive>(); archive->openMemory(std::move(bytes)))
        return archive;
    OMBREL_LOG("The data is not a zip archive");
    return nullptr;
}

std::unique_ptr<ZipReader> ZipReader::openFile(const std::string& path) {
    if (auto archive = std::make_unique<Archive>(); archive->openFile(path))
        return archive;
    OMBREL_LOG("Cannot open %s as a zip archive", path.c_str());
    return nullptr;
}

} // namespace ombrel
