// printf-style formatting into strings.
#include "engine/base/format.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace ombrel {

std::string format(const char* pattern, ...) {
    std::array<char, 256> buffer;
    std::va_list arguments;
    va_start(arguments, pattern);
    // Returns the length of the whole text even if the buffer cut it short.
    const int written = std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
    va_end(arguments);
    if (written < 0)
        return {};

    const auto length = static_cast<std::size_t>(written);
    // A text of 256 characters no longer fits, because of the terminating null.
    if (length < buffer.size())
        return {buffer.data(), length};

    std::string text(length, '\0');
    // The first pass used up the arguments, so they are started afresh.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), length + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace ombrel
