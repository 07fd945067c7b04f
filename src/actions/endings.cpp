// The ways from the play scene to the clear scene, which does the book-keeping of a clear itself.
#include "actions/custom_action_manager.h"
#include "core/audio_manager.h"
#include "core/common.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/scene/director.h"
#include "screens/clear_scene.h"
#include "screens/story_layer.h"
#include "ui/contents_alert.h"

namespace ombrel {
namespace {

/// Empty for a story without pages.
std::string getFirstPageText(const std::string& storyName) {
    return Common::getLocalizeText(DataManager::sharedManager().getStoryData(storyName)[0]["texts"].asMap());
}

} // namespace

std::string CustomActionManager::getClearMusic() {
    return EscapeDataManager::getInstance().getSoundResourceDirWithFile(DataManager::sharedManager().getBgmName(true));
}

void CustomActionManager::playClearMusic() {
    const auto path = getClearMusic();
    OMBREL_LOG("音声ファイルが存在しています%d::%s", FileSystem::getInstance().isFileExist(path), path.c_str());
    AudioManager::getInstance().playBGM(path);
}

void CustomActionManager::goToClearScene() {
    Director::getInstance().replaceScene(ClearScene::create(), kFadeToClearScene);
}

ActionPtr CustomActionManager::endingAction(float delay) {
    const auto changeMusic = [delay] { AudioManager::getInstance().fadeoutBGM(delay / 2, playClearMusic); };
    return act::sequence({
        act::call(changeMusic),
        act::delay(delay),
        act::call(goToClearScene),
        act::delay(kFadeToClearScene.duration),
    });
}

ActionPtr CustomActionManager::showEndingAction(const std::string& storyName) {
    return act::call([storyName] {
        Director::getInstance().getRunningScene()->addChild(StoryLayer::create(storyName, goToClearScene));
    });
}

void CustomActionManager::showClearAlert(const std::string& message) {
    auto& audio = AudioManager::getInstance();
    audio.preload(getClearMusic());
    playClearMusic();
    audio.playSE("clap.mp3");
    audio.playSE("cheering.mp3");
    const auto dialog = ContentsAlert::create(createClearPicture(), "Congratulations!", message, {"CLOSE"});
    // A tap beside the dialog or the back key closes it as well as its button, and the game is over all the same.
    dialog->setDidDisappearCallback(goToClearScene);
    dialog->showAlert();
}

void CustomActionManager::showClearAlert() {
    showClearAlert(getFirstPageText("ending"));
}

void CustomActionManager::showMinigameClearAlert() {
    const auto message = DataManager::sharedManager().getShareMessage("clear");
    showClearAlert(message.empty() ? getFirstPageText("minigame_ending") : message);
}

} // namespace ombrel
