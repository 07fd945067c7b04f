// How what is drawn mixes with what is there already.
#pragma once

namespace ombrel {

/// The values are those that emitter lists and title data store.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

/// Colours reach the blender multiplied by their alpha, so a source factor of `SourceAlpha` means the same as `One`.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    /// From stored numbers. One that names no factor leaves that side as in normal blending.
    static BlendFunc fromNumbers(int source, int destination);

    bool operator==(const BlendFunc&) const = default;
};

/// Whether a source pixel that is zero in every channel leaves the destination as it was. Its own term is zero
/// whatever its factor, so that depends on the destination's factor alone, which must then be one. The alpha channel
/// is always left alone by such a pixel.
constexpr bool leavesAloneWhereClear(BlendFunc blend) {
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSourceColor ||
           blend.destination == BlendFactor::OneMinusSourceAlpha;
}

inline constexpr BlendFunc kNormalBlend{};
inline constexpr BlendFunc kAdditiveBlend{BlendFactor::One, BlendFactor::One};

} // namespace ombrel
