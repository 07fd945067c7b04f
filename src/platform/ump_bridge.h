// The bridge to the ad service's consent form.
#pragma once

#include <functional>

namespace ombrel {

/// The callback is kept until the next request, and runs on the main thread at every answer.
class UMPBridge {
public:
    /// Shows the form if the player has still to answer it.
    static void requestConsentForm(std::function<void(bool)> done);
    static void showConsentForm(std::function<void(bool)> done);
    static bool isAvailableForm();

    // Steps that the platform side takes by itself here.

    static void loadConsentForm(bool /*show*/, const std::function<void(bool)>& /*done*/) {}
    static void checkFormStatus() {}
    static void checkConsentStatus() {}

    /// Native callback: the platform side calls this, on any thread.
    static void formCallback(bool consented);
};

} // namespace ombrel
