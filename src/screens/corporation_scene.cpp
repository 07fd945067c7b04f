// The splash, and the chain of start-up work behind it.
#include "screens/corporation_scene.h"

#include "core/build_settings.h"
#include "core/common.h"
#include "core/layout.h"
#include "core/user_data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/action/actions.h"
#include "platform/banner_bridge.h"
#include "platform/interstitial_bridge.h"
#include "platform/interstitial_manager.h"
#include "platform/native_bridge.h"
#include "platform/reward_movie_manager.h"
#include "platform/ump_bridge.h"
#include "screens/escape_loading_scene.h"
#include "screens/fittings.h"
#include "screens/request_scene.h"

namespace ombrel {
namespace {

// Shows the logo and then runs the start-up work as a chain in which callbacks start the later
// steps. Once the splash is fully in and the logo time is over, explainTrackingOnce goes to
// requestAd, either directly or by way of an explanation page. requestAd gets consent, configures
// the banners, starts loading the ads and readies the atlas before it opens the loading scene. It
// is static and uses nothing of the splash, which the page may have replaced by then.
constexpr float kLogoTime = 1.2f;
constexpr char kTrackingExplainedKey[] = "RequestATTVersion";

void explainTrackingOnce() {
    // Android skips the page whatever is stored.
    if (UserDataManager::getInstance().getValue(kTrackingExplainedKey).asBool() || Common::isAndroid())
        return CorporationScene::requestAd();
    const auto page = RequestScene::create(RequestType::Tracking, [] {
        // Stored only when the page is done with, so an app closed while the page is open shows it
        // again next time.
        UserDataManager::getInstance().setValue(kTrackingExplainedKey, true);
        CorporationScene::requestAd();
    });
    Director::getInstance().replaceScene(page, kSceneFade);
}

void preloadAds() {
    InterstitialBridge::loadingIS(settings::kInterstitialAdUnitId);
    InterstitialBridge::loadingIS("");
    InterstitialManager::getInstance().loadAOA();
    BannerBridge::createBanner(NativeBridge::judgeID(settings::kBannerAdUnitId, settings::kBannerAdUnitId),
                               {Director::getInstance().getWinSize().width / 2, BannerBridge::getBannerHeight() / 2},
                               0);
    RewardMovieManager::sharedManager().loading();
}

} // namespace

std::shared_ptr<Scene> CorporationScene::createScene() {
    auto scene = Scene::create();
    scene->addChild(make<CorporationScene>());
    return scene;
}

void CorporationScene::requestAd() {
    // The callback ignores the answer it is given: start-up goes on with either one.
    UMPBridge::requestConsentForm([](bool) {
        BannerBridge::configure([] {
            preloadAds();
            EscapeDataManager::getInstance().manageCatheAtlas(true,
                                                              [] { EscapeLoadingScene::open(LoadingType::AppStart); });
        });
    });
}

bool CorporationScene::init() {
    if (!initWithColor(withAlpha(colors::kWhite)))
        return false;
    createLogo();
    addCornerIndicator(*this);
    // Called before the logo wait and the consent form, well ahead of the manageCatheAtlas call in
    // requestAd.
    EscapeDataManager::getInstance().prefetchAtlas();
    return true;
}

void CorporationScene::onEnterTransitionDidFinish() {
    runAction(act::sequence({act::delay(kLogoTime), act::call(explainTrackingOnce)}));
}

void CorporationScene::createLogo() {
    scaleToWidth(*addCentered(*this, createPicture("logo.png")), getContentSize().width);
}

} // namespace ombrel
