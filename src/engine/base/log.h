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

} // namespace ombrel::logging

/// Logs a printf-style line. The arguments are not evaluated while the log is off.
#define OMBREL_LOG(...)                                                                                                \
    (::ombrel::logging::isEnabled() ? ::ombrel::logging::write(::ombrel::format(__VA_ARGS__)) : void())
