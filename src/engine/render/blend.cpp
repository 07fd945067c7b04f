// Blend functions from stored numbers.
#include "engine/render/blend.h"

namespace ombrel {
namespace {

// Checks each stored number by itself and puts the normal blend's factor for that side in place of
// one outside the enumeration: source 1 with destination 5 gives `One` and `OneMinusSourceAlpha`.
BlendFactor factorOf(int number, BlendFactor fallback) {
    const auto factor = static_cast<BlendFactor>(number);
    const bool known = factor == BlendFactor::Zero || factor == BlendFactor::One ||
                       (factor >= BlendFactor::SourceColor && factor <= BlendFactor::OneMinusDestinationColor);
    return known ? factor : fallback;
}

} // namespace

BlendFunc BlendFunc::fromNumbers(int source, int destination) {
    return {factorOf(source, kNormalBlend.source), factorOf(destination, kNormalBlend.destination)};
}

} // namespace ombrel
