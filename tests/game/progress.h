// How far a player has come: in the running game, and in its save files.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "engine/base/variant.h"

namespace ombrel {

struct Progress {
    static Progress ofTheGame();
    /// What a launch would load from that folder, which is left as it is. Fails the test if a file there is damaged.
    static Progress savedIn(const std::filesystem::path& dataDir);
    static Progress fromVariant(const Variant& value);

    Variant toVariant() const;
    /// Makes this the saved game of a folder that nothing is writing to.
    void saveIn(const std::filesystem::path& dataDir) const;

    bool operator==(const Progress&) const = default;

    VariantMap flags;
    VariantList items;
    VariantMap otherFlags;
};

std::ostream& operator<<(std::ostream& stream, const Progress& progress);

} // namespace ombrel
