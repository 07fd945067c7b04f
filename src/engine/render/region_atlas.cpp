// Reads a text atlas: pages, each opened by an empty line, and their regions, all with "key: values" lines.
#include "engine/render/region_atlas.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"

namespace ombrel {
namespace {

// Turns the text of an atlas into a map from region names to textures, corners and trimmed boxes.
// The text is first split into blocks, one for each line without a colon, and the lines with a
// colon after it become that block's values. The blocks are then walked in file order, because a
// region belongs to the page last named before it. A page that does not load gives up the whole
// atlas.
struct Block {
    std::string name;
    bool isPage = false;
    std::map<std::string, std::string> values;

    /// Two numbers and two more. Newer files give all four under one key, older ones a pair under each of two.
    Rect readRect(const std::string& joined, const std::string& origin, const std::string& size) {
        std::string text = values.contains(joined) ? values[joined] : values[origin] + " " + values[size];
        // Reading a number stops at a comma, so "2, 4, 30, 40" has to become plain spaced numbers
        // first.
        std::ranges::replace(text, ',', ' ');
        Rect rect;
        std::istringstream(text) >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height;
        return rect;
    }
};

std::string trim(const std::string& text) {
    // With the carriage return among these, an empty line in a file with Windows line ends still
    // counts as empty.
    constexpr const char* kSpace = " \t\r";
    const auto first = text.find_first_not_of(kSpace);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<Block> splitIntoBlocks(const std::string& text) {
    std::vector<Block> blocks;
    // True from the start, so the first name is a page even with no empty line before it.
    bool pageComes = true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (trim(line).empty())
            pageComes = true;
        else if (colon == std::string::npos)
            blocks.push_back({.name = trim(line), .isPage = std::exchange(pageComes, false)});
        else if (!blocks.empty())
            blocks.back().values[trim(line.substr(0, colon))] = trim(line.substr(colon + 1));
    }
    return blocks;
}

AtlasRegion makeRegion(Block& block, const TexturePtr& page) {
    SpriteFrame frame = SpriteFrame::of(page, block.readRect("bounds", "xy", "size"));
    frame.rotated = block.values["rotate"] == "true" || block.values["rotate"] == "90";
    AtlasRegion region{page, frame.getTextureCorners(), {{}, {1, 1}}};
    if (frame.rotated) // anticlockwise here, which is half a turn from a sprite sheet's way
        std::ranges::reverse(region.textureCorners);
    // Offsets of 5, 10, 100, 50 with a frame of 40 by 20 give a box at 0.05, 0.2 that is 0.4 by
    // 0.4. Without a usable untrimmed size the box stays the whole unit square, and nothing is
    // divided by zero.
    if (const Rect trimming = block.readRect("offsets", "offset", "orig"); !trimming.isEmpty()) {
        const Affine toFractions{{1 / trimming.size.width, 0}, {0, 1 / trimming.size.height}, {}};
        region.trimmedBox = toFractions.applyToRect({trimming.origin, frame.rect.size});
    }
    return region;
}

} // namespace

std::optional<RegionAtlas> readRegionAtlas(const std::string& file) {
    const auto text = FileSystem::getInstance().read(file);
    if (!text)
        return std::nullopt;
    RegionAtlas atlas;
    TexturePtr page;
    for (Block& block : splitIntoBlocks(*text)) {
        if (block.isPage)
            page = TextureCache::getInstance().addImage(std::filesystem::path(file).parent_path() / block.name);
        // The first block is a page, so this is reached without one only when an image did not
        // load.
        if (!page)
            return std::nullopt;
        if (!block.isPage)
            atlas.try_emplace(block.name, makeRegion(block, page));
    }
    if (atlas.empty()) {
        OMBREL_NOTICE("%s is not shown: it describes no regions", file.c_str());
        return std::nullopt;
    }
    return atlas;
}

} // namespace ombrel
