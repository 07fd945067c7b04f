// Writes save files in the background, in groups that land whole.
//
// One file is replaced atomically by a rename. Several are first written together into a journal, itself one file, and
// only then one by one; the journal goes when all have landed. A start that finds a journal writes its files again.
#include "engine/io/file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/disk.h"
#include "engine/io/property_list.h"
#include "engine/io/task_pool.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

/// A dictionary from each path, relative to the journal's folder, to its value, or to false for a removal.
constexpr const char* kJournalName = "journal.plist";

std::string normalize(const std::string& path) {
    return fs::path(path).lexically_normal();
}

bool isPresent(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error) || error;
}

bool isJournal(const Variant& root) {
    using enum Variant::Kind;
    return root.getKind() == Map && std::ranges::all_of(root.asMap(), [](const auto& entry) {
               return entry.second == Variant(false) || entry.second.getKind() == List || entry.second.getKind() == Map;
           });
}

/// Never over one that was kept aside before.
bool moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ignored;
    for (int number = 2; fs::exists(aside, ignored); ++number)
        aside = path + format(".damaged%d", number);
    return !isPresent(path) || disk::rename(path, aside);
}

} // namespace

FileWriter& FileWriter::getInstance() {
    return immortal<FileWriter>();
}

FileWriter::FileWriter() {
    std::atexit([] { getInstance().flush(); });
}

void FileWriter::write(const std::string& path, Variant value, Completion completion) {
    {
        const std::lock_guard lock(mutex);
        open.changes[normalize(path)] = std::move(value);
        if (completion)
            open.completions.emplace_back(normalize(path), std::move(completion));
    }
    scheduleEndOfTurn();
}

bool FileWriter::writeNow(const std::string& path, Variant value) {
    {
        const std::lock_guard lock(mutex);
        open.changes.erase(normalize(path));
        closed.changes[normalize(path)] = std::move(value);
    }
    commit();
    return !findPending(path);
}

bool FileWriter::flush() {
    closeGroup();
    return commit();
}

void FileWriter::setTroubleListener(TroubleListener listener) {
    const std::lock_guard lock(mutex);
    troubleListener = std::move(listener);
    if (trouble != 0 && troubleListener)
        Scheduler::getInstance().performInMainThread(std::bind_front(troubleListener, trouble));
}

std::optional<Variant> FileWriter::findPending(const std::string& path) const {
    const std::lock_guard lock(mutex);
    for (const Changes* changes : {&open.changes, &closed.changes, &landing})
        if (!changes->empty())
            if (const auto found = changes->find(normalize(path)); found != changes->end())
                return found->second;
    return std::nullopt;
}

void FileWriter::keepAside(const std::string& path) {
    const std::lock_guard diskLock(diskMutex);
    if (!moveAside(path))
        damaged.insert(normalize(path));
}

void FileWriter::recover(const std::string& folder, const std::set<std::string>& names) {
    flush();
    {
        const std::lock_guard diskLock(diskMutex);
        journalFolder = folder;
        const std::string journal = folder + kJournalName;
        journalOnDisk = isPresent(journal);
        if (!journalOnDisk)
            return;
        const auto entries = parsePropertyList(disk::read(journal).value_or(""));
        if (!entries || !isJournal(*entries)) {
            OMBREL_LOG("%s is damaged", journal.c_str());
            journalOnDisk = !moveAside(journal);
            return;
        }
        const std::lock_guard lock(mutex);
        for (const auto& [name, value] : entries->asMap()) {
            // The journal is a file like any other in the folder, so it must not write or delete files of its choosing.
            if (!names.contains(name)) {
                OMBREL_LOG("%s names %s, which is not ours to write, and it is left alone", journal.c_str(),
                           name.c_str());
                continue;
            }
            landing[normalize(fs::path(folder) / name)] = value.getKind() == Variant::Kind::Bool ? Variant() : value;
        }
    }
    commit();
}

void FileWriter::scheduleEndOfTurn() {
    {
        const std::lock_guard lock(mutex);
        if (std::exchange(endOfTurnScheduled, true))
            return;
    }
    Scheduler::getInstance().performInMainThread([this] { endTurn(); });
}

void FileWriter::endTurn() {
    {
        const std::lock_guard lock(mutex);
        endOfTurnScheduled = false;
    }
    closeGroup();
    TaskPool::getInstance().enqueue(TaskPool::Queue::Io, [this] { commit(); });
}

void FileWriter::closeGroup() {
    const std::lock_guard lock(mutex);
    Group group = std::exchange(open, {});
    for (auto& [path, value] : group.changes)
        closed.changes[path] = std::move(value);
    for (auto& completion : group.completions)
        closed.completions.push_back(std::move(completion));
}

bool FileWriter::commit() {
    const std::lock_guard diskLock(diskMutex);
    std::unique_lock lock(mutex);
    Group group = std::exchange(closed, {});
    for (auto& [path, value] : group.changes)
        landing[path] = std::move(value);
    lock.unlock();

    Changes failed = land(landing);

    lock.lock();
    landing = std::move(failed);
    lock.unlock();
    reportTrouble(!landing.empty());
    for (auto& [path, completion] : group.completions)
        Scheduler::getInstance().performInMainThread(std::bind_front(std::move(completion), !landing.contains(path)));
    return landing.empty();
}

void FileWriter::reportTrouble(bool failing) {
    std::unique_lock lock(mutex);
    if (failing == (trouble != 0))
        return;
    trouble = failing ? (cause.error != 0 ? cause.error : EIO) : 0;
    if (troubleListener)
        Scheduler::getInstance().performInMainThread(std::bind_front(troubleListener, trouble));
    const int error = trouble;
    lock.unlock();
    // Progress that stays in memory only goes with the process, so this is said even while the log is off.
    if (failing && !cause.path.empty())
        OMBREL_NOTICE("Progress cannot be saved: cannot write %s: %s. Each change tries again.", cause.path.c_str(),
                      std::generic_category().message(error).c_str());
    else if (failing)
        OMBREL_NOTICE("Progress cannot be saved: %s.", std::generic_category().message(error).c_str());
}

/// Gives back the changes that did not land.
FileWriter::Changes FileWriter::land(const Changes& changes) {
    cause = {};
    // A journal that is still there has to be brought up to date, or the next start would undo these changes.
    const bool needsJournal = changes.size() > 1 || (journalOnDisk && !changes.empty());
    if (needsJournal && !journalFolder.empty() && !writeJournal(changes)) {
        cause = disk::getLastFailure();
        return changes;
    }

    Changes failed;
    for (const auto& [path, value] : changes)
        if (!apply(path, value)) {
            if (failed.empty())
                cause = disk::getLastFailure();
            failed.emplace(path, value);
        }
    if (journalOnDisk && failed.empty())
        journalOnDisk = !disk::remove(journalFolder + kJournalName);
    return failed;
}

bool FileWriter::writeJournal(const Changes& changes) {
    VariantMap entries;
    for (const auto& [path, value] : changes)
        entries.set(path.starts_with(journalFolder) ? path.substr(journalFolder.size()) : path,
                    value.isNull() ? Variant(false) : value);
    journalOnDisk = true; // a write that fails in its last step has replaced the file all the same
    return disk::createFolder(journalFolder) &&
           disk::replace(journalFolder + kJournalName, formatPropertyList(entries));
}

bool FileWriter::apply(const std::string& path, const Variant& value) {
    if (damaged.contains(path) && !moveAside(path))
        return false;
    damaged.erase(path);
    if (value.isNull())
        return disk::remove(path);
    return disk::createFolder(fs::path(path).parent_path()) && disk::replace(path, formatPropertyList(value));
}

} // namespace ombrel
