// The engine log: diagnostics that carry no behaviour and cost nothing while the log is off.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/format.h"

namespace ombrel::logging {

using Sink = std::function<void(std::string_view line)>;

/// Turns the log on, or off with an empty sink. Lines come from any thread, one at a time.
void setSink(Sink sink);
bool isEnabled();
void write(std::string_view line);

/// Where notices go: standard error until it is replaced. An empty sink silences them.
void setNoticeSink(Sink sink);

/// Tells the person at the terminal of something a player would otherwise meet only as a blank picture, a silent
/// game or lost progress, whether or not the log is on. The same line is told once in a run; with the log on it goes
/// to the log instead, so that it is not printed twice.
void notice(std::string_view line);

/// Forgets which notices were told, so that a test can hear one again.
void forgetNotices();

} // namespace ombrel::logging

/// Logs a printf-style line. The arguments are not evaluated while the log is off.
#define OMBREL_LOG(...)                                                                                                \
    (::ombrel::logging::isEnabled() ? ::ombrel::logging::write(::ombrel::format(__VA_ARGS__)) : void())

/// Tells a printf-style notice, once in a run.
#define OMBREL_NOTICE(...) ::ombrel::logging::notice(::ombrel::format(__VA_ARGS__))
