// The system calls under the file system.
#include "engine/io/disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/synchronized.h"

namespace ombrel::disk {
namespace {

constexpr off_t kMaxFileSize = 256 << 20;

using CurrentFaultHook = Synchronized<FaultHook>;

/// Threads that replace one file share its draft, so they take turns. Those at other files seldom have to wait.
using DraftLocks = std::array<std::mutex, 64>;

/// The last failure of this thread. A thread's objects go before its last work is done: the flush at the end of the
/// process comes after those of the main thread. So the errno is kept apart, in a value that is never destroyed, and
/// the path is kept only while its holder lives.
thread_local int lastError = 0;
thread_local bool lastPathGone = false;
struct LastPath {
    std::string path;
    ~LastPath() { lastPathGone = true; }
};
thread_local LastPath lastPath;

void setLastFailure(int error, const std::string& path) {
    lastError = error;
    if (!lastPathGone)
        lastPath.path = path;
}

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        const int cause = errno;
        if (number >= 0)
            close(number);
        errno = cause;
    }

    bool isOpen() const { return number >= 0; }

    const int number;
};

/// False, with errno set, when the hook fails the step.
bool mayTake(Step step, const std::string& path) {
    const auto hook = immortal<CurrentFaultHook>().lock();
    errno = *hook ? (*hook)(step, path) : 0;
    return errno == 0;
}

bool fail(const char* verb, const std::string& path) {
    const int cause = errno;
    setLastFailure(cause, path);
    OMBREL_LOG("Cannot %s %s: %s", verb, path.c_str(), std::generic_category().message(cause).c_str());
    return false;
}

std::string getFolder(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

/// Makes the file's name, or its absence, durable.
bool syncFolderOf(const std::string& path) {
    if (!mayTake(Step::SyncFolder, path))
        return false;
    const Descriptor folder(open(getFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    return folder.isOpen() && (fsync(folder.number) == 0 || errno == EINVAL);
}

bool writeDraft(const std::string& draft, const std::string& path, std::string_view bytes) {
    if (!mayTake(Step::Open, path))
        return false;
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen() || !mayTake(Step::Write, path))
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return mayTake(Step::Sync, path) && fsync(file.number) == 0;
}

bool renameDurably(const std::string& from, const std::string& to) {
    return mayTake(Step::Rename, to) && std::rename(from.c_str(), to.c_str()) == 0 && syncFolderOf(to);
}

bool readAll(const std::string& path, std::string& bytes) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || fstat(file.number, &status) != 0)
        return false;
    if (status.st_size > kMaxFileSize) {
        errno = EFBIG;
        return false;
    }
    bytes.resize(static_cast<std::size_t>(status.st_size));
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.number, bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0)
            bytes.resize(filled);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

void setFaultHook(FaultHook hook) {
    *immortal<CurrentFaultHook>().lock() = std::move(hook);
}

Failure getLastFailure() {
    return {lastError, lastPathGone ? std::string() : lastPath.path};
}

std::optional<std::string> read(const std::string& path) {
    if (std::string bytes; readAll(path, bytes))
        return bytes;
    fail("read", path);
    return std::nullopt;
}

bool createFolder(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return true;
    if (!mayTake(Step::CreateFolder, path))
        return fail("create", path);
    std::filesystem::create_directories(path, error);
    errno = error.value();
    return (!error && syncFolderOf(path.substr(0, path.find_last_not_of('/') + 1))) || fail("create", path);
}

bool replace(const std::string& path, std::string_view bytes) {
    const std::size_t hash = std::hash<std::string>{}(path);
    auto& locks = immortal<DraftLocks>();
    const std::lock_guard lock(locks[hash % locks.size()]);
    // Short, so that it fits beside the longest of names, and the same each time, so that crashes leave no heap.
    const std::string draft = getFolder(path) + format("/.draft-%zx", hash);
    if (writeDraft(draft, path, bytes) && renameDurably(draft, path))
        return true;
    fail("write", path);
    unlink(draft.c_str());
    return false;
}

bool writePieces(const std::string& path, const Pieces& fill) {
    if (!mayTake(Step::Open, path))
        return fail("write", path);
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen() || !mayTake(Step::Write, path))
        return fail("write", path);
    const auto write = [&](std::string_view piece) {
        while (!piece.empty()) {
            const ssize_t written = ::write(file.number, piece.data(), piece.size());
            if (written >= 0)
                piece.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    };
    return (fill(write) && mayTake(Step::Sync, path) && fsync(file.number) == 0) || fail("write", path);
}

bool rename(const std::string& from, const std::string& to) {
    return renameDurably(from, to) || fail("move", from);
}

bool remove(const std::string& path) {
    if (!mayTake(Step::Remove, path))
        return fail("remove", path);
    return (unlink(path.c_str()) == 0 ? syncFolderOf(path) : errno == ENOENT) || fail("remove", path);
}

} // namespace ombrel::disk
