// The bones, pictures and animations of a JSON skeleton.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/region_atlas.h"

namespace ombrel {

/// Angles are anticlockwise degrees, as in the file.
struct Skeleton {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    /// The picture that a slot shows.
    struct Picture {
        std::size_t bone = 0;
        Affine pictureToBone;
        Quad quad;
        TexturePtr texture;
    };
    struct Key {
        float time = 0;
        Vec2 value;
        /// Whether the value holds until the next key, instead of moving evenly towards it.
        bool stepped = false;
    };
    /// Changes to a bone's set-up pose, in order of time. A rotation is the x of its value.
    struct BoneTimelines {
        std::vector<Key> translate;
        std::vector<Key> rotate;
        std::vector<Key> scale;
    };
    using Animation = std::map<std::string, BoneTimelines>;

    /// Absent, with one log line, for a missing or malformed file. Attachments other than regions are left out.
    static std::optional<Skeleton> read(const std::string& file, const RegionAtlas& atlas);

    /// Each bone's transform into the skeleton's space. An unknown animation gives the set-up pose.
    std::vector<Affine> pose(const std::string& animation, float time) const;

    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Picture> pictures;
    std::map<std::string, Animation> animations;
};

} // namespace ombrel
