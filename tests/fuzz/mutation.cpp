// Small random damage to a file's bytes.
#include "fuzz/mutation.h"

#include <array>

namespace ombrel {
namespace {

// Damages a string in place, with every choice drawn from the caller's generator, so the same seed
// gives the same damage. Half of the draws in mutate() go to exaggerateNumber(), which leaves
// bytes without a digit from its starting place on as they are.
constexpr std::array kExtremes{"0",     "-1",    "1e-44",      "0.0001",      "65536",      "3e38", "-3e38",
                               "1e308", "1e999", "2147483647", "-2147483648", "4294967296", "nan",  "-inf"};
constexpr std::size_t kLongestStretch = 64;

} // namespace

void exaggerateNumber(std::string& bytes, std::mt19937& chance) {
    constexpr const char* kNumeric = "-.0123456789";
    const std::size_t digit = bytes.find_first_of("0123456789", chance() % (bytes.size() + 1));
    if (digit == std::string::npos)
        return;
    // From the 2 in "x=-12.5;" this goes back to the minus sign. If the number opens the text,
    // npos + 1 wraps to 0.
    const std::size_t start = bytes.find_last_not_of(kNumeric, digit) + 1;
    bytes.replace(start, bytes.find_first_not_of(kNumeric, digit) - start, kExtremes[chance() % kExtremes.size()]);
}

void mutate(std::string& bytes, std::mt19937& chance) {
    // The place may be the very end, which the string calls below accept, and empty bytes cause no
    // division by zero.
    const std::size_t place = chance() % (bytes.size() + 1);
    const std::size_t length = 1 + chance() % kLongestStretch;
    switch (chance() % 8) {
    case 0:
        bytes.replace(place, 1, 1, static_cast<char>(chance()));
        break;
    case 1:
        bytes.erase(place, length);
        break;
    case 2:
        bytes.insert(place, bytes.substr(place, length));
        break;
    case 3:
        bytes.resize(place);
        break;
    default:
        exaggerateNumber(bytes, chance);
    }
}

} // namespace ombrel
