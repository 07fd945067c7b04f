// Moves to another back: the rule that reads them from the data, and the queue of those that wait.
#pragma once

#include <optional>
#include <vector>

#include "core/types.h"
#include "engine/base/variant.h"

namespace ombrel {

struct Warp {
    /// The back to show; 0 or below means no warp.
    int warpID = 0;
    ReplaceType replaceType = ReplaceType::Fade;

    bool operator==(const Warp&) const = default;
};

class WarpManager {
public:
    static WarpManager& getInstance();

    /// The warp that the keys of a touch area or an arrow ask for now.
    static Warp getWarpStruct(const VariantMap& map);
    /// The map's "replaceType", which is a fade unless it says otherwise.
    static ReplaceType getReplaceType(const VariantMap& map);
    /// Whether the warp leads to a back that has a picture. A back that lacks it is logged and noted for crash reports.
    static bool isPossible(Warp warp);
    /// Changes the back and answers true, if the warp is possible.
    static bool perform(Warp warp);

    void push(Warp warp) { queue.push_back(warp); }
    /// The first warp of the queue, if any. The others are dropped.
    std::optional<Warp> take();
    void clear() { queue.clear(); }

private:
    std::vector<Warp> queue;
};

} // namespace ombrel
