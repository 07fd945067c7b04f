// The bridge to the rewarded video.
#pragma once

namespace ombrel {

/// Called on a thread of the platform side.
class AdmobRewardBridgeDelegate {
public:
    virtual ~AdmobRewardBridgeDelegate() = default;

    virtual void didStart() = 0;
    virtual void didClose(bool rewarded) = 0;
    virtual void didFailReward(int /*code*/) {}
};

class AdmobRewardBridge {
public:
    /// The delegate has to outlive every video.
    static void setDelegate(AdmobRewardBridgeDelegate* value);
    static void loadingAdmobReward();
    static bool isReady();
    /// The platform side ends every video that it is asked to show with one `didClose`.
    static void show();

    // Native callbacks: the platform side calls these, on any thread.

    static void didStart();
    /// Also asks for the next video.
    static void didClose(bool rewarded);
    static void didFail(int code);
};

} // namespace ombrel
