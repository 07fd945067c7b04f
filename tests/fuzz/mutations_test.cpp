// The short form of fuzzing: every seed, whole and with a fixed series of damage.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/io/disk.h"
#include "fuzz/harness.h"
#include "fuzz/mutation.h"
#include "support/paths.h"

namespace ombrel {
namespace {

// Feeds each seed of a format to one harness, first whole, when it must be accepted, and then in
// damaged copies that may be refused but must not throw.
constexpr int kRounds = 300;

using DamagedInput = testing::TestWithParam<std::string>;

TEST_P(DamagedInput, IsRefusedOrUsable) {
    Harness harness(GetParam());
    const std::filesystem::directory_iterator seeds(sourceDir() / "tests/fuzz/seeds" / GetParam());
    int refused = 0;
    // A directory is listed in no fixed order; the set sorts it.
    for (const auto& file : std::set(begin(seeds), end(seeds))) {
        const std::string seed = disk::read(file.path()).value();
        EXPECT_TRUE(harness.feed(seed)) << file;
        for (int round = 0; round < kRounds; ++round) {
            // The round is the seed, so a failing round can be repeated. It also sets the damage:
            // round 5 gets three mutations.
            std::mt19937 chance(round);
            std::string bytes = seed;
            for (int count = 0; count <= round % 3; ++count)
                mutate(bytes, chance);
            // The test stops at the first throw, because feed() clears the scene only when its
            // reader returns.
            ASSERT_NO_THROW(refused += harness.feed(bytes) ? 0 : 1) << testing::PrintToString(bytes);
        }
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedInput, testing::ValuesIn(Harness::getFormats()), [](const auto& format) {
    std::string name = format.param;
    // GoogleTest allows only letters, digits and underscores in these names.
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace ombrel
