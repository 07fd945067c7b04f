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

/// The last step that failed on this thread: its errno, and the file it was for. Safe to ask even once the thread's
/// objects are gone, as at the end of the process; the path is then empty.
struct Failure {
    int error = 0;
    std::string path;
};
Failure getLastFailure();

std::optional<std::string> read(const std::string& path);
bool createFolder(const std::string& path);
/// Whatever happens, the file holds either its old bytes or the new ones; after success they survive a power cut.
bool replace(const std::string& path, std::string_view bytes);
/// Writes a new file, or over one, piece by piece: `fill` hands each piece to the function that it is given, which
/// answers whether it was written, and answers whether all went well. Not atomic, so only for a file that nothing
/// reads before it is whole, such as one in a draft; after success its bytes survive a power cut.
using Pieces = std::function<bool(const std::function<bool(std::string_view piece)>& write)>;
bool writePieces(const std::string& path, const Pieces& fill);
bool rename(const std::string& from, const std::string& to);
/// A file that is not there counts as removed.
bool remove(const std::string& path);

} // namespace ombrel::disk
