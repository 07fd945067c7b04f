// The long form of fuzzing: libFuzzer's entry points, for the format that OMBREL_FUZZ_FORMAT names.
#include <cstdint>
#include <cstdlib>

#include "fuzz/harness.h"
#include "fuzz/mutation.h"

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const format = std::getenv("OMBREL_FUZZ_FORMAT");
    static ombrel::Harness harness(format != nullptr ? format : "");
    harness.feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Numbers are parsed inside the standard library, where coverage cannot lead the fuzzer to the extreme ones.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    if (seed % 4 != 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::mt19937 chance(seed);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ombrel::exaggerateNumber(bytes, chance);
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}

} // extern "C"
