// The bridge to the operating system's own dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ombrel::native_plugin {

class AlertBridgeDelegate {
public:
    virtual ~AlertBridgeDelegate() = default;

    /// Called on a thread of the platform side.
    virtual void alertClosed(int tag, int buttonIndex) = 0;
};

class AlertBridge {
public:
    /// Shows up to three buttons. The delegate given last hears of every closing, for as long as it exists.
    static void showAlert(std::weak_ptr<AlertBridgeDelegate> delegate, int tag, const std::string& title,
                          const std::string& message, const std::vector<std::string>& buttons);

    /// Native callback: the platform side calls this, on any thread.
    static void alertClosedCPP(int tag, int buttonIndex);
};

} // namespace ombrel::native_plugin
