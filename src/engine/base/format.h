// printf-style formatting into strings, for patterns that the compiler can check.
#pragma once

#include <string>

namespace ombrel {

/// Only for patterns written in the source. A text from data is never a pattern.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

} // namespace ombrel
