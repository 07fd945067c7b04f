// The atlas pages among the game's resources.
#include "bench/atlas_pages.h"

#include <regex>

#include "engine/io/file_system.h"

namespace ombrel::bench {

// Takes the folder holding gameAtlas_p0.png as the root and walks everything below it, keeping
// files whose whole name ends in _p or _j, digits and .png or .jpg; their order is unspecified.
std::vector<std::filesystem::path> findAtlasPages() {
    const auto resources = std::filesystem::path(FileSystem::getInstance().resolve("gameAtlas_p0.png")).parent_path();
    const std::regex pageName(R"(.*_[pj]\d+\.(png|jpg))");
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources))
        if (std::regex_match(entry.path().filename().string(), pageName))
            pages.push_back(entry.path());
    return pages;
}

} // namespace ombrel::bench
