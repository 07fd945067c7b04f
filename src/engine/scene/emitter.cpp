// Reads an emitter from the property list of a particle editor.
#include "engine/scene/emitter.h"

#include <cmath>
#include <string>

namespace ombrel {
namespace {

float readNumber(const VariantMap& list, std::string_view key) {
    const float number = list[key].asFloat();
    // NaN and infinity become 0, so that they do not spread into the positions and sizes computed
    // from these settings.
    return std::isfinite(number) ? number : 0;
}

Varying<float> readVarying(const VariantMap& list, const std::string& key) {
    // The spread lies under the same key with a suffix, as in "speed" and "speedVariance".
    return {readNumber(list, key), readNumber(list, key + "Variance")};
}

Vec2 readVector(const VariantMap& list, const std::string& key) {
    // The suffix is a small letter with nothing between: "gravity" is read from "gravityx" and
    // "gravityy".
    return {readNumber(list, key + "x"), readNumber(list, key + "y")};
}

Varying<ColorF> readVaryingColor(const VariantMap& list, const std::string& key) {
    // The channel comes last in the key, after the variance: "startColorRed", but
    // "startColorVarianceRed". `readVarying` puts the suffix at the very end and cannot be used
    // here.
    const auto readColor = [&](const std::string& prefix) {
        return ColorF{readNumber(list, prefix + "Red"), readNumber(list, prefix + "Green"),
                      readNumber(list, prefix + "Blue"), readNumber(list, prefix + "Alpha")};
    };
    return {readColor(key), readColor(key + "Variance")};
}

} // namespace

Emitter Emitter::fromList(const VariantMap& list) {
    // The settings of both modes are read whatever the mode is, and a type other than 1 means
    // gravity. The two accelerations are spelled out because their variance keys shorten the word
    // to "Accel". In radius mode a particle goes from "maxRadius" to "minRadius".
    Emitter emitter{
        .totalParticles = list["maxParticles"].asInt(),
        .duration = readNumber(list, "duration"),
        .life = readVarying(list, "particleLifespan"),
        .positionVariance = readVector(list, "sourcePositionVariance"),
        .angle = readVarying(list, "angle"),
        .startSize = readVarying(list, "startParticleSize"),
        .endSize = readVarying(list, "finishParticleSize"),
        .startSpin = readVarying(list, "rotationStart"),
        .endSpin = readVarying(list, "rotationEnd"),
        .startColor = readVaryingColor(list, "startColor"),
        .endColor = readVaryingColor(list, "finishColor"),
        .mode = list["emitterType"].asInt() == 1 ? Mode::Radius : Mode::Gravity,
        .speed = readVarying(list, "speed"),
        .gravity = readVector(list, "gravity"),
        .radialAcceleration = {readNumber(list, "radialAcceleration"), readNumber(list, "radialAccelVariance")},
        .tangentialAcceleration = {readNumber(list, "tangentialAcceleration"),
                                   readNumber(list, "tangentialAccelVariance")},
        .startRadius = readVarying(list, "maxRadius"),
        .endRadius = readVarying(list, "minRadius"),
        .degreesPerSecond = readVarying(list, "rotatePerSecond"),
    };
    // A rate that is zero, negative or not finite leaves the field empty, which means as many
    // particles as keep `totalParticles` alive.
    if (const float rate = readNumber(list, "emissionRate"); rate > 0)
        emitter.emissionRate = rate;
    // The destination key decides alone: without it the default blend stays, even if the list
    // names a source.
    if (list.has("blendFuncDestination"))
        emitter.blend = BlendFunc::fromNumbers(list["blendFuncSource"].asInt(), list["blendFuncDestination"].asInt());
    return emitter;
}

} // namespace ombrel
