// Collects the lines of the engine log.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace ombrel {

/// Turns the log on while it exists. Take the lines only while no background work is running.
class LogRecorder {
public:
    LogRecorder() {
        logging::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { logging::setSink({}); }

    /// The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

} // namespace ombrel
