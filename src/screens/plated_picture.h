// What the title screen and the clear scene both show: a framed picture under a wooden plate, on a wooden wall.
#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace ombrel {

struct PlatedPicture {
    SpritePtr plate;
    SpritePtr picture;
};

struct PlatedPictureLayout {
    std::string plate;
    /// In widths of the scene.
    float plateWidth = 1;
    std::string picture;
    /// How far the plate reaches over the picture, in heights of the unscaled plate.
    float overlap = 0;
};

/// Where the lettering goes, in fractions of the plate.
inline constexpr Vec2 kPlateLettering{0.5f, 0.42f};

/// Makes the picture as large as it can be, and centres the two in the room above the banner.
PlatedPicture addPlatedPicture(Node& scene, const PlatedPictureLayout& layout);

} // namespace ombrel
