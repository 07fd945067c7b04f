// The source of all chance.
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/immortal.h"
#include "engine/base/synchronized.h"

namespace ombrel {
namespace {

// Draws numbers from one shared generator and holds its lock through each draw or reseeding, so
// that threads take turns.
struct Chance {
    std::mt19937 generator{std::random_device()()};
};

template <class Distribution>
auto draw(Distribution distribution) {
    return distribution(immortal<Synchronized<Chance>>().lock()->generator);
}

} // namespace

void seedRandom(std::uint32_t seed) {
    immortal<Synchronized<Chance>>().lock()->generator.seed(seed);
}

int randomInt(int low, int high) {
    // With `high` below `low` the range shrinks to `low` alone, so (5, 2) gives 5; the
    // distribution requires ordered bounds.
    return draw(std::uniform_int_distribution(low, std::max(low, high)));
}

float randomFloat(float low, float high) {
    return std::lerp(low, high, draw(std::uniform_real_distribution<float>()));
}

} // namespace ombrel
