// Launching the game many times from one test: each launch needs a process of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/base/variant.h"
#include "replay/player.h"

namespace ombrel {

struct Ending {
    /// It returned, with no failed expectation, exception or sanitizer report.
    bool succeeded = false;
    /// By SIGKILL.
    bool killed = false;
    /// What it last gave to `tellParent`.
    Variant message;
};

/// Runs `work` in a fork of this process, which must not have launched the game. Work that hangs is ended.
Ending runApart(const std::function<void()>& work);
/// The same with a game that has just been launched on that data folder.
Ending playApart(const std::filesystem::path& dataDir, const std::function<void(Player&)>& play);

/// The message is a list or a map.
void tellParent(const Variant& message);
/// Ends the process as a power cut would: nothing more is written.
[[noreturn]] void pullThePlug();

LaunchOptions getLaunchOptions(const std::filesystem::path& dataDir);
/// An empty scratch folder.
std::filesystem::path newDataDir();

// scripts/soak makes the long form of a check through these two.

/// OMBREL_ROUNDS, or else `usual`.
int getRounds(int usual);
/// OMBREL_SEED, or else 1.
std::uint32_t getSeed();

} // namespace ombrel
