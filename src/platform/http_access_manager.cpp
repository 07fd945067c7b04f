// Downloads zip archives and unpacks them into a folder, off the main thread.
#include "platform/http_access_manager.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>

#include "core/build_settings.h"
#include "core/common.h"
#include "core/events.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "engine/io/folder_update.h"
#include "engine/io/task_pool.h"
#include "engine/io/zip_reader.h"
#include "engine/net/http.h"
#include "engine/scene/scheduler.h"
#include "platform/download_manager.h"

namespace ombrel {
namespace {

using Completion = HttpAccessManager::Completion;

/// The result of work that is spread over threads: a success until any part of it fails.
class Outcome {
public:
    void note(bool succeeded) const {
        if (!succeeded)
            *failed = true;
    }
    bool hasFailed() const { return *failed; }

    /// A completion that tells `done` the result as it then stands.
    TaskPool::Work reportTo(Completion done) const {
        return [failed = failed, done = std::move(done)] {
            if (done)
                done(!*failed);
        };
    }

private:
    std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
};

std::string pathIn(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

/// Where an archive comes from. Only the log tells them apart.
enum class Source { Request, Downloader, Disk };

void logEntry(Source source, const ZipEntry& entry) {
    if (source == Source::Disk)
        OMBREL_LOG("zip展開したファイル名は%s", entry.name.c_str());
    else if (source == Source::Downloader)
        OMBREL_LOG("DLはダウンロードしたzipファイルは%s", entry.name.c_str());
    else
        OMBREL_LOG("ダウンロードしたzipファイルは%s", entry.name.c_str());
    if (entry.kind == ZipEntry::Kind::Folder)
        OMBREL_LOG("%s", source == Source::Request ? "ディレクトリを作成する" : "DLはディレクトリを作成する");
}

bool ensureFolder(Source source, const std::string& folder) {
    auto& files = FileSystem::getInstance();
    if (files.isDirectoryExist(folder))
        return true;
    if (source == Source::Request)
        OMBREL_LOG("出力先がないので、生成しておきます。%s", folder.c_str());
    else
        OMBREL_LOG("DLは出力先がないので、生成しておきます。%s", folder.c_str());
    return files.createDirectory(folder);
}

/// What the entries say that they come to, or more than the budget.
std::uint64_t getStatedSize(const std::vector<ZipEntry>& entries) {
    std::uint64_t stated = 0;
    for (const ZipEntry& entry : entries) {
        if (entry.size > settings::kArchiveBudget - stated)
            return settings::kArchiveBudget + 1;
        stated += entry.size;
    }
    return stated;
}

/// Why the entries cannot all be put in place, as a refusal tells it, or "" when they can. `draft` is where they are
/// first unpacked, and `outputDir` where they then go.
std::string findObstacle(const std::vector<ZipEntry>& entries, const FolderUpdate& draft,
                         const std::string& outputDir) {
    namespace fs = std::filesystem;
    std::set<std::string> files;
    for (const ZipEntry& entry : entries)
        if (entry.kind == ZipEntry::Kind::File)
            files.insert(fs::path(entry.name).lexically_normal().string());
    for (const ZipEntry& entry : entries) {
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (std::ranges::any_of(name, [](const fs::path& part) { return part.native().size() > NAME_MAX; }) ||
            draft.getDraftPath(name).size() >= PATH_MAX || (fs::path(outputDir) / name).native().size() >= PATH_MAX)
            return format("the name or path of %s is too long", entry.name.c_str());
        // Every folder on the way to the entry, and a folder entry itself, must not be a file, in the archive or in
        // the folder that it is unpacked into.
        fs::path folder;
        for (auto part = name.begin(); part != name.end(); ++part) {
            folder /= *part;
            if (std::next(part) == name.end() && entry.kind == ZipEntry::Kind::File)
                break;
            std::error_code ignored;
            const auto there = fs::status(fs::path(outputDir) / folder, ignored);
            if (files.contains(folder.string()) || (fs::exists(there) && !fs::is_directory(there)))
                return format("%s is a file where %s needs a folder", folder.c_str(), entry.name.c_str());
        }
    }
    return "";
}

/// Where a download's archive waits, beside the draft, until it has been unpacked.
constexpr char kArchiveName[] = "archive.zip";

/// One archive on its way into a folder, entry by entry, so that no entry is ever held whole in memory.
class Unpacking {
public:
    using Open = std::function<std::unique_ptr<ZipReader>()>;

    /// `draft` is the one that a download has brought the archive into, or null.
    Unpacking(Source source, std::string outputDir, std::shared_ptr<FolderUpdate> draft, Open open)
        : source(source), outputDir(std::move(outputDir)), draft(std::move(draft)), open(std::move(open)) {}

    /// Opens the archive and makes the draft, or tells once why the archive is refused.
    bool prepare() {
        archive = open();
        if (!archive)
            return refuse("it is damaged, or no zip archive");
        const auto& entries = archive->getEntries();
        if (const auto stray = std::ranges::find_if_not(entries, &ZipEntry::staysInside); stray != entries.end()) {
            OMBREL_LOG("Refused an archive whose entry %s leads out of its folder", stray->name.c_str());
            return refuse("an entry leads out of the folder");
        }
        // A few bytes of an archive can stand for gigabytes of files.
        const std::uint64_t stated = getStatedSize(entries);
        if (stated > settings::kArchiveBudget) {
            OMBREL_LOG("Refused an archive that would unpack to more than %llu bytes", settings::kArchiveBudget);
            return refuse("it would unpack to more than the budget");
        }
        if (!ensureFolder(source, outputDir) || !(draft = draft ? draft : FolderUpdate::begin(outputDir)))
            return false;
        if (const std::string obstacle = findObstacle(entries, *draft, outputDir); !obstacle.empty())
            return refuse(obstacle);
        if (stated > draft->getFreeSpace()) {
            OMBREL_LOG("Refused an archive of %" PRIu64 " bytes, for which the disk has no room", stated);
            return refuse("the disk has no room for it");
        }
        return true;
    }

    const std::vector<ZipEntry>& getEntries() const { return archive->getEntries(); }
    void log(const ZipEntry& entry) const { logEntry(source, entry); }

    /// Makes a folder entry, or writes a file entry straight from the archive to the disk, within what is left of
    /// the budget, since the sizes that an archive states may lie.
    bool unpack(const ZipEntry& entry) {
        const std::string path = draft->getDraftPath(entry.name);
        if (entry.kind == ZipEntry::Kind::Folder)
            return FileSystem::getInstance().createDirectory(path);
        bool damaged = false;
        std::uint64_t unpacked = 0;
        const auto fill = [&](const auto& write) {
            bool written = true;
            damaged = !archive->extract(entry, left, [&](std::string_view piece) {
                unpacked += piece.size();
                return written = write(piece);
            }) && written;
            return !damaged && written;
        };
        const bool whole =
            disk::createFolder(std::filesystem::path(path).parent_path()) && disk::writePieces(path, fill);
        left -= std::min(left, unpacked);
        if (damaged)
            refuse(format("%s is damaged, or larger than allowed", entry.name.c_str()));
        return whole;
    }

    bool commit() const { return draft && draft->commit(); }

    /// Removes the draft, unless another holds it too.
    void close() {
        archive.reset();
        draft.reset();
    }

private:
    bool refuse(const std::string& reason) const {
        OMBREL_NOTICE("Refused the archive for %s: %s", outputDir.c_str(), reason.c_str());
        return false;
    }

    const Source source;
    const std::string outputDir;
    std::shared_ptr<FolderUpdate> draft;
    const Open open;
    std::unique_ptr<ZipReader> archive;
    std::uint64_t left = settings::kArchiveBudget;
};

/// Unpacks at once, and moves everything in or nothing. `timed` times each entry for the debug log.
bool unpackWhole(Unpacking& unpacking, bool timed) {
    const auto unpackEntry = [&](const ZipEntry& entry) {
        constexpr const char* kTimer = "書き込み終わり";
        unpacking.log(entry);
        if (timed)
            Common::startTimeForDebug(kTimer);
        const bool unpacked = unpacking.unpack(entry);
        if (timed)
            Common::stopTimeForDebug(kTimer);
        return unpacked;
    };
    const bool unpacked =
        unpacking.prepare() && std::ranges::all_of(unpacking.getEntries(), unpackEntry) && unpacking.commit();
    unpacking.close();
    return unpacked;
}

void performAndReport(std::function<bool()> task, Completion done) {
    const Outcome outcome;
    Common::performAsyncTask([outcome, task = std::move(task)] { outcome.note(task()); },
                             outcome.reportTo(std::move(done)));
}

void postProgress(std::int64_t received, std::int64_t expected) {
    const float percent = expected > 0 ? static_cast<float>(received * 100) / static_cast<float>(expected) : 0;
    OMBREL_LOG("download progress %.0f%%   %" PRId64 "/%" PRId64, percent, received, expected);
    HttpAccessManager::postNotification(events::kDownloadProgress, percent);
}

/// Made before the download, so that its body goes to the disk beside the folder, however large it is. Null, after
/// `done(false)` has been arranged, when there is nowhere to put it.
std::shared_ptr<FolderUpdate> beginDownload(const std::string& outputDir, const Completion& done) {
    std::shared_ptr<FolderUpdate> draft = FolderUpdate::begin(outputDir);
    if (!draft)
        Scheduler::getInstance().performInMainThread([done] {
            if (done)
                done(false);
        });
    return draft;
}

/// Road 1: the entries are read on the OTHER queue, and each file is unpacked on the IO queue, behind whatever was
/// written there before it.
void unpackOnPool(Completion done, const std::shared_ptr<Unpacking>& unpacking) {
    OMBREL_LOG("ダウンロードしているので、展開の通知を発行");
    HttpAccessManager::postNotification(events::kUnzip);
    const Outcome outcome;
    auto& pool = TaskPool::getInstance();
    const auto moveIn = [outcome, unpacking] {
        outcome.note(!outcome.hasFailed() && unpacking->commit());
        unpacking->close();
    };
    pool.enqueue(TaskPool::Queue::Other, [&pool, outcome, unpacking, moveIn, report = outcome.reportTo(done)] {
        outcome.note(unpacking->prepare());
        for (const ZipEntry& entry : outcome.hasFailed() ? std::vector<ZipEntry>() : unpacking->getEntries()) {
            unpacking->log(entry);
            pool.enqueue(TaskPool::Queue::Io, [outcome, unpacking, entry] {
                if (!outcome.hasFailed())
                    outcome.note(unpacking->unpack(entry));
            });
        }
        // Queued behind every file, so that it is told only once all of them have been written.
        pool.enqueue(TaskPool::Queue::Io, moveIn, report);
    });
}

/// Road 2, which times its entries, and the archive on disk.
void unpackInBackground(Completion done, std::shared_ptr<Unpacking> unpacking, bool timed) {
    performAndReport([unpacking = std::move(unpacking), timed] { return unpackWhole(*unpacking, timed); },
                     std::move(done));
}

} // namespace

void HttpAccessManager::downloadZip(const std::string& url, const std::string& outputDir, Completion done) {
    OMBREL_LOG("ダウンロードしているので、ダウンロード中の通知を発行");
    createHttpRequest(url, outputDir, std::move(done));
}

void HttpAccessManager::createHttpRequest(const std::string& url, const std::string& outputDir, Completion done) {
    OMBREL_LOG("出力先%s url%s", outputDir.c_str(), url.c_str());
    OMBREL_LOG("ダウンロードサイズを表示します%zd", std::ptrdiff_t{0}); // of the request's body, which a GET lacks
    auto draft = beginDownload(outputDir, done);
    if (!draft)
        return;
    const std::string body = draft->getScratchPath(kArchiveName);
    const auto answer = [outputDir, draft = std::move(draft), body, done = std::move(done)](HttpResponse response) {
        OMBREL_LOG("ダウンロードの成功有無を確認%d", response.succeeded);
        if (response.succeeded && response.size > 0)
            unpackOnPool(done, std::make_shared<Unpacking>(Source::Request, outputDir, draft,
                                                           [body] { return ZipReader::openFile(body); }));
        else if (done)
            done(false);
    };
    httpGet(url, answer, body);
}

void HttpAccessManager::pushToUnzip(Completion done, const std::string& outputDir, HttpResponse response) {
    unpackOnPool(std::move(done),
                 std::make_shared<Unpacking>(Source::Request, outputDir, nullptr, [body = std::move(response.body)] {
                     return ZipReader::openMemory(body);
                 }));
}

void HttpAccessManager::downloadZipp(const std::string& url, const std::string& outputDir, Completion done) {
    OMBREL_LOG("ダウンロードしているので、ダウンロード中の通知を発行");
    createDownloader(url, outputDir, std::move(done));
}

void HttpAccessManager::createDownloader(const std::string& url, const std::string& outputDir, Completion done) {
    auto draft = beginDownload(outputDir, done);
    if (!draft)
        return;
    const std::string body = draft->getScratchPath(kArchiveName);
    const auto onData = [outputDir, done, draft](const std::string& storagePath) {
        OMBREL_LOG("downloaded success[%s]", outputDir.c_str());
        // Ended first, so that a listener of the unpacking may start the next download.
        DownloadManager::getInstance().cancelDownload();
        OMBREL_LOG("zip解凍はじめます。HttpAccessManager");
        postNotification(events::kUnzip);
        unpackInBackground(done,
                           std::make_shared<Unpacking>(Source::Downloader, outputDir, draft,
                                                       [storagePath] { return ZipReader::openFile(storagePath); }),
                           true);
    };
    const auto onError = [done = std::move(done)](int errorCode, const std::string& error) {
        OMBREL_LOG("downloading error %s,エラーコード%d", error.c_str(), errorCode);
        if (done)
            done(false);
    };
    DownloadManager::getInstance().startDownload(url, body, onData, postProgress, onError);
}

void HttpAccessManager::pushToUnzip(Completion done, const std::string& outputDir,
                                    const std::vector<std::uint8_t>& data) {
    OMBREL_LOG("zip解凍はじめます。HttpAccessManager");
    postNotification(events::kUnzip);
    unpackInBackground(std::move(done),
                       std::make_shared<Unpacking>(
                           Source::Downloader, outputDir, nullptr,
                           [bytes = std::string(data.begin(), data.end())] { return ZipReader::openMemory(bytes); }),
                       true);
}

void HttpAccessManager::pushToUnzip(Completion done, const std::string& outputDir, const std::string& zipName) {
    postNotification(events::kUnzip);
    const std::string path = pathIn(outputDir, zipName);
    OMBREL_LOG("出力先::%s\nzipファイル::%s\nファイルパスは::%s", outputDir.c_str(), zipName.c_str(), path.c_str());
    unpackInBackground(
        [path, done = std::move(done)](bool unpacked) {
            if (unpacked)
                FileSystem::getInstance().removeFile(path);
            if (done)
                done(unpacked);
        },
        std::make_shared<Unpacking>(Source::Disk, outputDir, nullptr, [path] { return ZipReader::openFile(path); }),
        false);
}

void HttpAccessManager::pushToWriteFile(Completion done, const std::string& path, std::string bytes) {
    OMBREL_LOG("pushToWriteFile: %s", path.c_str());
    const Outcome outcome;
    TaskPool::getInstance().enqueue(
        TaskPool::Queue::Io, [=, bytes = std::move(bytes)] { outcome.note(writeFile(path, bytes)); },
        outcome.reportTo(std::move(done)));
}

bool HttpAccessManager::writeFile(const std::string& path, const std::string& bytes) {
    return FileSystem::getInstance().write(path, bytes);
}

void HttpAccessManager::postNotification(const std::string& name, const Variant& value) {
    EventDispatcher::getInstance().postEvent(name, value);
}

} // namespace ombrel
