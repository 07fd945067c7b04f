// The launch object, through which the engine hands control to the game.
#include "app/app_delegate.h"

#include <array>
#include <utility>
#include <vector>

#include "core/audio_manager.h"
#include "core/build_settings.h"
#include "core/common.h"
#include "core/events.h"
#include "core/setting_data_manager.h"
#include "core/theme.h"
#include "data/escape_data_manager.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/file_system.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/text/font.h"
#include "platform/analytics_manager.h"
#include "platform/firebase_bridge.h"
#include "platform/interstitial_manager.h"
#include "platform/notification_bridge.h"
#include "screens/corporation_scene.h"
#include "screens/save_warning.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

constexpr char kWindowTitle[] = "Roomvane";
constexpr double kFrameInterval = 1.0 / 60;

/// Buttons, scripts and touch areas name their sounds without a folder.
void addSoundFolders() {
    auto& files = FileSystem::getInstance();
    files.addSearchPath("sounds/");
    files.addSearchPath(EscapeDataManager::getInstance().getSoundResourceDirWithFile(""));
}

constexpr std::array<std::pair<const char*, AtlasFormat>, 3> kAppAtlases{{
    {"gameAtlas_p", AtlasFormat::Png},
    {"gameAtlas_j", AtlasFormat::Jpeg},
    {"devAtlas_p", AtlasFormat::Png},
}};

/// The pictures of every page, so that they can be decoded side by side before the atlases take them one by one.
std::vector<std::string> findAppPagePictures() {
    std::vector<std::string> pictures;
    for (const auto& [base, format] : kAppAtlases) {
        for (int number = 0;; ++number) {
            AtlasPage page = Common::getAtlasPage(base, format, number);
            if (!FileSystem::getInstance().isFileExist(page.frameList) ||
                !FileSystem::getInstance().isFileExist(page.picture))
                break;
            pictures.push_back(std::move(page.picture));
        }
    }
    return pictures;
}

void cacheAppAtlases() {
    constexpr char kTimer[] = "gameatlasKey";
    Common::startTimeForDebug(kTimer);
    TextureCache::getInstance().addImages(findAppPagePictures());
    Common::addCacheImage("gameAtlas_p", AtlasFormat::Png);
    Common::stopTimeForDebug(kTimer);
    Common::addCacheImage("gameAtlas_j", AtlasFormat::Jpeg);
    Common::stopTimeForDebug(kTimer);
    Common::addCacheImage("devAtlas_p", AtlasFormat::Png);
}

void startCloudServices() {
    auto& cloud = FireBaseBridge::getInstance();
    cloud.setUp();
    cloud.initRemoteConfig();
    cloud.checkConnected();
    cloud.loadingTimestamp(false);
}

} // namespace

SurfaceAttributes AppDelegate::getSurfaceAttributes() const {
    return {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool AppDelegate::didFinishLaunching() {
    auto& director = Director::getInstance();
    if (!director.getView())
        director.setView(View::openWindow(kWindowTitle, windowSize, getSurfaceAttributes()));
    director.getView()->setDesignResolution(director.getView()->getRequestedSize());

    // A page past the budget is drawn blank, and the game plays on.
    Texture::setBudget(settings::kPictureBudget);
    cacheAppAtlases();
    EscapeStageSprite::prepareLocalTest();
    addSoundFolders();
    Font::setFallback(fonts::kCjk);
    director.setFrameInterval(kFrameInterval);
    // No blocker stops a finger that is down already: lifted off an item's box, it would have a script use that item
    // up.
    EventDispatcher::getInstance().setMultiTouchEnabled(false);

    // Before the first save of this run, and after the journal of the last: either may fail already.
    SaveWarning::getInstance().watch();
    NotificationBridge::cancelAllLocalNotification();
    startCloudServices();
    AnalyticsManager::getInstance();
    // The first use of the user data, which reports a new user's id to the services that have just been set up.
    SettingDataManager::getInstance().load();

    director.replaceScene(CorporationScene::createScene());
    return true;
}

void AppDelegate::didEnterBackground() {
    Director::getInstance().stopFrameLoop();
    EventDispatcher::getInstance().postEvent(events::kDidEnterBackground);
    AudioManager::getInstance().allFreeze();
}

void AppDelegate::willEnterForeground() {
    Director::getInstance().startFrameLoop();
    EventDispatcher::getInstance().postEvent(events::kWillEnterForeground);
    AudioManager::getInstance().resumeBGM();
    InterstitialManager::getInstance().showAOA();
}

} // namespace ombrel
