// Reads an answer as the row of numbers that it spells.
#pragma once

#include <string_view>
#include <vector>

namespace ombrel {

/// One number for each character; 0 for one that is not a digit.
inline std::vector<int> digitsOf(std::string_view answer) {
    std::vector<int> digits;
    for (const char character : answer)
        digits.push_back(character >= '0' && character <= '9' ? character - '0' : 0);
    return digits;
}

} // namespace ombrel
