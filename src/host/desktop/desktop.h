// What the desktop host can do on the player's desktop.
#pragma once

#include <string>
#include <vector>

namespace ombrel {

/// This class itself does none of it, which is what a replay wants. Main thread only.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void openLink(const std::string& /*url*/) {}
    virtual void copyToClipboard(const std::string& /*text*/) {}
    /// Waits for the player, and answers the index of the button; -1 when the box closed without one.
    virtual int showMessageBox(const std::string& /*title*/, const std::string& /*message*/,
                               const std::vector<std::string>& /*buttons*/) {
        return -1;
    }
};

/// The desktop that the player sees.
class SystemDesktop final : public Desktop {
public:
    void openLink(const std::string& url) override;
    void copyToClipboard(const std::string& text) override;
    int showMessageBox(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons) override;
};

} // namespace ombrel
