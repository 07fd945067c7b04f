// Sets the engine up as the launch options ask, and runs the game.
#include "app/launch.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/app_delegate.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/scene/scheduler.h"
#include "host/desktop/system_facts.h"
#include "platform/native_bridge.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

constexpr char kProgramName[] = "ombrel";

// The form with an error code does not throw, so a path that is missing or cannot be read simply
// counts as no folder.
bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// Whether the folder holds the app's texts or the title's. A missing picture or sound is no reason not to play, but
/// without either of these there is nothing to play.
bool holdsResources(const fs::path& folder) {
    std::error_code ignored;
    return fs::exists(folder / "app_text.plist", ignored) ||
           isFolder(folder / EscapeDataManager::getInstance().getResourceDir());
}

// Looks next to the program itself, so the game starts from any working directory. For
// build/debug/ombrel the choices are build/debug/resources and build/release/resources.
fs::path findResources() {
    std::error_code ignored;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // The other builds use the resources of the release build.
    const fs::path ofRelease = programDir.parent_path() / "release/resources";
    const fs::path beside = programDir / "resources";
    // When neither folder exists this answers the one beside the program, so that the error
    // message names that place.
    return !isFolder(beside) && isFolder(ofRelease) ? ofRelease : beside;
}

// A relative or empty XDG_DATA_HOME is passed over, and HOME is tried next. An unset or empty HOME
// leaves no place to save in, which ends the launch.
fs::path findDataDir() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / kProgramName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / kProgramName;
    throw std::runtime_error("There is no home folder to keep your progress in; name another with --data-dir.");
}

// Each folder is checked before the file system is told of it, so a bad one ends the launch with a
// sentence and not with a blank game.
void setUpFolders(const LaunchOptions& options) {
    auto& files = FileSystem::getInstance();
    const fs::path resources = fs::absolute(options.resources.empty() ? findResources() : options.resources);
    if (!isFolder(resources))
        throw std::runtime_error(format(
            "There are no resources at %s; run scripts/build, or name them with --resources.", resources.c_str()));
    if (!holdsResources(resources))
        throw std::runtime_error(
            format("%s holds none of the game's resources; run scripts/build, or name them with --resources.",
                   resources.c_str()));
    files.setResourceRoot(resources);

    // Made absolute, so that a later change of the working directory cannot move the saves.
    const fs::path dataDir = fs::absolute(options.dataDir.empty() ? findDataDir() : options.dataDir);
    // The folder is created first, since a first launch has none. Both permissions are asked for,
    // because making a file in a folder takes the right to write and the right to enter.
    if (!files.createDirectory(dataDir) || access(dataDir.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error(
            format("Progress cannot be saved in %s; name another folder with --data-dir.", dataDir.c_str()));
    files.setWritablePath(dataDir, DataManager::getSavedFiles());
}

} // namespace

DesktopHost::Options getHostOptions(const LaunchOptions& options) {
    return {.language = options.language.empty() ? system_facts::getLocale() : options.language,
            .tablet = options.tablet};
}

// The log comes first, so that it catches what the later steps write. The folders come before the
// host, so that a failure there leaves the current host as it was.
void setUpDevice(const LaunchOptions& options, std::shared_ptr<Host> host) {
    if (options.verbose)
        logging::setSink([](std::string_view line) { std::cerr << line << '\n'; });
    setUpFolders(options);
    Host::setCurrent(std::move(host));

    auto& device = Application::getDevice();
    device.language = languageOfTag(NativeBridge::getCurrentLanguage());
    device.openUrl = [](const std::string& url) {
        NativeBridge::openUrl(url);
        return true;
    };
}

// Reads the command line, sets the device up, and stays in `run` until the game ends.
int play(int argc, const char* const* argv,
         const std::function<std::shared_ptr<Host>(const LaunchOptions&)>& makeHost) {
    CLI::App command("Ombrel, an escape-room puzzle game. Click to touch, Esc to go back, S to shake.", kProgramName);
    LaunchOptions options;
    // A status here means that the launch is already over, so it is answered before any folder or
    // window is touched.
    if (const auto status = parseCommandLine(command, options, argc, argv))
        return *status;
    try {
        // The host is made before `setUpDevice` is entered, so it exists before the folders are
        // checked. A runtime error from making it is reported below like any other.
        setUpDevice(options, makeHost(options));
        // With the first frame, so that a launch that fails is not buried under the sound system's messages.
        Scheduler::getInstance().performInMainThread([] { AudioPlayer::getInstance().openDevice(); });
        const int status = AppDelegate(options.size).run();
        AudioPlayer::getInstance().closeDevice();
        return status;
    } catch (const std::runtime_error& error) {
        // File system errors derive from std::runtime_error too, so they end here with one line
        // and a failing status.
        std::cerr << kProgramName << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace ombrel
