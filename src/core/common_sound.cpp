// The screens' short ways to the audio manager.
#include "core/audio_manager.h"
#include "core/common.h"
#include "core/debug_manager.h"
#include "engine/action/actions.h"
#include "engine/scene/director.h"

namespace ombrel {

// One-line calls through which the screens reach the shared audio manager. playClick asks the
// debug manager first, and allFreeze halts the director together with the sound.
void Common::stopBgm() {
    AudioManager::getInstance().stopBgm();
}

void Common::resumeBGM() {
    AudioManager::getInstance().resumeBGM();
}

void Common::stopAllSE() {
    AudioManager::getInstance().stopAllSE();
}

void Common::playClick() {
    if (!DebugManager::getInstance().isSilenced())
        AudioManager::getInstance().playSE("tap.mp3");
}

void Common::playClickSmallButton() {
    playClick(); // This title has no smaller click.
}

void Common::allFreeze() {
    auto& director = Director::getInstance();
    director.pause();
    director.stopFrameLoop();
    AudioManager::getInstance().allFreeze();
}

// The closure owns the file name, so the caller's string may go; the sound starts when the action
// runs, not when it is made.
ActionPtr Common::createSoundAction(std::string file) {
    return act::call([file = std::move(file)] { AudioManager::getInstance().playSE(file); });
}

} // namespace ombrel
