// Changes a folder so that the change lands whole or not at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ombrel {

/// Files and folders are first made in a draft beside the target folder, and then moved in together. A move that fails
/// takes back what had been moved in and puts back what it had replaced, so the target is left as it was. The draft
/// goes with the object. One thread at a time for each object; commits to any folder take turns.
class FolderUpdate {
public:
    /// Null, with one log line, when no draft can be made beside the target, which has to exist.
    static std::unique_ptr<FolderUpdate> begin(const std::string& target);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    /// For `begin`.
    FolderUpdate(Key key, std::string target, std::string root);
    FolderUpdate(const FolderUpdate&) = delete;
    FolderUpdate& operator=(const FolderUpdate&) = delete;
    ~FolderUpdate();

    /// Where the draft keeps what will be `name`, a path relative to the target. Fill it with the file system's own
    /// operations; they make the folders on the way.
    std::string getDraftPath(const std::string& name) const;
    /// The bytes that can still be written where the draft lies.
    std::uintmax_t getFreeSpace() const;

    /// Moves the draft in, replacing the files of the same names. False, with one log line, when something is in the
    /// way or a move fails.
    bool commit();

private:
    const std::string target;
    /// Holds the draft, and what it replaces while the commit runs.
    const std::string root;
};

} // namespace ombrel
