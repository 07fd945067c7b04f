// The player's volumes and vibration switch, kept in the user data.
#pragma once

namespace ombrel {

/// Every setter writes the user-data file.
class SettingDataManager {
public:
    static SettingDataManager& getInstance();

    /// Hands the stored volumes to the audio manager.
    void load();

    float getBgmVolume() const;
    /// Applies to music that starts from now on.
    void setBgmVolume(float volume);
    float getSeVolume() const;
    void setSeVolume(float volume);
    bool getStopVibe() const;
    void setStopVibe(bool stop);
};

} // namespace ombrel
