// Reads sprite sheets and keeps their frames.
#include "engine/render/sprite_frame_cache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "engine/render/texture_cache.h"

namespace ombrel {
namespace {

/// What a format calls the values of a frame.
struct FrameKeys {
    std::string_view rect;
    std::string_view rotated;
    std::string_view offset;
    std::string_view originalSize;
};
constexpr FrameKeys kFormat2{"frame", "rotated", "offset", "sourceSize"};
constexpr FrameKeys kFormat3{"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"};

/// The numbers of a text like "{{2,4},{60,80}}"; zero for those that it lacks.
std::array<float, 4> readNumbers(const Variant& value) {
    const std::string text = value.asString();
    std::array<float, 4> numbers{};
    std::size_t position = 0;
    for (float& number : numbers) {
        // Skips braces, commas and spaces alike, so the nesting is not checked: "{5,-10}" gives 5,
        // -10, 0, 0. The search must come before the indexing below, which needs a position inside
        // the text.
        position = text.find_first_not_of("{}, ", position);
        if (position == std::string::npos)
            break;
        // On text that is no number, from_chars leaves the zero in place and does not advance, so
        // the remaining numbers stay zero too.
        position = std::from_chars(&text[position], text.data() + text.size(), number).ptr - text.data();
        // from_chars also accepts "inf" and "nan", and a NaN width would slip past the test for
        // `<= 0` in readFrame.
        if (!std::isfinite(number))
            number = 0;
    }
    return numbers;
}

bool liesWithinTexture(const SpriteFrame& frame) {
    return std::ranges::all_of(frame.getTextureCorners(), [](Vec2 corner) {
        return Rect{{}, {1, 1}}.contains(corner);
    });
}

std::optional<SpriteFrame> readFrame(const VariantMap& entry, const TexturePtr& texture) {
    // Chosen for each entry by the key that it has, not by a format number of the sheet.
    const FrameKeys& keys = entry.has(kFormat3.rect) ? kFormat3 : kFormat2;
    const auto [x, y, width, height] = readNumbers(entry[keys.rect]);
    SpriteFrame frame = SpriteFrame::of(texture, {{x, y}, {width, height}});
    frame.rotated = entry[keys.rotated].asBool();
    const auto offset = readNumbers(entry[keys.offset]);
    frame.offset = {offset[0], offset[1]};
    // Without a usable size, the frame keeps the one that `of` gave it, that of the trimmed
    // picture.
    if (const auto original = readNumbers(entry[keys.originalSize]); original[0] > 0 && original[1] > 0)
        frame.originalSize = {original[0], original[1]};
    // Needs `rotated` to be set already, since the corners depend on it: a rotated 60 x 80 at (2,
    // 4) covers 80 x 60 pixels, so its texture must be at least 82 wide and 64 high.
    if (width <= 0 || height <= 0 || !liesWithinTexture(frame))
        return std::nullopt;
    return frame;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    return immortal<SpriteFrameCache>();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile, const TexturePtr& texture) {
    if (!texture)
        return;
    const Variant sheet = readPropertyList(listFile);
    if (sheet.isNull())
        return;
    // Kept with each frame, so that removal can find the frames by the resolved path rather than
    // by the name the caller used.
    const std::string listPath = FileSystem::getInstance().resolve(listFile);
    const VariantMap frames = sheet["frames"].asMap();
    std::size_t usable = 0;
    for (const auto& [name, value] : frames) {
        const auto frame = readFrame(value.asMap(), texture);
        if (!frame)
            continue;
        // Counts what could be read, whether or not its name was free, so loading a sheet twice
        // raises no notice.
        ++usable;
        const Entry entry{std::make_shared<SpriteFrame>(*frame), listPath};
        entries.try_emplace(name, entry);
        // An alias shares the frame and the list's path, so both names go when the list is
        // removed.
        for (const Variant& alias : value["aliases"].asList())
            entries.try_emplace(alias.asString(), entry);
    }
    // The first test is for a list without frames, where 0 < 0 would stay silent.
    if (usable == 0 || usable < frames.size())
        OMBREL_NOTICE("%s: only %zu of its %zu frames can be used, the others are damaged", listFile.c_str(), usable,
                      frames.size());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile, const std::string& pictureFile) {
    addSpriteFramesWithFile(listFile, TextureCache::getInstance().addImage(pictureFile));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& listFile) {
    const std::string listPath = FileSystem::getInstance().resolve(listFile);
    // Frames from addSpriteFrame have an empty path, and a list that resolves to none would
    // otherwise erase them all. Whoever still holds a removed frame keeps it alive.
    if (!listPath.empty())
        std::erase_if(entries, [&](const auto& named) { return named.second.listPath == listPath; });
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, SpriteFrame frame) {
    // Replaces the whole entry, path included, so a frame put over a sheet's one outlasts the
    // removal of that sheet.
    entries[name] = {.frame = std::make_shared<SpriteFrame>(std::move(frame))};
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto found = entries.find(name);
    return found != entries.end() ? found->second.frame : nullptr;
}

} // namespace ombrel
