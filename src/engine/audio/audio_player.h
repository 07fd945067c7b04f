// Plays music and effects, any number at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ombrel {

class Mixer;
struct Sound;

/// Silent until `openDevice` has succeeded, and otherwise the same: sounds get ids, and end when their length has
/// passed on the engine's clock. An id that is unknown or has ended is ignored. Main thread only.
class AudioPlayer {
public:
    static constexpr int kRefused = -1;

    static AudioPlayer& getInstance();

    AudioPlayer();
    ~AudioPlayer();

    /// Only the app itself calls this. False when there is no sound device.
    bool openDevice();
    /// Stops every sound.
    void closeDevice();
    /// Asleep, it makes no sound and leaves the device to others.
    void setAwake(bool awake);

    /// Starts an MP3 or WAV file. Ids count from 1; an empty name, or a missing or unreadable file, gets `kRefused`.
    int play(const std::string& file, bool loop = false, float volume = 1);
    /// Gives no finish notice.
    void stop(int id);
    void pause(int id);
    void resume(int id);
    /// Started, and neither paused, stopped nor finished.
    bool isPlaying(int id) const;
    /// From 0 to 1.
    float getVolume(int id) const;
    void setVolume(int id, float volume);
    /// Called when the sound ends by itself.
    void setFinishCallback(int id, std::function<void()> callback);

    void preload(const std::string& file);
    /// Sounds that are playing go on to their end.
    void uncacheAll() { sounds.clear(); }

    /// Hears of every sound that starts, by the name that `play` was given.
    using Observer = std::function<void(const std::string& file, int id)>;
    void setObserver(Observer value) { observer = std::move(value); }

private:
    struct Track {
        std::shared_ptr<Sound> sound;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        /// Seconds left when it last began to run, and the clock's time at that moment; absent while it is held.
        double remaining = 0;
        std::optional<double> runningSince;
        /// Counts its runs, so that the timer of a run that was paused is known for stale.
        int run = 0;
        std::function<void()> onFinish;
    };

    std::shared_ptr<Sound> load(const std::string& file);
    void decode(const std::shared_ptr<Sound>& sound, std::string bytes);
    void run(int id, Track& track);
    void finish(int id, int run);
    Track* find(int id);

    std::unique_ptr<Mixer> mixer;
    std::map<std::string, std::shared_ptr<Sound>> sounds;
    std::map<int, Track> tracks;
    int lastId = 0;
    Observer observer;
};

} // namespace ombrel
