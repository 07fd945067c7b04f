// What a phone would supply, taken from the command line instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace CLI {
class App;
}

namespace ombrel {

struct LaunchOptions {
    /// Empty for the folder that is found from the executable.
    std::filesystem::path resources;
    /// Empty for the user's data folder.
    std::filesystem::path dataDir;
    /// Empty for the system's language.
    std::string language;
    Size size{540, 1080};
    bool tablet = false;
    bool verbose = false;
};

/// Adds the launch options to those that `command` has of its own, and parses the arguments into them. When the program
/// should end instead of launching, this has printed the help or one line on what is wrong, and answers the status.
std::optional<int> parseCommandLine(CLI::App& command, LaunchOptions& options, int argc, const char* const* argv);

} // namespace ombrel
