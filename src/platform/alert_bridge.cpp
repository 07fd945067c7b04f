// The bridge to the operating system's own dialog.
#include "platform/alert_bridge.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/synchronized.h"
#include "engine/host/host.h"

namespace ombrel::native_plugin {
namespace {

// Shows a system dialog through the Java side and reports its closing to the delegate stored last.
// One locked weak pointer is shared by both directions, and it is stored before the dialog is
// requested, so even a quick answer finds it.
constexpr HostClass kHost("AlertBridge");

using CurrentDelegate = Synchronized<std::weak_ptr<AlertBridgeDelegate>>;

} // namespace

void AlertBridge::showAlert(std::weak_ptr<AlertBridgeDelegate> delegate, int tag, const std::string& title,
                            const std::string& message, const std::vector<std::string>& buttons) {
    OMBREL_LOG("アラートを作るデーー");
    *immortal<CurrentDelegate>().lock() = std::move(delegate);
    const VariantList titles = toStringArray(buttons);
    kHost.call("showAlert",
               "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               {tag, title, message, titles[0], titles[1], titles[2]});
    OMBREL_LOG("アラートを表示デーー");
}

void AlertBridge::alertClosedCPP(int tag, int buttonIndex) {
    // The copy is made under the lock, which is released at the end of this line, so the delegate
    // may open another alert from alertClosed.
    const auto current = *immortal<CurrentDelegate>().lock();
    // The strong pointer keeps the delegate alive during the call.
    if (const auto delegate = current.lock())
        delegate->alertClosed(tag, buttonIndex);
}

} // namespace ombrel::native_plugin
