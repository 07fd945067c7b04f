// Collects the lines of the engine log.
#pragma once

#include <mutex>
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

/// Collects the notices, which would otherwise go to standard error, and silences them once it is gone.
class NoticeRecorder {
public:
    NoticeRecorder() {
        logging::forgetNotices();
        logging::setNoticeSink([this](std::string_view line) {
            const std::lock_guard lock(mutex);
            lines.emplace_back(line);
        });
    }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;
    ~NoticeRecorder() { logging::setNoticeSink({}); }

    /// The notices since the last call.
    std::vector<std::string> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

} // namespace ombrel
