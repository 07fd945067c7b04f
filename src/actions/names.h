// The naming rule of a back's scripted pictures, and the sounds that several builders share.
#pragma once

#include <string>

#include "engine/base/format.h"

namespace ombrel {

/// "sup_120_clip.png".
inline std::string supName(int back, const std::string& part) {
    return format("sup_%d_%s.png", back, part.c_str());
}

/// "sup_201_cloud_0.png".
inline std::string supName(int back, const std::string& part, int index) {
    return format("sup_%d_%s_%d.png", back, part.c_str(), index);
}

inline constexpr char kUseItemSound[] = "p.mp3";
inline constexpr char kCorrectSound[] = "pinpon.mp3";

} // namespace ombrel
