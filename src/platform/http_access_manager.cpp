// Downloads zip archives and unpacks them into a folder, off the main thread.
#include "platform/http_access_manager.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <memory>

#include "core/build_settings.h"
#include "core/common.h"
#include "core/events.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/file_system.h"
#include "engine/io/folder_update.h"
#include "engine/io/task_pool.h"
#include "engine/io/zip_reader.h"
#include "engine/net/http.h"
#include "platform/download_manager.h"

namespace ombrel {
namespace {

using Completion = HttpAccessManager::Completion;
using WriteFile = std::function<bool(const std::string& path, std::string bytes)>;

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

/// Unpacks the archive into a draft of the folder, through `write`, for the caller to move in. The draft is left in
/// `draft` even when unpacking fails, since writes may still be on their way to it.
bool unpack(Source source, const std::unique_ptr<ZipReader>& archive, const std::string& outputDir,
            const WriteFile& write, std::unique_ptr<FolderUpdate>& draft) {
    if (!archive)
        return false;
    const auto& entries = archive->getEntries();
    if (const auto stray = std::ranges::find_if_not(entries, &ZipEntry::staysInside); stray != entries.end()) {
        OMBREL_LOG("Refused an archive whose entry %s leads out of its folder", stray->name.c_str());
        return false;
    }
    // A few bytes of an archive can stand for gigabytes of files.
    const std::uint64_t stated = getStatedSize(entries);
    if (stated > settings::kArchiveBudget) {
        OMBREL_LOG("Refused an archive that would unpack to more than %llu bytes", settings::kArchiveBudget);
        return false;
    }
    if (!ensureFolder(source, outputDir) || !(draft = FolderUpdate::begin(outputDir)))
        return false;
    if (stated > draft->getFreeSpace()) {
        OMBREL_LOG("Refused an archive of %" PRIu64 " bytes, for which the disk has no room", stated);
        return false;
    }
    std::uint64_t left = settings::kArchiveBudget;
    return std::ranges::all_of(entries, [&](const ZipEntry& entry) {
        logEntry(source, entry);
        const std::string path = draft->getDraftPath(entry.name);
        if (entry.kind == ZipEntry::Kind::Folder)
            return FileSystem::getInstance().createDirectory(path);
        // The sizes that an archive states may lie.
        auto bytes = archive->read(entry, left);
        if (!bytes)
            return false;
        left -= bytes->size();
        return write(path, std::move(*bytes));
    });
}

/// Unpacks at once, and moves everything in or nothing.
bool unpackWhole(Source source, const std::unique_ptr<ZipReader>& archive, const std::string& outputDir,
                 const WriteFile& write) {
    std::unique_ptr<FolderUpdate> draft;
    return unpack(source, archive, outputDir, write, draft) && draft->commit();
}

bool writeTimed(const std::string& path, const std::string& bytes) {
    constexpr const char* kTimer = "書き込み終わり";
    Common::startTimeForDebug(kTimer);
    const bool written = HttpAccessManager::writeFile(path, bytes);
    Common::stopTimeForDebug(kTimer);
    return written;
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

} // namespace

void HttpAccessManager::downloadZip(const std::string& url, const std::string& outputDir, Completion done) {
    OMBREL_LOG("ダウンロードしているので、ダウンロード中の通知を発行");
    createHttpRequest(url, outputDir, std::move(done));
}

void HttpAccessManager::createHttpRequest(const std::string& url, const std::string& outputDir, Completion done) {
    OMBREL_LOG("出力先%s url%s", outputDir.c_str(), url.c_str());
    OMBREL_LOG("ダウンロードサイズを表示します%zd", std::ptrdiff_t{0}); // of the request's body, which a GET lacks
    httpGet(url, [outputDir, done = std::move(done)](HttpResponse response) {
        OMBREL_LOG("ダウンロードの成功有無を確認%d", response.succeeded);
        if (response.succeeded && !response.body.empty())
            pushToUnzip(done, outputDir, std::move(response));
        else if (done)
            done(false);
    });
}

void HttpAccessManager::pushToUnzip(Completion done, const std::string& outputDir, HttpResponse response) {
    OMBREL_LOG("ダウンロードしているので、展開の通知を発行");
    postNotification(events::kUnzip);
    const Outcome outcome;
    const auto queueWrite = [outcome](const std::string& path, std::string bytes) {
        pushToWriteFile([outcome](bool written) { outcome.note(written); }, path, std::move(bytes));
        return true;
    };
    const auto draft = std::make_shared<std::unique_ptr<FolderUpdate>>();
    const auto moveIn = [outcome, draft] {
        outcome.note(!outcome.hasFailed() && *draft && (*draft)->commit());
        draft->reset();
    };
    auto& pool = TaskPool::getInstance();
    pool.enqueue(
        TaskPool::Queue::Other,
        [=, body = std::move(response.body)]() mutable {
            outcome.note(
                unpack(Source::Request, ZipReader::openMemory(std::move(body)), outputDir, queueWrite, *draft));
        },
        // The archive's writes are queued before the first of these, and each has been heard of before the second.
        [&pool, moveIn, report = outcome.reportTo(std::move(done))] {
            pool.enqueue(TaskPool::Queue::Io, {},
                         [&pool, moveIn, report] { pool.enqueue(TaskPool::Queue::Io, moveIn, report); });
        });
}

void HttpAccessManager::downloadZipp(const std::string& url, const std::string& outputDir, Completion done) {
    OMBREL_LOG("ダウンロードしているので、ダウンロード中の通知を発行");
    createDownloader(url, outputDir, std::move(done));
}

void HttpAccessManager::createDownloader(const std::string& url, const std::string& outputDir, Completion done) {
    const auto onData = [outputDir, done](const std::string& bytes) {
        OMBREL_LOG("downloaded success[%s]", outputDir.c_str());
        // Ended first, so that a listener of the unpacking may start the next download.
        DownloadManager::getInstance().cancelDownload();
        pushToUnzip(done, outputDir, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    };
    const auto onError = [done = std::move(done)](int errorCode, const std::string& error) {
        OMBREL_LOG("downloading error %s,エラーコード%d", error.c_str(), errorCode);
        if (done)
            done(false);
    };
    DownloadManager::getInstance().startDownload(url, onData, postProgress, onError);
}

void HttpAccessManager::pushToUnzip(Completion done, const std::string& outputDir,
                                    const std::vector<std::uint8_t>& data) {
    OMBREL_LOG("zip解凍はじめます。HttpAccessManager");
    postNotification(events::kUnzip);
    performAndReport(
        [outputDir, bytes = std::string(data.begin(), data.end())]() mutable {
            return unpackWhole(Source::Downloader, ZipReader::openMemory(std::move(bytes)), outputDir, writeTimed);
        },
        std::move(done));
}

void HttpAccessManager::pushToUnzip(Completion done, const std::string& outputDir, const std::string& zipName) {
    postNotification(events::kUnzip);
    const std::string path = pathIn(outputDir, zipName);
    OMBREL_LOG("出力先::%s\nzipファイル::%s\nファイルパスは::%s", outputDir.c_str(), zipName.c_str(), path.c_str());
    performAndReport([=] { return unpackWhole(Source::Disk, ZipReader::openFile(path), outputDir, writeFile); },
                     [path, done = std::move(done)](bool unpacked) {
                         if (unpacked)
                             FileSystem::getInstance().removeFile(path);
                         if (done)
                             done(unpacked);
                     });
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
