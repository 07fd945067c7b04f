// The atlas pages among the game's resources: the app's and every title's.
#pragma once

#include <filesystem>
#include <vector>

namespace ombrel::bench {

/// Only once the game has set its resource folder up.
std::vector<std::filesystem::path> findAtlasPages();

} // namespace ombrel::bench
