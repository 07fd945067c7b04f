// Changes a folder so that the change lands whole or not at all, even when the process is killed on the way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ombrel {

/// Files and folders are first made in a draft beside the target folder, and then moved in together. A move that fails
/// takes back what had been moved in and puts back what it had replaced, so the target is left as it was. A commit that
/// a kill cuts short is finished by the next `recover` of its folder: every move is made, as if the commit had run to
/// its end. The draft goes with the object. One thread at a time for each object; commits to any folder take turns.
class FolderUpdate {
public:
    /// Null, with one log line, when no draft can be made beside the target, whose parent is made if need be. The
    /// target's own drafts are recovered first.
    static std::unique_ptr<FolderUpdate> begin(const std::string& target);

    /// Finishes what killed processes left of commits to the folder and to the folders directly in it, and removes
    /// their other drafts. Drafts that are still in use, by this process or another, are left alone.
    static void recover(const std::string& folder);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    /// For `begin`, which holds the draft's lock through `lock`.
    FolderUpdate(Key key, std::string target, std::string root, int lock);
    FolderUpdate(const FolderUpdate&) = delete;
    FolderUpdate& operator=(const FolderUpdate&) = delete;
    ~FolderUpdate();

    /// Where the draft keeps what will be `name`, a path relative to the target. Fill it with the file system's own
    /// operations; they make the folders on the way.
    std::string getDraftPath(const std::string& name) const;
    /// Where a file may lie, beside the draft and on the same disk, for as long as the draft does. It is never moved
    /// in.
    std::string getScratchPath(const std::string& name) const;
    /// The bytes that can still be written where the draft lies.
    std::uintmax_t getFreeSpace() const;

    /// Moves the draft in, replacing the files of the same names. False, with one log line, when something is in the
    /// way or a move fails.
    bool commit();

private:
    const std::string target;
    /// Holds the draft, and what it replaces while the commit runs.
    const std::string root;
    /// Tells other processes, and other drafts of this one, that the draft is in use.
    const int lock;
    /// Whether the draft has to outlive the object, for the next `recover` to finish its commit.
    bool unfinished = false;
};

} // namespace ombrel
