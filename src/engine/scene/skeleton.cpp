// Reads a JSON skeleton, and poses it.
#include "engine/scene/skeleton.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/file_system.h"

namespace ombrel {
namespace {

using Json = nlohmann::json;

/// Null, which reads as an empty list or map, for a missing key.
const Json& member(const Json& object, const std::string& key) {
    // Static, because a reference to it is returned. Looking up a key in a null value finds
    // nothing either, so calls can be nested without checking each level.
    static const Json kNothing;
    const auto found = object.find(key);
    return found != object.end() ? *found : kNothing;
}

// Scales along the axes first, then rotates, then moves. A rotation of 90 with the scale (2, 1)
// turns the x axis into (0, 2).
Affine place(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 along = Vec2::towards(rotation);
    return {along * scale.x, along.perpendicular() * scale.y, position};
}

// The fallback stands in for a missing key only. A value of the wrong type throws, and
// `Skeleton::read` then refuses the file.
Vec2 readPair(const Json& object, const char* xKey, const char* yKey, float fallback) {
    return {object.value(xKey, fallback), object.value(yKey, fallback)};
}

/// From "rrggbbaa".
Color4 readColor(const Json& object) {
    const std::string text = object.value("color", "");
    std::uint32_t rgba = 0xffffffff;
    // Text that does not start with a hexadecimal number leaves the opaque white set above.
    // "ff800040" gives red 255, green 128, blue 0 and alpha 64.
    std::from_chars(text.data(), text.data() + text.size(), rgba, 16);
    const auto byte = [rgba](unsigned shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

// Gives an index rather than a pointer, which stays right while `readBones` is still adding to the
// list.
std::size_t findBone(const Skeleton& skeleton, const std::string& name) {
    const auto found = std::ranges::find(skeleton.bones, name, &Skeleton::Bone::name);
    if (found == skeleton.bones.end())
        throw std::runtime_error("no bone is called " + name);
    return found - skeleton.bones.begin();
}

void readBones(const Json& root, Skeleton& skeleton) {
    for (const Json& entry : root.at("bones")) {
        Skeleton::Bone bone{.name = entry.at("name").get<std::string>(),
                            .position = readPair(entry, "x", "y", 0),
                            .rotation = entry.value("rotation", 0.0f),
                            .scale = readPair(entry, "scaleX", "scaleY", 1)};
        // Only the bones read so far are searched, so a parent has to be listed before its
        // children. `pose` depends on that order.
        if (entry.contains("parent"))
            bone.parent = findBone(skeleton, entry.value("parent", ""));
        skeleton.bones.push_back(bone);
    }
}

/// Older files map names to skins, newer ones list them.
const Json& findDefaultSkin(const Json& root) {
    const Json& skins = member(root, "skins");
    // In a map of skins this loop finds no entry named "default", and the lookup by key below
    // takes over. In a list that lookup finds nothing, so a list without a default skin yields
    // null and no pictures.
    for (const Json& skin : skins)
        if (member(skin, "name") == "default")
            return member(skin, "attachments");
    return member(skins, "default");
}

void readPictures(const Json& root, const RegionAtlas& atlas, Skeleton& skeleton) {
    const Json& skin = findDefaultSkin(root);
    // The pictures keep the order of the slots.
    for (const Json& slot : member(root, "slots")) {
        const std::string name = slot.value("attachment", "");
        const Json& entry = member(member(skin, slot.value("name", "")), name);
        // A slot with nothing attached, or with something other than a plain region, is skipped
        // without failing the whole skeleton. A region missing from the atlas, below, does fail
        // it.
        if (entry.is_null() || entry.value("type", "region") != "region")
            continue;
        // An explicit path wins, then the entry's own name, then the name the slot uses.
        const std::string path = entry.value("path", entry.value("name", name));
        const auto found = atlas.find(path);
        if (found == atlas.end())
            throw std::runtime_error("the atlas has no region called " + path);

        const AtlasRegion& region = found->second;
        const Vec2 size = readPair(entry, "width", "height", 0);
        // The region's box is given in fractions of the picture, which is centred on its own
        // origin. At 100 by 50, a box from 0.1 to 0.9 across spans -40 to 40.
        skeleton.pictures.push_back({
            .bone = findBone(skeleton, slot.value("bone", "")),
            .pictureToBone = place(readPair(entry, "x", "y", 0), entry.value("rotation", 0.0f),
                                   readPair(entry, "scaleX", "scaleY", 1)),
            .quad = {.rect = place(-size / 2, 0, size).applyToRect(region.trimmedBox),
                     .color = modulate(readColor(slot), readColor(entry)),
                     .textureCorners = region.textureCorners,
                     .blend = slot.value("blend", "") == "additive" ? kAdditiveBlend : kNormalBlend},
            .texture = region.texture,
        });
    }
}

// Every curve but "stepped" is treated as a straight line. The keys are sorted because `sample`
// does a binary search; the sort is stable, so of several keys at one time the last in the file
// takes effect from then on.
template <class ReadValue>
std::vector<Skeleton::Key> readKeys(const Json& timeline, ReadValue readValue) {
    std::vector<Skeleton::Key> keys;
    for (const Json& key : timeline)
        keys.push_back({key.value("time", 0.0f), readValue(key), member(key, "curve") == "stepped"});
    std::ranges::stable_sort(keys, {}, &Skeleton::Key::time);
    return keys;
}

Skeleton::Animation readAnimation(const Json& entry) {
    const auto offset = [](const Json& key) { return readPair(key, "x", "y", 0); };
    // An angle is kept in the x of a pair, so that one kind of key and one `sample` serve all the
    // timelines. `poseBone` reads it back from there.
    const auto angle = [](const Json& key) { return Vec2{key.value("angle", key.value("value", 0.0f)), 0}; };
    const auto factor = [](const Json& key) { return readPair(key, "x", "y", 1); };
    Skeleton::Animation animation;
    for (const auto& [bone, timelines] : member(entry, "bones").items())
        animation[bone] = {readKeys(member(timelines, "translate"), offset),
                           readKeys(member(timelines, "rotate"), angle), readKeys(member(timelines, "scale"), factor)};
    return animation;
}

// Before the first key, or without any keys, the caller's neutral value holds; after the last key,
// its value stays. Between keys at 0 and 1 with the values 0 and 10, the time 0.25 gives 2.5.
Vec2 sample(const std::vector<Skeleton::Key>& keys, float time, Vec2 beforeFirst) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Skeleton::Key::time);
    if (next == keys.begin())
        return beforeFirst;
    const Skeleton::Key& last = *std::prev(next);
    if (next == keys.end() || last.stepped)
        return last.value;
    // The search guarantees that the next key is strictly later than `time` and the last one is
    // not, so the divisor is above zero even where keys share a time.
    return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

// Keys are relative to the bone's resting place: translation and rotation are added, scale is
// multiplied. Hence the neutral values are zero for the first two and 1 for scale.
Affine poseBone(const Skeleton::Bone& bone, const Skeleton::BoneTimelines& timelines, float time) {
    const Vec2 stretch = sample(timelines.scale, time, {1, 1});
    return place(bone.position + sample(timelines.translate, time, {}),
                 bone.rotation + sample(timelines.rotate, time, {}).x,
                 {bone.scale.x * stretch.x, bone.scale.y * stretch.y});
}

} // namespace

std::optional<Skeleton> Skeleton::read(const std::string& file, const RegionAtlas& atlas) {
    const auto text = FileSystem::getInstance().read(file);
    if (!text)
        return std::nullopt;
    // Broken JSON, missing keys, wrong types and unknown bones or regions all throw, and end here
    // as one notice and no skeleton. A half-read skeleton never gets out.
    try {
        const Json root = Json::parse(*text);
        Skeleton skeleton;
        // The bones must be read first, because the pictures look them up by name.
        readBones(root, skeleton);
        readPictures(root, atlas, skeleton);
        for (const auto& [name, entry] : member(root, "animations").items())
            skeleton.animations[name] = readAnimation(entry);
        return skeleton;
    } catch (const std::exception& error) {
        OMBREL_NOTICE("%s is not shown: it is no usable skeleton: %s", file.c_str(), error.what());
        return std::nullopt;
    }
}

// The result has one transform for each bone, in the order of `bones`, so a picture's bone index
// fits it directly. An unknown animation, or a bone the animation does not mention, gives the
// resting pose. The time is used as it is, without looping.
std::vector<Affine> Skeleton::pose(const std::string& animation, float time) const {
    static const BoneTimelines kStill;
    const auto moves = animations.find(animation);
    std::vector<Affine> transforms;
    for (const Bone& bone : bones) {
        const bool moved = moves != animations.end() && moves->second.contains(bone.name);
        const Affine own = poseBone(bone, moved ? moves->second.at(bone.name) : kStill, time);
        // The parent's transform is already in the list, since parents come before their children.
        transforms.push_back(bone.parent ? transforms[*bone.parent] * own : own);
    }
    return transforms;
}

} // namespace ombrel
