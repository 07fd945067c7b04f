// Plays the rewarded video that releases a hint, holding the game still around it.
#pragma once

#include <functional>
#include <memory>

#include "platform/admob_reward_bridge.h"

namespace ombrel {

class RewardMovieManagerDelegate {
public:
    virtual ~RewardMovieManagerDelegate() = default;

    virtual void didCloseRewardMovie(bool rewarded) = 0;
};

class RewardMovieManager final : public AdmobRewardBridgeDelegate {
public:
    static RewardMovieManager& sharedManager();

    RewardMovieManager() { init(); }
    ~RewardMovieManager() override;

    void init();

    /// Loads the first video. Each later one is asked for when the one before it closes.
    void loading();
    bool isPrepared() const;
    /// Blocks touches until the video has closed, then tells `done` (or without one, the delegate) on the main thread
    /// whether the reward was earned. With no video ready it answers false at once.
    void play(std::function<void(bool rewarded)> done = {});

    std::shared_ptr<RewardMovieManagerDelegate> getDelegate() const { return delegate.lock(); }
    void setDelegate(std::weak_ptr<RewardMovieManagerDelegate> value) { delegate = std::move(value); }

    void addTouchLayer();
    void removeTouchLayer();

    // These two are safe on any thread.

    void didStart() override;
    void didClose(bool rewarded) override;

private:
    void didCloseReward(bool isRewarded);
    void deliver(bool isRewarded);

    std::weak_ptr<RewardMovieManagerDelegate> delegate;
    std::function<void(bool)> rewardCallback;
};

} // namespace ombrel
