// Plays the game's music and sound effects, addressed by file name and scaled by the player's two volumes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ombrel {

struct SoundOptions {
    /// Refuses the effect while the same file still sounds.
    bool noOverlap = false;
    bool loop = false;
    /// Multiplies the effect volume.
    float factor = 1;
    /// Runs when the effect has ended by itself.
    std::function<void()> onFinished;
};

/// Main thread only. The play functions answer the player's audio id, which is -1 for a sound that was refused.
class AudioManager {
public:
    static AudioManager& getInstance();

    // The volumes of the sounds that start from now on.

    float getBGM_Volume() const { return bgmVolume; }
    void setBGM_Volume(float volume) { bgmVolume = volume; }
    float getSE_Volume() const { return seVolume; }
    void setSE_Volume(float volume) { seVolume = volume; }

    // Music, one piece at a time.

    /// Answers 0 and changes nothing when `file` is the current music, even if that is paused or over.
    int playBGM(const std::string& file, bool loop = true, float factor = 1);
    void stopBgm();
    void pauseBGM();
    void resumeBGM();
    /// Sets the volume of the music that is playing, and of no later one.
    void changeBGMVolume(float volume);
    /// Fades the music, if any, pauses it and calls back. Ends early, without the call, with the running scene.
    void fadeoutBGM(float duration, std::function<void()> callback = {});

    // Effects. Of a file that sounds several times at once, only the latest start can be addressed.

    int playSE(const std::string& file, SoundOptions options = {});
    void changeSEVolume(const std::string& file, float volume);
    void stopSe(const std::string& file);
    void stopAllSE();

    /// Stops the effects and pauses the music.
    void allFreeze();
    void preload(const std::string& file);
    void uncacheAll();

private:
    struct Music {
        std::string file;
        int id = 0;
    };

    std::optional<Music> music;
    float bgmVolume = 1;
    /// The effects that are sounding.
    std::map<std::string, int> seIds;
    float seVolume = 1;
};

} // namespace ombrel
