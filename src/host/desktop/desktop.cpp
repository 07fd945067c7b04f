// What the desktop host can do on the player's desktop.
#include "host/desktop/desktop.h"

#include <array>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace ombrel {

// Hands links to the desktop's opener in a child process, and clipboard text and message boxes to
// SDL. Failures are logged and do not throw. openLink returns once the child has started and
// leaves a detached thread to reap it, while showMessageBox blocks until the player has answered.
void SystemDesktop::openLink(const std::string& url) {
    std::string opener = "xdg-open";
    std::string link = url;
    // The spawn call wants mutable, null-terminated arguments, hence the copies. No shell is
    // involved, so the link arrives as one argument whatever characters it holds.
    const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        OMBREL_LOG("Cannot start %s: %s", opener.c_str(), std::generic_category().message(error).c_str());
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void SystemDesktop::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        OMBREL_LOG("Cannot copy to the clipboard: %s", SDL_GetError());
}

int SystemDesktop::showMessageBox(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons) {
    // The entries point into the strings of `buttons`, which outlive this blocking call. Each id
    // is the size before the push, so the buttons count 0, 1, 2 from the left.
    std::vector<SDL_MessageBoxButtonData> choices;
    choices.reserve(buttons.size());
    for (const auto& button : buttons)
        choices.push_back({.buttonid = static_cast<int>(choices.size()), .text = button.c_str()});
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = static_cast<int>(choices.size()),
                                 .buttons = choices.data()};
    // The same value as for a box closed without a button.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        OMBREL_LOG("Cannot show a message box: %s", SDL_GetError());
    return pressed;
}

} // namespace ombrel
