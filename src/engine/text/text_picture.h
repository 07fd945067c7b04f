// A painted text, ready to be drawn.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ombrel {

struct TextPicture {
    struct Piece {
        Quad quad;
        TexturePtr texture;
    };

    std::vector<Piece> pieces;
};

} // namespace ombrel
