// Changes a folder so that the change lands whole or not at all.
//
// The draft lies beside the target, on the same disk, so that its files move in by being renamed. What a commit
// replaces waits in the draft until the commit is over. Each change to the target is noted as it is made, so that a
// failure can take them back in the opposite order.
#include "engine/io/folder_update.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/disk.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

constexpr char kNew[] = "new";
constexpr char kReplaced[] = "replaced";

/// So that two commits into one folder do not move each other's files aside.
using CommitTurns = std::mutex;

struct Change {
    enum class Kind { MadeFolder, MovedAside, MovedIn };

    Kind kind;
    fs::path path;
    /// Where a file that was moved aside waits.
    fs::path aside;
};

void takeBack(const std::vector<Change>& changes) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        std::error_code error;
        switch (change->kind) {
        case Change::Kind::MadeFolder:
            if (!fs::remove(change->path, error) || error)
                OMBREL_LOG("Cannot remove %s: %s", change->path.c_str(), error.message().c_str());
            break;
        case Change::Kind::MovedAside:
            disk::rename(change->aside, change->path);
            break;
        case Change::Kind::MovedIn:
            disk::remove(change->path);
            break;
        }
    }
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

} // namespace

std::unique_ptr<FolderUpdate> FolderUpdate::begin(const std::string& target) {
    fs::path folder = fs::path(target).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    std::string root = folder.parent_path() / ("." + folder.filename().string() + ".draft-XXXXXX");
    if (mkdtemp(root.data()) == nullptr || !disk::createFolder(fs::path(root) / kNew)) {
        OMBREL_LOG("Cannot make a draft of %s beside it", folder.c_str());
        return nullptr;
    }
    return std::make_unique<FolderUpdate>(Key{}, folder, std::move(root));
}

FolderUpdate::FolderUpdate(Key /*unused*/, std::string target, std::string root)
    : target(std::move(target)), root(std::move(root)) {}

FolderUpdate::~FolderUpdate() {
    std::error_code error;
    fs::remove_all(root, error);
    if (error)
        OMBREL_LOG("Cannot remove %s: %s", root.c_str(), error.message().c_str());
}

std::string FolderUpdate::getDraftPath(const std::string& name) const {
    return fs::path(root) / kNew / name;
}

std::uintmax_t FolderUpdate::getFreeSpace() const {
    std::error_code error;
    const auto space = fs::space(root, error);
    return error ? 0 : space.available;
}

bool FolderUpdate::commit() {
    const std::lock_guard turn(immortal<CommitTurns>());
    const fs::path draft = fs::path(root) / kNew;
    std::vector<Change> changes;
    const auto fail = [&](const fs::path& name, const char* reason) {
        OMBREL_LOG("Cannot move %s into %s%s", name.c_str(), target.c_str(), reason);
        takeBack(changes);
        return false;
    };
    const auto names = listAll(draft);
    std::error_code ignored;
    if (!names || !fs::is_directory(target, ignored))
        return fail(draft, "");
    for (const fs::path& name : *names) {
        const fs::path from = draft / name;
        const fs::path to = fs::path(target) / name;
        const auto there = fs::status(to, ignored);
        if (fs::is_directory(from, ignored)) {
            if (fs::is_directory(there))
                continue;
            if (fs::exists(there))
                return fail(name, ", where a file is in the way");
            if (!disk::createFolder(to))
                return fail(name, "");
            changes.push_back({Change::Kind::MadeFolder, to, {}});
            continue;
        }
        if (fs::is_directory(there))
            return fail(name, ", where a folder is in the way");
        if (fs::exists(there)) {
            const fs::path aside = fs::path(root) / kReplaced / name;
            if (!disk::createFolder(aside.parent_path()) || !disk::rename(to, aside))
                return fail(name, "");
            changes.push_back({Change::Kind::MovedAside, to, aside});
        }
        if (!disk::rename(from, to))
            return fail(name, "");
        changes.push_back({Change::Kind::MovedIn, to, {}});
    }
    return true;
}

} // namespace ombrel
