// ombrel-replay: plays the game by a script, without a window and in virtual time.
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "replay/script.h"
#include "replay/temporary_folder.h"

namespace ombrel {
namespace {

void replay(LaunchOptions options, const ReplayScript& script, bool quiet) {
    // Made before the game starts and so removed only after the saves' last flush at the end of the process, which
    // would otherwise make the folder anew to write what an earlier flush could not.
    static std::optional<TemporaryFolder> dataDir;
    if (options.dataDir.empty())
        options.dataDir = dataDir.emplace().getPath();
    Player player(options, script.getGraphics());
    script.run(player, std::cout);
    // Standard output is left to the lines that `state` asks for, which programs read.
    if (!quiet)
        std::cerr << "ombrel-replay: the script ran to its end: " << player.describePlace() << ".\n";
}

} // namespace
} // namespace ombrel

int main(int argc, char** argv) try {
    using namespace ombrel;
    CLI::App command("Plays Ombrel by a script. Progress is kept only with --data-dir.", "ombrel-replay");
    std::string path;
    command.add_option("SCRIPT", path, "The script, or - for standard input")->required();
    bool quiet = false;
    command.add_flag("-q,--quiet", quiet, "Say nothing at the end of a run that went well");
    command.footer(ReplayScript::getHelp());
    LaunchOptions options;
    if (const auto status = parseCommandLine(command, options, argc, argv))
        return *status;
    replay(options, path == "-" ? ReplayScript(std::cin) : ReplayScript::read(path), quiet);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "ombrel-replay: " << error.what() << '\n';
    return EXIT_FAILURE;
}
