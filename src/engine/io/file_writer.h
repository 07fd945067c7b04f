// Writes save files in the background, in order, and so that a crash never shows half of a change.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "engine/io/disk.h"

namespace ombrel {

/// What is asked for in one turn of the main loop forms a group, which lands whole or not at all, even if the process
/// is killed. Readers see each change at once. A change that fails is kept, and tried again with the next group and
/// when the process ends. Paths are absolute, and missing folders are created. Safe on any thread.
class FileWriter {
public:
    /// Called on the main thread with whether the change is on the disk.
    using Completion = std::function<void(bool succeeded)>;

    static FileWriter& getInstance();

    FileWriter();

    /// Replaces the file by a property list of the value, which is a list or a map.
    void write(const std::string& path, Variant value, Completion completion = {});
    void remove(const std::string& path, Completion completion = {}) { write(path, {}, std::move(completion)); }
    /// Writes this one file before returning, apart from the open group.
    bool writeNow(const std::string& path, Variant value);

    /// Lands everything asked for so far before returning; false if something failed.
    bool flush();

    /// Hears, on the main thread, the errno of the first failure when saving begins to fail, and 0 once everything has
    /// landed again: once for each spell of failure, however many saves fail in it. A listener that is set while
    /// saving fails hears of it at once.
    using TroubleListener = std::function<void(int error)>;
    void setTroubleListener(TroubleListener listener);

    // For the file system and the property-list reader.

    /// What the file is about to become: a value, or an empty one for a removal. Absent when the disk is up to date.
    std::optional<Variant> findPending(const std::string& path) const;
    /// Moves a damaged file out of the way. Until that has succeeded, nothing replaces it.
    void keepAside(const std::string& path);
    /// Keeps the journal in that folder from now on, and completes the group that it holds. The journal may land only
    /// `names`, which are relative to the folder; whatever else it names is left alone.
    void recover(const std::string& folder, const std::set<std::string>& names);

private:
    /// The new value of each path; an empty one removes the file.
    using Changes = std::map<std::string, Variant>;

    struct Group {
        Changes changes;
        std::vector<std::pair<std::string, Completion>> completions;
    };

    void scheduleEndOfTurn();
    void endTurn();
    void closeGroup();
    bool commit();
    Changes land(const Changes& changes);
    bool writeJournal(const Changes& changes);
    bool apply(const std::string& path, const Variant& value);
    /// Tells of the start or the end of a spell of failure, given what is left to land.
    void reportTrouble(bool failing);

    mutable std::mutex mutex;
    Group open;
    /// Complete groups that wait for the disk, merged into one.
    Group closed;
    /// What is being written, or has failed to be. Changed only under both locks.
    Changes landing;
    bool endOfTurnScheduled = false;
    /// The errno of the spell of failure that saving is in; 0 while everything lands.
    int trouble = 0;
    TroubleListener troubleListener;

    /// Held while the disk is being changed, and guards what follows. Taken before `mutex`.
    std::mutex diskMutex;
    std::string journalFolder;
    bool journalOnDisk = false;
    std::set<std::string> damaged;
    /// The first failure of the last attempt to land.
    disk::Failure cause;
};

} // namespace ombrel
