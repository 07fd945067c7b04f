// The scene that follows the end of the game.
#include "screens/clear_scene.h"

#include "core/audio_manager.h"
#include "core/common.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "platform/analytics_manager.h"
#include "platform/native_bridge.h"
#include "platform/notification_bridge.h"
#include "screens/escape_loading_scene.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "screens/ombrel_common.h"
#include "screens/plated_picture.h"
#include "supplements/supplements_manager.h"
#include "ui/listeners.h"

namespace ombrel {
namespace {

// Records that the game was finished, then shows the ending picture with a caption that fades in
// and a run of shooting stars, each of which launches the next. init does the recording before it
// builds anything on screen. The touch listener is there from the start but answers only once the
// caption is in and isTouchable is true. A tap then opens an alert whose button leads through the
// loading scene to the title.
constexpr float kFirstStarDelay = 2.5f;
constexpr float kLabelFadeTime = 1.6f;
constexpr float kMusicFadeTime = 0.6f;

// A shooting star comes in from the right of the picture and falls leftwards, eased in, in widths of the picture.
constexpr float kStarStart = 1.1f;
// From 1.1 widths, a travel of 1.2 ends at -0.1, just past the left side, so the star crosses the
// whole picture.
constexpr float kStarTravel = 1.2f;
constexpr float kStarFlight = 1.5f;
constexpr float kStarEase = 1.5f;
constexpr float kStarAfterglow = 1;

// Works in whole hundredths: (50, 95) can give 0.73, for instance.
float randomPercent(int low, int high) {
    return static_cast<float>(randomInt(low, high)) / 100;
}

ParticleSystemPtr createStar() {
    auto star = ParticleSystem::create("kirakira.plist");
    if (!star)
        return nullptr;
    star->setAutoRemoveOnFinish(true);
    star->setPositionType(ParticleSystem::PositionType::Relative);
    Emitter& emitter = star->getEmitter();
    emitter.totalParticles = 100;
    emitter.life = {1, 0};
    emitter.angle.variance = 10;
    emitter.startSpin.variance = 10;
    emitter.endSpin = {5, 15};
    emitter.endColor.value = {0, 0, 0, 0.5f};
    // The end size is taken from the start size after it has been enlarged, so the order matters:
    // with a factor of 1.5, a size of 20 becomes 30 and shrinks to 21.
    emitter.startSize.value *= 1 + randomPercent(10, 60);
    emitter.endSize.value = 0.7f * emitter.startSize.value;
    return star;
}

void showOtherGames() {
    const auto alert = OmbrelAlert::create("OTHER GAMES", ContentsType::Landscape, {"HOME"}, {.woodBack = true});
    alert->createContensSp([](Node& body, Size size) {
        const auto apps = OmbrelCommon::createContainerAppsMenuItems();
        for (const auto& app : apps)
            scaleToHeight(*app, 0.65f * size.height);
        addMenu(body, apps)->alignItemsHorizontally(0.05f * size.width);
    });
    alert->setDidPushButtonCallback([](CustomAlert&) {
        AudioManager::getInstance().fadeoutBGM(kMusicFadeTime);
        EscapeLoadingScene::open(LoadingType::ToTitle);
    });
    alert->showAlert();
}

} // namespace

bool ClearScene::init() {
    if (!OmbrelScene::init())
        return false;
    recordClear();
    createSuccessObject();
    addTouchListener();
    SupplementsManager::getInstance().hidePanel();
    return true;
}

void ClearScene::recordClear() {
    for (int id = NotificationBridge::kFirstId; id < NotificationBridge::kLastId; ++id)
        NotificationBridge::cancelLocalNotification(id);
    DataManager::sharedManager().record(RecordType::StopTiming);
    sendClearData();
}

void ClearScene::sendClearData() {
    AnalyticsManager::getInstance().sendAnalytics(AnalyticsKeyType::FirstStageClear);
    // The flag is written on the first clear only; later ones find it set and leave the record
    // alone.
    if (auto& data = DataManager::sharedManager(); !data.isClearStage(records::kClearGame))
        data.recordEternalData(records::kClearGame, true);
}

void ClearScene::createSuccessObject() {
    const auto [plate, picture] = addPlatedPicture(
        *this, {.plate = "wood_0_.png", .plateWidth = forDevice(0.9f, 0.75f), .picture = "ending_back.png"});
    const Size plateSize = plate->getContentSize();
    addAt(*plate, createCaption("Congratulation", plateSize.width / 8.5f), plateSize.at(kPlateLettering));

    // The box is in scene coordinates, which lets the caption and the stencil, both added to the
    // scene, be placed by it directly.
    const Rect area = picture->getBoundingBox();
    gameClearLabel = KSLabel::createWithTTF("GAME CLEAR", fonts::kDisplay, area.size.width / 10);
    // Stays invisible until onEnterTransitionDidFinish fades it in.
    gameClearLabel->setOpacity(0);
    addAt(*this, gameClearLabel, area.center() + picture->getContentSize().at(0, 0.08f));

    // The stars show only over the picture: they come in from beyond its right side.
    const auto batch = ParticleBatch::create("kira.png");
    addClip(*this, createStencil(area.size, area.center()))->addChild(batch);
    // The batch and the area are captured by value and handed from star to star, so the whole run
    // shares one batch.
    runAction(act::sequence({act::delay(kFirstStarDelay), act::call([=, this] { showShootingStar(batch, area); })}));
}

void ClearScene::showShootingStar(const NodePtr& batch, Rect area) {
    // For an area 200 wide and 100 high, the star starts 220 to the right of the area's origin and
    // 50 to 95 above it.
    const Vec2 start = area.origin + area.size.at(kStarStart, randomPercent(50, 95));
    const auto star = createStar();
    // Without a star the sequence below never starts, so the run ends here instead of trying
    // again.
    if (!star)
        return;
    addAt(*batch, star, start);

    const float wait = randomPercent(50, 120);
    // The drop is at most 0.5 and the start at least 0.5 heights up, so no star ends below the
    // picture.
    const float drop = randomPercent(15, 50);
    // The star waits out of sight beyond the right side, and the next one is made just as this one
    // sets off. Launches are therefore 0.5 to 1.2 seconds apart while a flight takes 1.5, so
    // several can be in the air. The afterglow lasts as long as a particle lives, giving the trail
    // time to die before the star is removed.
    runAction(act::sequence({
        act::delay(wait),
        act::call([=, this] { showShootingStar(batch, area); }),
        act::on(star, act::easeIn(act::moveBy(kStarFlight, -area.size.at(kStarTravel, drop)), kStarEase)),
        act::delay(kStarAfterglow),
        act::on(star, act::removeSelf()),
    }));
}

void ClearScene::addTouchListener() {
    addListener(touchSwallower([this] {
        if (isTouchable)
            showOtherGames();
    }));
}

void ClearScene::onEnterTransitionDidFinish() {
    runAction(act::sequence({
        act::on(gameClearLabel, act::fadeIn(kLabelFadeTime)),
        act::call([this] {
            // Asked before touches are answered, so the review request comes ahead of the alert
            // with the other games.
            Common::performProcessOnlyRelease(NativeBridge::requestReview);
            isTouchable = true;
        }),
    }));
}

} // namespace ombrel
