// Fills the placeholder of a text that comes from data, and so must never reach printf as a pattern.
#include "core/placeholder.h"

namespace ombrel {

std::string fillPlaceholder(std::string_view text, std::string_view value) {
    std::string result;
    bool filled = false;
    while (!text.empty()) {
        const auto pair = text.substr(0, 2);
        if (pair == "%%") {
            result += '%';
            text.remove_prefix(2);
        } else if (!filled && (pair == "%s" || pair == "%d" || pair == "%i")) {
            result += value;
            filled = true;
            text.remove_prefix(2);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string fillPlaceholder(std::string_view text, int value) {
    return fillPlaceholder(text, std::to_string(value));
}

} // namespace ombrel
