// Making a test's input files, by hand or with outside programs.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/paths.h"

namespace ombrel {

/// Writes the file below the scratch folder, and gives its absolute path.
inline std::string writeScratch(const std::string& name, std::string_view bytes) {
    const auto path = scratchDir() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

/// What is really on the disk, whatever the engine believes; empty for a missing file.
inline std::string readScratch(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(scratchDir() / name, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Runs a shell command in the scratch folder, and tells whether it succeeded.
inline bool runInScratch(const std::string& command) {
    return std::system(("cd '" + scratchDir().string() + "' && " + command).c_str()) == 0;
}

} // namespace ombrel
