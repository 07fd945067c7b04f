// Sets the engine up as the launch options ask, and runs the game.
#pragma once

#include <functional>
#include <memory>

#include "app/launch_options.h"
#include "host/desktop/desktop_host.h"

namespace ombrel {

/// The desktop host's options for that language and kind of device. They leave the player's desktop alone.
DesktopHost::Options getHostOptions(const LaunchOptions& options);

/// Prepares the log, the folders and the device for a launch, with `host` behind the port. Throws std::runtime_error
/// with one sentence for the player when a folder cannot be used.
void setUpDevice(const LaunchOptions& options, std::shared_ptr<Host> host);

/// Plays in a window, with sound, until the player leaves. Answers the process's exit status.
int play(int argc, const char* const* argv, const std::function<std::shared_ptr<Host>(const LaunchOptions&)>& makeHost);

} // namespace ombrel
