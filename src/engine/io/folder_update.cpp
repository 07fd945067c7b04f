// Changes a folder so that the change lands whole or not at all, even when the process is killed on the way.
//
// The draft lies beside the target, on the same disk, so that its files move in by being renamed. What a commit
// replaces waits in the draft's "replaced" folder until the commit is over, and that folder is the commit's record:
// it is made, durably, before the target's first change and removed after its last. A draft that holds it was cut
// short while moving in, and is finished forwards, since every file that has not yet moved in still waits in the
// draft and a rename replaces its old one at once. A draft without it never touched the target, and is only removed.
// Each change to the target is also noted as it is made, so that a move that fails can take them back in the
// opposite order.
#include "engine/io/folder_update.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/disk.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

constexpr char kNew[] = "new";
constexpr char kReplaced[] = "replaced";
constexpr char kScratch[] = "scratch";
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kUniqueLength = 6;

/// So that two commits into one folder do not move each other's files aside, and a recovery does not take a draft
/// that is being made.
using Turns = std::mutex;

struct Change {
    enum class Kind { MadeFolder, MovedAside, MovedIn };

    Kind kind;
    fs::path path;
    /// Where a file that was moved aside waits, or where one that was moved in came from.
    fs::path other;
};

/// Whether everything is back as it was. A change is noted before it is made, since a step that fails may have been
/// made all the same.
bool takeBack(const std::vector<Change>& changes) {
    bool undone = true;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        std::error_code error;
        switch (change->kind) {
        case Change::Kind::MadeFolder:
            if (fs::is_directory(change->path, error) && !fs::remove(change->path, error))
                OMBREL_LOG("Cannot remove %s: %s", change->path.c_str(), error.message().c_str());
            break;
        case Change::Kind::MovedAside:
            if (fs::exists(fs::symlink_status(change->other, error)))
                undone = disk::rename(change->other, change->path) && undone;
            break;
        case Change::Kind::MovedIn:
            // Back into the draft, so that a commit that is killed while it takes back can still be finished.
            if (fs::exists(fs::symlink_status(change->path, error)))
                undone = disk::rename(change->path, change->other) && undone;
            break;
        }
    }
    return undone;
}

void removeAll(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        OMBREL_LOG("Cannot remove %s: %s", path.c_str(), error.message().c_str());
}

/// Relative to the folder, each folder before what it holds.
std::optional<std::vector<fs::path>> listAll(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().lexically_relative(folder));
    if (error) {
        OMBREL_LOG("Cannot read %s: %s", folder.c_str(), error.message().c_str());
        return std::nullopt;
    }
    std::ranges::sort(names);
    return names;
}

fs::path toFolder(const std::string& path) {
    fs::path folder = fs::path(path).lexically_normal();
    return folder.has_filename() ? folder : folder.parent_path();
}

/// The name of the folder whose draft this is, or "" for any other name.
std::string_view getDraftTarget(std::string_view name) {
    const std::size_t length = name.size() - std::min(name.size(), kDraftMark.size() + kUniqueLength);
    if (length < 2 || !name.starts_with('.') || name.substr(length, kDraftMark.size()) != kDraftMark)
        return {};
    return name.substr(1, length - 1);
}

/// A descriptor that holds the draft's lock, or -1 when the draft is in use or gone.
int lockDraft(const fs::path& root) {
    const int descriptor = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

/// Makes every move that a commit cut short had still to make. A file that moved in already has left the draft.
bool moveInWhatIsLeft(const fs::path& draft, const fs::path& target) {
    const auto names = listAll(draft);
    if (!names)
        return false;
    return std::ranges::all_of(*names, [&](const fs::path& name) {
        std::error_code ignored;
        const fs::path from = draft / name;
        const fs::path to = target / name;
        if (fs::is_directory(fs::symlink_status(from, ignored)))
            return disk::createFolder(to);
        return disk::rename(from, to);
    });
}

/// Finishes or removes the draft, unless it is in use. Called in turn.
void recoverDraft(const fs::path& root, const fs::path& target) {
    const int lock = lockDraft(root);
    if (lock < 0)
        return;
    std::error_code ignored;
    if (!fs::is_directory(root / kReplaced, ignored) || moveInWhatIsLeft(root / kNew, target))
        removeAll(root);
    else
        OMBREL_LOG("Cannot finish moving %s into %s", root.c_str(), target.c_str());
    close(lock);
}

/// Recovers each draft in `parent` that is for `only`, or for any folder when `only` is empty. Called in turn.
void recoverDraftsIn(const fs::path& parent, std::string_view only) {
    std::vector<std::pair<fs::path, fs::path>> drafts;
    std::error_code error;
    for (fs::directory_iterator entry(parent, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const std::string_view target = getDraftTarget(name);
        if (!target.empty() && (only.empty() || target == only) && entry->is_directory(error) &&
            !entry->is_symlink(error))
            drafts.emplace_back(entry->path(), parent / target);
    }
    for (const auto& [root, target] : drafts)
        recoverDraft(root, target);
}

} // namespace

void FolderUpdate::recover(const std::string& path) {
    const fs::path folder = toFolder(path);
    const std::lock_guard turn(immortal<Turns>());
    recoverDraftsIn(folder.parent_path(), folder.filename().string());
    recoverDraftsIn(folder, {});
}

std::unique_ptr<FolderUpdate> FolderUpdate::begin(const std::string& target) {
    const fs::path folder = toFolder(target);
    const std::lock_guard turn(immortal<Turns>());
    recoverDraftsIn(folder.parent_path(), folder.filename().string());
    std::string root = folder.parent_path() / ("." + folder.filename().string() + std::string(kDraftMark) + "XXXXXX");
    if (!disk::createFolder(folder.parent_path()) || mkdtemp(root.data()) == nullptr) {
        OMBREL_LOG("Cannot make a draft of %s beside it", folder.c_str());
        return nullptr;
    }
    const int lock = lockDraft(root);
    if (lock < 0 || !disk::createFolder(fs::path(root) / kNew) || !disk::createFolder(fs::path(root) / kScratch)) {
        OMBREL_LOG("Cannot make a draft of %s beside it", folder.c_str());
        removeAll(root);
        if (lock >= 0)
            close(lock);
        return nullptr;
    }
    return std::make_unique<FolderUpdate>(Key{}, folder, std::move(root), lock);
}

FolderUpdate::FolderUpdate(Key /*unused*/, std::string target, std::string root, int lock)
    : target(std::move(target)), root(std::move(root)), lock(lock) {}

FolderUpdate::~FolderUpdate() {
    if (!unfinished)
        removeAll(root);
    close(lock);
}

std::string FolderUpdate::getDraftPath(const std::string& name) const {
    return fs::path(root) / kNew / name;
}

std::string FolderUpdate::getScratchPath(const std::string& name) const {
    return fs::path(root) / kScratch / name;
}

std::uintmax_t FolderUpdate::getFreeSpace() const {
    std::error_code error;
    const auto space = fs::space(root, error);
    return error ? 0 : space.available;
}

bool FolderUpdate::commit() {
    const std::lock_guard turn(immortal<Turns>());
    const fs::path draft = fs::path(root) / kNew;
    const auto refuse = [&](const fs::path& name, const char* reason) {
        OMBREL_LOG("Cannot move %s into %s%s", name.c_str(), target.c_str(), reason);
        return false;
    };
    const auto names = listAll(draft);
    std::error_code ignored;
    if (!names || !fs::is_directory(target, ignored))
        return refuse(draft, "");
    // What is in the way is found before anything changes.
    for (const fs::path& name : *names) {
        const bool folder = fs::is_directory(draft / name, ignored);
        const auto there = fs::status(fs::path(target) / name, ignored);
        if (fs::exists(there) && fs::is_directory(there) != folder)
            return refuse(name, folder ? ", where a file is in the way" : ", where a folder is in the way");
    }
    const fs::path record = fs::path(root) / kReplaced;
    if (!disk::createFolder(record))
        return refuse(draft, "");

    std::vector<Change> changes;
    const auto fail = [&](const fs::path& name) {
        refuse(name, "");
        if (takeBack(changes))
            removeAll(record);
        else
            unfinished = true;
        return false;
    };
    for (const fs::path& name : *names) {
        const fs::path from = draft / name;
        const fs::path to = fs::path(target) / name;
        const auto there = fs::status(to, ignored);
        if (fs::is_directory(from, ignored)) {
            if (fs::is_directory(there))
                continue;
            changes.push_back({Change::Kind::MadeFolder, to, {}});
            if (!disk::createFolder(to))
                return fail(name);
            continue;
        }
        if (fs::exists(there)) {
            const fs::path aside = record / name;
            if (!disk::createFolder(aside.parent_path()))
                return fail(name);
            changes.push_back({Change::Kind::MovedAside, to, aside});
            if (!disk::rename(to, aside))
                return fail(name);
        }
        changes.push_back({Change::Kind::MovedIn, to, from});
        if (!disk::rename(from, to))
            return fail(name);
    }
    // What was replaced goes before the record does, so that a draft without it never holds the only copy of a file.
    removeAll(record);
    return true;
}

} // namespace ombrel
