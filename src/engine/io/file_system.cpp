// Where the app's files lie, and how names find them.
#include "engine/io/file_system.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/disk.h"
#include "engine/io/file_writer.h"
#include "engine/io/folder_update.h"
#include "engine/io/property_list.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

// Joining with "" adds the closing separator, so "/data/./saves" becomes "/data/saves/".
// FileWriter relies on it: it appends the journal's name to this string directly.
std::string toAbsoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

// The writer's answer outranks the disk. A pending null is a removal, so the file counts as gone
// while it still lies there; a pending value counts as a file before it has been written.
bool isFile(const std::string& path) {
    if (const auto pending = FileWriter::getInstance().findPending(path))
        return !pending->isNull();
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// What was asked of the writer earlier must not land after a change that is made at once.
void awaitWriter(const std::string& path) {
    if (auto& writer = FileWriter::getInstance(); writer.findPending(path))
        writer.flush();
}

} // namespace

FileSystem& FileSystem::getInstance() {
    return immortal<FileSystem>();
}

void FileSystem::setResourceRoot(const std::string& folder) {
    const std::lock_guard lock(mutex);
    resourceRoot = toAbsoluteFolder(folder);
}

std::vector<std::string> FileSystem::getSearchPaths() const {
    const std::lock_guard lock(mutex);
    return searchPaths;
}

void FileSystem::setSearchPaths(std::vector<std::string> folders) {
    const std::lock_guard lock(mutex);
    searchPaths = std::move(folders);
}

void FileSystem::addSearchPath(const std::string& folder) {
    const std::lock_guard lock(mutex);
    if (std::ranges::find(searchPaths, folder) == searchPaths.end())
        searchPaths.push_back(folder);
}

std::string FileSystem::getWritablePath() const {
    const std::lock_guard lock(mutex);
    return writablePath;
}

// The recoveries run before the lock is taken, so lookups on other threads are not held up by the
// disk, and getWritablePath shows the new folder only once they are over.
void FileSystem::setWritablePath(const std::string& folder, const std::set<std::string>& savedFiles) {
    const std::string absolute = toAbsoluteFolder(folder);
    disk::createFolder(absolute);
    FileWriter::getInstance().recover(absolute, savedFiles);
    FolderUpdate::recover(absolute);
    const std::lock_guard lock(mutex);
    writablePath = absolute;
}

// The order is the precedence. With the root "/app/" and the search path "hd", "a.png" gives
// "/app/hd/a.png", then "/app/a.png". An absolute search path replaces the root, as joining paths
// does. The result is a copy, so callers probe the disk without the lock.
std::vector<std::string> FileSystem::getCandidates(std::string_view path) const {
    if (path.empty())
        return {};
    if (path.starts_with('/'))
        return {std::string(path)};
    const std::lock_guard lock(mutex);
    std::vector<std::string> candidates;
    for (const std::string& folder : searchPaths)
        candidates.push_back(fs::path(resourceRoot) / folder / path);
    candidates.push_back(fs::path(resourceRoot) / path);
    return candidates;
}

std::string FileSystem::resolve(std::string_view path) const {
    const auto candidates = getCandidates(path);
    const auto found = std::ranges::find_if(candidates, isFile);
    return found != candidates.end() ? *found : "";
}

// Looks at the disk alone, so a folder that a pending write has yet to create is not seen.
bool FileSystem::isDirectoryExist(std::string_view path) const {
    return std::ranges::any_of(getCandidates(path), [](const std::string& candidate) {
        std::error_code ignored;
        return fs::is_directory(candidate, ignored);
    });
}

std::optional<std::string> FileSystem::read(std::string_view path) {
    const std::string file = resolve(path);
    if (file.empty()) {
        reportMissing(path);
        return std::nullopt;
    }
    // Formatted as FileWriter::apply does it, so the caller gets the bytes that will land. The
    // writer forgets a change only after writing it, so one that lands meanwhile is found on the
    // disk.
    if (const auto pending = FileWriter::getInstance().findPending(file))
        return formatPropertyList(*pending);
    return disk::read(file);
}

bool FileSystem::createDirectory(const std::string& path) {
    return disk::createFolder(path);
}

// Pending changes may concern any file below the folder, so all are landed first; a later one
// would create the folder again. A folder that is not there is no error.
bool FileSystem::removeDirectory(const std::string& path) {
    FileWriter::getInstance().flush();
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        OMBREL_LOG("Cannot remove %s: %s", path.c_str(), error.message().c_str());
    return !error;
}

bool FileSystem::removeFile(const std::string& path) {
    awaitWriter(path);
    return disk::remove(path);
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    awaitWriter(path);
    return disk::createFolder(fs::path(path).parent_path()) && disk::replace(path, bytes);
}

void FileSystem::reportMissing(std::string_view name) {
    OMBREL_LOG("Cannot find \"%s\"", std::string(name).c_str());
    // An empty name is logged but not recorded.
    if (name.empty())
        return;
    const std::lock_guard lock(mutex);
    missing.emplace(name);
}

std::vector<std::string> FileSystem::takeMissing() {
    const std::lock_guard lock(mutex);
    // Taking and clearing under one lock means that a name reported meanwhile lands in this batch
    // or the next, and is not lost.
    const auto names = std::exchange(missing, {});
    return {names.begin(), names.end()};
}

} // namespace ombrel
