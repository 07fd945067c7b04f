// The things that the benchmark measures. Each needs a process to itself, and throws std::runtime_error if it fails.
#pragma once

#include <filesystem>
#include <string>

#include "app/launch_options.h"

namespace ombrel::bench {

struct Setup {
    LaunchOptions launch;
    std::filesystem::path walkthrough;
    /// Does everything only briefly, which shows that it works and gives figures that mean little.
    bool quick = false;
};

struct Result {
    /// What was measured, beside its yardstick.
    std::string figures;
    std::string goal;
    bool isMet = false;
};

Result measureRest(const Setup& setup);
Result measureSprites(const Setup& setup);
Result measureFrames(const Setup& setup);
Result measureTap(const Setup& setup);
Result measurePropertyList(const Setup& setup);
Result measureLaunch(const Setup& setup);
Result measureMemory(const Setup& setup);

} // namespace ombrel::bench
