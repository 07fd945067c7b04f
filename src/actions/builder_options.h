// What the builders of the action kit take besides their main arguments.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/scene/node.h"

namespace ombrel {

/// One picture or several, without the missing ones.
class Pictures {
public:
    Pictures() = default;
    template <std::derived_from<Node> T>
    Pictures(const std::shared_ptr<T>& picture) {
        add(picture);
    }
    Pictures(std::initializer_list<NodePtr> pictures) {
        for (const auto& picture : pictures)
            add(picture);
    }

    void add(const NodePtr& picture) {
        if (picture)
            nodes.push_back(picture);
    }
    bool empty() const { return nodes.empty(); }
    auto begin() const { return nodes.begin(); }
    auto end() const { return nodes.end(); }

private:
    std::vector<NodePtr> nodes;
};

/// How a new picture starts out.
struct Placement {
    bool transparent = false;
    /// Whether it is added to the parent that it is measured on.
    bool add = false;
};
/// On its parent, waiting to be faded in.
inline constexpr Placement kHidden{.transparent = true, .add = true};
/// On its parent, and seen whenever that is.
inline constexpr Placement kShown{.transparent = false, .add = true};

struct SwingOptions {
    /// Swings through to the other side before it comes to rest.
    bool both = false;
    std::uint32_t times = 1;
    /// Heard at the first turning point of each swing.
    std::string sound;
    ShowType showType = ShowType::Play;
};

/// A swing that moves rather than turns, and is silent.
struct SwayOptions {
    /// Sways through to the other side before it comes to rest.
    bool both = false;
    std::uint32_t times = 1;
};

struct JumpOptions {
    std::string sound;
    ShowType showType = ShowType::Play;
    int jumps = 1;
};

struct CloudOptions {
    /// As a hold: the cloud does not go away again.
    static constexpr float kStay = -1;

    float time = 0.5f;
    float hold = time;
    ShowType showType = ShowType::Play;
    /// Heard when the cloud is fully shown.
    std::string sound = "nyu.mp3";
};

/// A child picture, and the point of its parent, in fractions, that it is to turn and scale about.
struct Pivot {
    std::string name;
    Vec2 anchor;
};

struct ReplayOptions {
    /// Half of it comes before each pass, and half after.
    float loopPause = 0;
    /// Follows each character of an answer.
    float stepPause = 0;
    ActionPtr first;
    ActionPtr last;
};

struct BlackOut {
    /// Heard once all is black.
    std::string sound;
    float in = 0;
    float hold = 0;
    float out = 0;
    /// The z-order of the cover.
    int zOrder = 0;
};

/// Sizes are fractions of the parent's width.
struct WaveOptions {
    float time = 0;
    /// Times the width, the numbers of columns and rows.
    Size grid;
    int waves = 1;
    float amplitude = 0;
    std::uint32_t times = 1;
};

struct Blink {
    float wait = 0;
    float in = 0;
    float hold = 0;
    float out = 0;
    bool forever = false;
};

struct DoorOptions {
    /// A picture of `back` that fades in first and carries the door. Without it, the view carries it.
    std::string doorPicture;
    int back = 0;
    /// The open door or, with `swap`, the child that shows it closed.
    std::string openName;
    std::string insidePicture;
    std::string sound;
    bool swap = false;
};

struct DriverOptions {
    int zOrder = 0;
    /// Shows a hole at each point, rather than taking a screw's picture away.
    bool withHoles = false;
};

/// One of a set of items that together give a hint.
struct SetItem {
    std::string key;
    int index = 0;
    std::string sound;
    std::string hintSound;
    /// The flags of the whole set. Without any, the item is a set by itself.
    std::vector<float> flagIDs;
    /// Set with the touch's other effects when the hint shows.
    float pendingFlag = 0;
};

/// Points and sizes are in the space of the parent.
struct Firework {
    ColorF color;
    Vec2 from;
    Vec2 to;
    float burstSpeed = 0;
    Vec2 gravity;
    float size = 0;
};

struct FireworkSounds {
    bool rise = true;
    bool burst = true;
    ShowType showType = ShowType::Play;
};

} // namespace ombrel
