// The game as a desktop program.
#include "app/launch.h"

// Hands the command line to play(), with a factory that builds a DesktopHost on a SystemDesktop
// from the launch options.
int main(int argc, char** argv) {
    using namespace ombrel;
    return play(argc, argv, [](const LaunchOptions& options) {
        auto hostOptions = getHostOptions(options);
        hostOptions.desktop = std::make_shared<SystemDesktop>();
        return std::make_shared<DesktopHost>(std::move(hostOptions));
    });
}
