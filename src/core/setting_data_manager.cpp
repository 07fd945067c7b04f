// The player's volumes and vibration switch.
#include "core/setting_data_manager.h"

#include "core/audio_manager.h"
#include "core/user_data_manager.h"
#include "engine/base/immortal.h"

namespace ombrel {
namespace {

// Stands between the settings and two stores. The volumes live in the audio manager, with a copy
// in the user data, while the vibration switch lives in the user data alone. The volume getters
// ask the audio manager, so stored volumes show only after load has run.
constexpr char kBgmVolumeKey[] = "BGMVolume";
// These keys are part of the saved data: after a rename, what was stored under the old key is no
// longer found.
constexpr char kSeVolumeKey[] = "SEVolume";
constexpr char kStopVibeKey[] = "StopVibe";

} // namespace

SettingDataManager& SettingDataManager::getInstance() {
    return immortal<SettingDataManager>();
}

void SettingDataManager::load() {
    auto& audio = AudioManager::getInstance();
    const auto& userData = UserDataManager::getInstance();
    // With nothing stored, the audio manager's current volume is the fallback and stays as it is.
    audio.setBGM_Volume(userData.getValue(kBgmVolumeKey, audio.getBGM_Volume()).asFloat());
    audio.setSE_Volume(userData.getValue(kSeVolumeKey, audio.getSE_Volume()).asFloat());
}

float SettingDataManager::getBgmVolume() const {
    return AudioManager::getInstance().getBGM_Volume();
}

void SettingDataManager::setBgmVolume(float volume) {
    AudioManager::getInstance().setBGM_Volume(volume);
    UserDataManager::getInstance().setValue(kBgmVolumeKey, volume);
}

float SettingDataManager::getSeVolume() const {
    return AudioManager::getInstance().getSE_Volume();
}

void SettingDataManager::setSeVolume(float volume) {
    AudioManager::getInstance().setSE_Volume(volume);
    UserDataManager::getInstance().setValue(kSeVolumeKey, volume);
}

bool SettingDataManager::getStopVibe() const {
    return UserDataManager::getInstance().getValue(kStopVibeKey).asBool();
}

void SettingDataManager::setStopVibe(bool stop) {
    UserDataManager::getInstance().setValue(kStopVibeKey, stop);
}

} // namespace ombrel
