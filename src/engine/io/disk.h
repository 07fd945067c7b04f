// The system calls under the file system, each of which a test can make fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ombrel::disk {

enum class Step { CreateFolder, Open, Write, Sync, Rename, SyncFolder, Remove };

/// Asked before each step that changes the disk, on the thread that takes it. Answers 0, or the errno to fail with.
using FaultHook = std::function<int(Step step, const std::string& path)>;
void setFaultHook(FaultHook hook);

// Each failure logs one line.

/// The last step that failed on this thread: its errno, and the file it was for.
struct Failure {
    int error = 0;
    std::string path;
};
Failure getLastFailure();

std::optional<std::string> read(const std::string& path);
bool createFolder(const std::string& path);
/// Whatever happens, the file holds either its old bytes or the new ones; after success they survive a power cut.
bool replace(const std::string& path, std::string_view bytes);
bool rename(const std::string& from, const std::string& to);
/// A file that is not there counts as removed.
bool remove(const std::string& path);

} // namespace ombrel::disk
