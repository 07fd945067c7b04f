// Where the app's files lie, and how names find them.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel {

/// An absolute path means itself. Any other is looked for in each search path, then in the resource root. Files are
/// seen as the FileWriter will leave them, even before it has got to them. Safe on any thread.
class FileSystem {
public:
    static FileSystem& getInstance();

    void setResourceRoot(const std::string& folder);
    /// Folders below the resource root, or absolute ones.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(std::vector<std::string> folders);
    /// Appends the folder, unless it is listed already.
    void addSearchPath(const std::string& folder);

    /// Absolute, and ends with a separator.
    std::string getWritablePath() const;
    /// Creates the folder, and completes the writes that the last run was killed in the middle of. `savedFiles` are
    /// those, relative to the folder, that the app writes there through the FileWriter: no others are completed. So
    /// are the folder updates into it and into the folders directly in it.
    void setWritablePath(const std::string& folder, const std::set<std::string>& savedFiles);

    /// The absolute path of the file, or "" when there is none.
    std::string resolve(std::string_view path) const;
    bool isFileExist(std::string_view path) const { return !resolve(path).empty(); }
    bool isDirectoryExist(std::string_view path) const;
    /// The file's bytes. A file that is not there is reported as missing; either failure logs one line.
    std::optional<std::string> read(std::string_view path);

    // These take absolute paths, act at once, and answer whether things are now as asked. Save files are written and
    // removed through the FileWriter instead.

    /// With its missing parents.
    bool createDirectory(const std::string& path);
    /// With all that is in it.
    bool removeDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    /// Replaces the file atomically and durably, creating its folder if need be.
    bool write(const std::string& path, std::string_view bytes);

    /// Logs and records a file or atlas frame that was asked for and not found.
    void reportMissing(std::string_view name);
    /// The names reported since the last call, sorted, each once.
    std::vector<std::string> takeMissing();

private:
    std::vector<std::string> getCandidates(std::string_view path) const;

    mutable std::mutex mutex;
    std::string resourceRoot;
    std::vector<std::string> searchPaths;
    std::string writablePath;
    std::set<std::string, std::less<>> missing;
};

} // namespace ombrel
