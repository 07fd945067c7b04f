// The scene between the others, which prepares or resets the game's data.
#include "screens/escape_loading_scene.h"

#include "core/common.h"
#include "core/user_data_manager.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "platform/banner_bridge.h"
#include "platform/native_bridge.h"
#include "platform/notification_bridge.h"
#include "screens/fittings.h"
#include "screens/game_scene.h"
#include "screens/title_scene.h"

namespace ombrel {
namespace {

// Stands between two scenes, does one type's work on the game's data and then replaces itself. The
// work waits until the fade into this scene is over and kShowTime has passed. loadingTask handles
// AppStart and ToMinigame itself and takes the work for the other types from getAsyncFunction. It
// then calls replaceScene, which picks the next scene by the same type.
constexpr float kShowTime = 0.8f;

void startApp(Size window) {
    Common::performProcessForDebug({}, [] {
        NotificationBridge::registerNotificationSetting({Common::getLocalizeCode(), "android"});
    });
    DataManager::sharedManager().loadEternalRecordData();
    if (!NativeBridge::isTablet())
        BannerBridge::createBanner(NativeBridge::judgeID("", ""),
                                   {window.width / 2, window.height - BannerBridge::getBannerHeight() / 2}, 0);
}

} // namespace

bool EscapeLoadingScene::init(LoadingType type) {
    if (!OmbrelScene::init())
        return false;
    confirmQuitOnBack = false;
    loadingType = type;

    const float width = getContentSize().width;
    loadingLabel = createCaption("Loading...", 0.07f * width);
    const Size text = loadingLabel->getContentSize();
    // The label is centred on this point, so 0.65 of its width leaves 0.15 free at the right: 15
    // for a text 100 wide. The banner height lifts it clear of the banner.
    addAt(*this, loadingLabel,
          {width - 0.65f * text.width, 0.6f * text.height + UserDataManager::getInstance().getBannerHeight()});
    return true;
}

void EscapeLoadingScene::onEnterTransitionDidFinish() {
    runAction(act::sequence({act::delay(kShowTime), act::call([this] { loadingTask(); })}));
}

void EscapeLoadingScene::loadingTask() {
    if (loadingType == LoadingType::AppStart) {
        startApp(getContentSize());
    } else if (loadingType == LoadingType::ToMinigame) {
        auto& data = DataManager::sharedManager();
        // The wipe comes first, then the load, and the switch to the minigame last, so that it
        // works on freshly loaded data.
        data.resetAllData(/*removeFiles=*/true);
        data.loadAllData();
        data.setToMinigameData();
    } else {
        // The second pair of parentheses runs the returned function right here, so its calls have
        // returned before the next scene is created.
        getAsyncFunction()();
    }
    replaceScene();
}

void EscapeLoadingScene::replaceScene() {
    // With no next scene, this one simply stays.
    if (const auto next = getReplaceScene())
        Director::getInstance().replaceScene(next, kSceneFade);
}

std::shared_ptr<Scene> EscapeLoadingScene::getReplaceScene() const {
    // There is no default case, so a compiler can warn when a new type is not handled here.
    switch (loadingType) {
    case LoadingType::AppStart:
    case LoadingType::ToTitle:
        return TitleScene::create();
    case LoadingType::Retry:
    case LoadingType::ToMinigame:
    case LoadingType::StartMinigame:
        return GameScene::create();
    }
    return nullptr;
}

std::function<void()> EscapeLoadingScene::getAsyncFunction() const {
    // Captures the type and not the scene, so the function can still be called after the scene is
    // gone.
    return [type = loadingType] {
        auto& data = DataManager::sharedManager();
        switch (type) {
        case LoadingType::AppStart:
            return data.loadEternalRecordData();
        case LoadingType::ToTitle:
            return data.resetAllData(/*removeFiles=*/false);
        case LoadingType::Retry:
            return data.resetAllData(/*removeFiles=*/true);
        case LoadingType::ToMinigame:
            // A minigame in progress resets its own data only; otherwise everything is wiped
            // before the switch.
            if (data.isPlayingMinigame())
                return data.resetMinigameData();
            data.resetAllData(/*removeFiles=*/true);
            return data.setToMinigameData();
        case LoadingType::StartMinigame:
            return data.startMinigameData();
        }
    };
}

} // namespace ombrel
