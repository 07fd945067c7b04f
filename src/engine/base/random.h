// The source of all chance, which tests and replays seed to repeat a run.
#pragma once

#include <cstdint>

namespace ombrel {

/// Seeded from the system until this is called. Like the two below, safe on any thread.
void seedRandom(std::uint32_t seed);
/// From `low` to `high`, both included.
int randomInt(int low, int high);
float randomFloat(float low, float high);

} // namespace ombrel
