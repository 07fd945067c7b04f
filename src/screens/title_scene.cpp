// The title screen.
#include "screens/title_scene.h"

#include "core/audio_manager.h"
#include "core/common.h"
#include "core/debug_manager.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/format.h"
#include "engine/scene/particle_system.h"
#include "platform/interstitial_manager.h"
#include "screens/clear_scene.h"
#include "screens/fittings.h"
#include "screens/game_scene.h"
#include "screens/ombrel_common.h"
#include "screens/plated_picture.h"
#include "sprites/escape_stage_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Puts a picture on a wooden plate, letters the plate with the game's name, and lays the app
// buttons and the start button over the picture in one menu. Once the game has been cleared,
// lights, stars and a cover are added to the picture itself. Music and the app-open ad wait until
// the transition into the scene has ended. The start button loads the saved data and only then
// builds the scene that comes next.
constexpr Fade kFadeToPlay{1.2f, colors::kCream};
constexpr int kLightCount = 3;

void addName(Node& plate) {
    const Size size = plate.getContentSize();
    const auto name = Label::create("Ombrel\nEscape", fonts::kDisplay, size.width / 5.8f);
    name->setAlignment(HAlign::Center, VAlign::Center);
    // Negative spacing pulls the two lines together. It is a sixth of the label's height as
    // measured before the change: 120 gives -20.
    name->setLineSpacing(-name->getContentSize().height / 6);
    name->setTextColor(colors::kGold);
    name->enableOutline(withAlpha(colors::kBlack, 100), 5);
    name->enableGlow(withAlpha(colors::kInk));
    addAt(plate, name, size.at(kPlateLettering));
}

void addStarFountain(Node& picture) {
    const auto stars = SupplementsManager::getInstance().getParticleFromPlist("particle_star_magic.plist");
    // Without the particle file the picture simply goes without its fountain.
    if (!stars)
        return;
    stars->setSpriteFrame(EscapeStageSprite::getSpriteFrameForLocalMode("ending_star.png"));
    Emitter& emitter = stars->getEmitter();
    // With no variance, the stars all spring from one point.
    emitter.positionVariance = {};
    emitter.startColor = {.value = {1, 1, 1, 1}};
    emitter.endColor = {};
    emitter.startSize.value *= 0.65f;
    emitter.endSize.value *= 0.65f;
    emitter.endSpin = {5, 15};
    emitter.life.value *= 1.5f;
    emitter.totalParticles = 70;
    // Tied to the picture's width, so the fountain keeps its proportions on every screen. The
    // sizes and the lifetime, in contrast, are multiples of what the particle file gives.
    emitter.speed.value = 0.3f * picture.getContentSize().width;
    addAt(picture, stars, picture.getContentSize().at(0.5f, 0.55f));
}

// The order of adding is the order of drawing: pairs of light and star, then the fountain, and the
// cover over them all.
void lightUp(Node& picture) {
    for (int index = 0; index < kLightCount; ++index) {
        addCentered(picture, createStagePicture(format("title_light_%d.png", index)));
        addCentered(picture, createStagePicture(format("title_star_%d.png", index)));
    }
    addStarFountain(picture);
    addCentered(picture, createStagePicture("title_cover.png"));
}

/// They take turns in the picture's upper corners.
std::vector<MenuItemPtr> createAppButtons(Rect picture) {
    const float side = picture.size.width / 5;
    auto apps = OmbrelCommon::createContainerAppsMenuItems();
    for (float direction = -1; const auto& app : apps) {
        scaleToWidth(*app, side);
        // The sign flips with each app, so the first goes left and the second right. For a picture
        // 500 wide that starts at x 0, side is 100 and the centres are at 60 and 440.
        app->setPosition(picture.center().x + direction * (picture.size.width / 2 - 0.6f * side),
                         picture.maxY() - 0.65f * side);
        direction = -direction;

        // Measured in the button's own unscaled size, because the mark is its child and is scaled
        // along with it.
        const Size size = app->getContentSize();
        const auto mark = KSLabel::createWithTTF("AD", fonts::kDisplay, 0.1f * size.height);
        addAt(*app, mark, {size.width / 2, size.height - mark->getContentSize().height / 2});
    }
    return apps;
}

MenuItemPtr createStartButton(Rect picture, std::function<void()> start) {
    const auto frame = createPicture("menuframe_wide.png");
    addCentered(*frame, createCaption("START", 0.7f * frame->getContentSize().height, {.shadowOpacity = 120}));
    const auto button = createSinkingButton(frame, withClick(std::move(start)));
    scaleToWidth(*button, 0.7f * picture.size.width);
    // Uses the bounding box, so the scaling must come first. A button that ends up 100 high has
    // its centre 80 above the picture's lower edge, which leaves 30 free below it.
    button->setPosition(picture.center().x, picture.minY() + 0.8f * button->getBoundingBox().size.height);
    return button;
}

} // namespace

bool TitleScene::init() {
    if (!OmbrelScene::init())
        return false;
    createMenus();
    return true;
}

void TitleScene::createMenus() {
    const auto [plate, picture] = addPlatedPicture(
        *this, {.plate = "wood_1.png", .plateWidth = forDevice(0.75f, 0.6f), .picture = "title.png", .overlap = 0.07f});
    addName(*plate);
    if (DataManager::sharedManager().isClearStage(records::kClearGame))
        lightUp(*picture);

    // The buttons belong to the scene and not to the picture, so they are placed by the picture's
    // bounding box.
    auto buttons = createAppButtons(picture->getBoundingBox());
    buttons.push_back(createStartButton(picture->getBoundingBox(), replaceToGameScene));
    addMenu(*this, buttons);
}

void TitleScene::onEnterTransitionDidFinish() {
    InterstitialManager::getInstance().allowShowAOA();
    // The sound that the data calls the title's SE is played as background music.
    AudioManager::getInstance().playBGM(
        EscapeDataManager::getInstance().getSoundResourceDirWithFile(DataManager::sharedManager().getTitleSE()));
}

// Static, so the start button's callback holds no pointer to this scene.
void TitleScene::replaceToGameScene() {
    Common::stopAllSE();
    // Must come before either scene is created, so that it is built from the loaded data.
    DataManager::sharedManager().loadAllData();
    if (DebugManager::getInstance().showClearScene())
        Director::getInstance().replaceScene(ClearScene::create(), kSceneFade);
    else
        Director::getInstance().replaceScene(GameScene::create(), kFadeToPlay);
}

} // namespace ombrel
