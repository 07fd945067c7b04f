// What the views of a hint picture and their layout both know of a hint's entries.
#pragma once

#include "engine/base/color.h"
#include "engine/base/variant.h"

namespace ombrel {

/// The ground of an item's view, and of a badge on a back.
inline constexpr Color3 kHintPaperColor{0xFA, 0xFA, 0xFA};

/// Whether a `HintViewEntry` or a `HintPictureRecord` is about an item, rather than a back.
inline bool isItemEntry(const VariantMap& entry) {
    return entry["isItem"].asBool() || entry["onItem"].asBool();
}

} // namespace ombrel
