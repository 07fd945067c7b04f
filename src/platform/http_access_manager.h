// Downloads zip archives and unpacks them into a folder, off the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/variant.h"

namespace ombrel {

struct HttpResponse;

/// `outputDir` is an absolute folder, which is made if need be. An archive that holds a link, or a name that leads out
/// of that folder, is refused whole, and so is one that would unpack to more than the build's budget or than the disk
/// holds. An archive is unpacked beside the folder and then moved in, so that one that fails leaves the folder as it
/// was.
class HttpAccessManager {
public:
    /// Called once, on the main thread, with whether everything has been written. May be empty.
    using Completion = std::function<void(bool succeeded)>;

    // By a plain request, unpacked on the task pool.

    static void downloadZip(const std::string& url, const std::string& outputDir, Completion done);
    static void createHttpRequest(const std::string& url, const std::string& outputDir, Completion done);
    static void pushToUnzip(Completion done, const std::string& outputDir, HttpResponse response);

    // By the DownloadManager, with progress events, unpacked on a thread of its own.

    static void downloadZipp(const std::string& url, const std::string& outputDir, Completion done);
    static void createDownloader(const std::string& url, const std::string& outputDir, Completion done);
    static void pushToUnzip(Completion done, const std::string& outputDir, const std::vector<std::uint8_t>& data);

    /// Unpacks an archive that lies in `outputDir`, and deletes it if that succeeds.
    static void pushToUnzip(Completion done, const std::string& outputDir, const std::string& zipName);

    /// Writes on the task pool, in the order asked for.
    static void pushToWriteFile(Completion done, const std::string& path, std::string bytes);
    static bool writeFile(const std::string& path, const std::string& bytes);

    /// Posts a custom event at once.
    static void postNotification(const std::string& name, const Variant& value = "");
};

} // namespace ombrel
