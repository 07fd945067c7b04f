// ombrel-bench: measures the real game, each figure beside a yardstick from the same run.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/measures.h"
#include "engine/base/format.h"
#include "replay/temporary_folder.h"

namespace ombrel::bench {
namespace {

using Measure = Result (*)(const Setup&);

// The names that the command line accepts. The map is sorted, so a run without names takes the
// measures in alphabetical order, from frames to tap.
const std::map<std::string, Measure> kMeasures{
    {"frames", measureFrames},      {"launch", measureLaunch},   {"memory", measureMemory},
#ifdef OMBREL_OUTSIDE_YARDSTICK
    {"plist", measurePropertyList},
#endif
    {"rest", measureRest},          {"sprites", measureSprites}, {"tap", measureTap},
};

// Runs in the child process. Whatever a measure throws becomes a message and a failing exit code
// here, while a goal that falls short still counts as success.
int report(const std::string& name, const Setup& setup) try {
    const Result result = kMeasures.at(name)(setup);
    std::cout << format("%-8s%-7s%s. Goal: %s.", name.c_str(), result.isMet ? "met" : "SHORT", result.figures.c_str(),
                        result.goal.c_str())
              << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "ombrel-bench: " << name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}

/// The game can be launched only once in a process, so each measure gets its own, and a fresh install.
bool reportApart(const std::string& name, Setup setup) {
    // Removed when this function returns, after the child has ended. The child leaves through
    // std::exit, which does not destroy the locals of its callers, so it does not remove the
    // folder itself. The setup is a copy, so the path does not carry over to the next measure.
    const TemporaryFolder dataDir;
    setup.launch.dataDir = dataDir.getPath();
    const pid_t child = fork();
    if (child == 0)
        std::exit(report(name, setup));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (WIFSIGNALED(status))
        std::cerr << "ombrel-bench: " << name << ": ended by signal " << WTERMSIG(status) << '\n';
    // The raw status is zero only after a normal exit with code 0. An exit with code 1 gives 256
    // on Linux, and a death by signal 9 gives 9, so both count as failures.
    return status == 0;
}

} // namespace
} // namespace ombrel::bench

int main(int argc, char** argv) try {
    using namespace ombrel::bench;
    CLI::App command("Measures Ombrel's speed and memory. It fails when a measure cannot be taken, not when one falls "
                     "short, and leaves saved games alone.",
                     "ombrel-bench");
    std::vector<std::string> names;
    Setup setup{.launch = {.language = "en"}, .walkthrough = OMBREL_WALKTHROUGH};
    command.add_option("MEASURE", names, "What to measure (default: all)")->check(CLI::IsMember(kMeasures));
    command.add_option("--walkthrough", setup.walkthrough, "The script that plays the title through")
        ->type_name("FILE");
    command.add_flag("--quick", setup.quick, "Only try each measure out; the figures mean little");
    if (const auto status = ombrel::parseCommandLine(command, setup.launch, argc, argv))
        return *status;
    if (names.empty())
        for (const auto& [name, measure] : kMeasures)
            names.push_back(name);

    // Sounds are decoded and mixed as in play, and not heard.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    // Each measure is waited for before the next one starts, so they do not compete for the
    // processor. One that fails does not stop the rest; it only makes the final exit code a
    // failure.
    const auto failures = std::ranges::count_if(names, [&](const auto& name) { return !reportApart(name, setup); });
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "ombrel-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
