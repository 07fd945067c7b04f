// The text atlas that comes with a skeleton.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/renderer.h"

namespace ombrel {

struct AtlasRegion {
    TexturePtr texture;
    Corners textureCorners;
    /// Where the trimmed picture lies, in fractions of the untrimmed one.
    Rect trimmedBox;
};

using RegionAtlas = std::map<std::string, AtlasRegion>;

/// Loads the pages, which lie beside the file. Absent, with one log line, when the file or a page cannot be read.
std::optional<RegionAtlas> readRegionAtlas(const std::string& file);

} // namespace ombrel
