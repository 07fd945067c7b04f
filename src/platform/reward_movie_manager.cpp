// Plays the rewarded video that releases a hint, holding the game still around it.
#include "platform/reward_movie_manager.h"

#include <utility>

#include "core/common.h"
#include "core/touch_blocker.h"
#include "engine/application.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "ui/ks_loading_layer.h"

namespace ombrel {
namespace {

constexpr const char* kTouchLayerName = "swallowtouchlayer";
constexpr std::uint8_t kTouchLayerOpacity = 50;

} // namespace

RewardMovieManager& RewardMovieManager::sharedManager() {
    return immortal<RewardMovieManager>();
}

RewardMovieManager::~RewardMovieManager() {
    OMBREL_LOG("呼ばれたらおかしい。");
}

void RewardMovieManager::init() {
    OMBREL_LOG("RewardMovieManagerを初期化");
}

void RewardMovieManager::loading() {
    OMBREL_LOG("RewardMovieManagerの読み込みを開始します");
    AdmobRewardBridge::setDelegate(this);
    AdmobRewardBridge::loadingAdmobReward();
}

bool RewardMovieManager::isPrepared() const {
    return AdmobRewardBridge::isReady();
}

void RewardMovieManager::play(std::function<void(bool)> done) {
    addTouchLayer();
    if (done)
        rewardCallback = std::move(done);
    if (!isPrepared()) {
        deliver(false);
        return;
    }
    OMBREL_LOG("RewardPlayerを再生します。");
    AdmobRewardBridge::show();
}

void RewardMovieManager::addTouchLayer() {
    const auto& scene = Director::getInstance().getRunningScene();
    // A close takes one layer away, so a second would block the scene for good.
    if (!scene || scene->getChildByName(kTouchLayerName))
        return;
    const auto layer = KSLoadingLayer::create();
    layer->setOpacity(kTouchLayerOpacity);
    layer->setName(kTouchLayerName);
    // Above the dialogs and the hint list too, as the game's other blockers stand: a tap under a video reaches nothing.
    layer->setLocalZOrder(kTouchBlockerZOrder);
    scene->addChild(layer);
}

void RewardMovieManager::removeTouchLayer() {
    if (const auto& scene = Director::getInstance().getRunningScene())
        scene->removeChildByName(kTouchLayerName);
}

void RewardMovieManager::didStart() {
    Scheduler::getInstance().performInMainThread(Common::allFreeze);
}

void RewardMovieManager::didClose(bool rewarded) {
    OMBREL_LOG("admobの動画広告を閉じました。%d", rewarded);
    Scheduler::getInstance().performInMainThread([this, rewarded] { didCloseReward(rewarded); });
}

void RewardMovieManager::didCloseReward(bool isRewarded) {
    auto& director = Director::getInstance();
    director.resume();
    // In the background both wait for the app's return, which restarts them.
    if (!Application::isInBackground()) {
        director.startFrameLoop();
        Common::resumeBGM();
    }
    deliver(isRewarded);
}

void RewardMovieManager::deliver(bool isRewarded) {
    removeTouchLayer();
    if (const auto callback = std::exchange(rewardCallback, {}))
        callback(isRewarded);
    else if (const auto current = getDelegate())
        current->didCloseRewardMovie(isRewarded);
    else
        OMBREL_LOG("リワードマネージャーにデリゲートがセットされていません。");
}

} // namespace ombrel
