// Fills the placeholder of a text that comes from data, and so must never reach printf as a pattern.
#pragma once

#include <string>
#include <string_view>

namespace ombrel {

/// Puts `value` in place of the first "%s", "%d" or "%i". "%%" is a percent sign, and all else is plain text.
std::string fillPlaceholder(std::string_view text, std::string_view value);
std::string fillPlaceholder(std::string_view text, int value);

} // namespace ombrel
