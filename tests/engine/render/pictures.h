// Small pictures and files for the tests of drawing.
#pragma once

#include <string>

#include "engine/io/property_list.h"
#include "engine/render/image.h"
#include "support/log_recorder.h"
#include "support/scratch.h"

namespace ombrel {

/// Red and green above, blue and yellow below.
inline Image makeQuarters(int width, int height) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        const bool upper = row < height / 2;
        for (int x = 0; x < width; ++x)
            image.at(x, row) = withAlpha(x < width / 2 ? (upper ? colors::kRed : colors::kBlue)
                                                       : (upper ? colors::kGreen : colors::kYellow));
    }
    return image;
}

inline std::string writeScratchList(const std::string& name, const VariantMap& root) {
    return writeScratch(name, formatPropertyList(root));
}

/// How many lines the function logs.
template <class Function>
std::size_t countLogLines(Function function) {
    LogRecorder log;
    function();
    return log.take().size();
}

} // namespace ombrel
