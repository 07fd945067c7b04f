// A particle list of one particle, for tests that need to see a particle where it is.
#pragma once

#include "engine/base/variant.h"
#include "engine/io/encoding.h"
#include "engine/render/image.h"

namespace ombrel {

/// One red particle of side 10, born at once and living for 2 s, with a white texture: where it lies is red.
inline VariantMap oneRedParticle() {
    return {{"maxParticles", 1},
            {"emissionRate", 1000},
            {"duration", 0.002},
            {"particleLifespan", 2},
            {"startParticleSize", 10},
            {"finishParticleSize", -1},
            {"startColorRed", 1},
            {"startColorAlpha", 1},
            {"finishColorRed", 1},
            {"finishColorAlpha", 1},
            {"textureImageData", encodeBase64(Image(4, 4, withAlpha(colors::kWhite)).encode())}};
}

} // namespace ombrel
