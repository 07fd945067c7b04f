// The settings of a particle system, as particle editors export them.
#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/variant.h"
#include "engine/render/blend.h"

namespace ombrel {

/// Each particle draws its own value from `value` ± `variance`.
template <class T>
struct Varying {
    T value{};
    T variance{};
};

/// Times are seconds, sizes and distances points. Directions are anticlockwise degrees from the right, spins clockwise.
struct Emitter {
    enum class Mode { Gravity, Radius };
    static constexpr float kEndless = -1;
    /// As an end size or an end radius: no change over the particle's life.
    static constexpr float kSameAsStart = -1;
    static constexpr int kMaxParticles = 10'000;

    static Emitter fromList(const VariantMap& list);

    /// How many particles may live at once; no more than `kMaxParticles` do.
    int totalParticles = 0;
    /// Particles a second. Without it, as many as keep `totalParticles` alive.
    std::optional<float> emissionRate;
    float duration = kEndless;
    Varying<float> life;
    Vec2 positionVariance;
    Varying<float> angle;
    Varying<float> startSize;
    Varying<float> endSize;
    Varying<float> startSpin;
    Varying<float> endSpin;
    Varying<ColorF> startColor;
    Varying<ColorF> endColor;
    BlendFunc blend;
    Mode mode = Mode::Gravity;

    // Gravity mode: particles fly.
    Varying<float> speed;
    Vec2 gravity;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;

    // Radius mode: particles circle the emitter.
    Varying<float> startRadius;
    Varying<float> endRadius;
    Varying<float> degreesPerSecond;
};

} // namespace ombrel
