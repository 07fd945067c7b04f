// Plays music and effects. The engine's clock says when a sound is over, so the game runs alike with and without a
// device.
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_length.h"
#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/io/task_pool.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

/// A minute of samples takes 10 MB, so anything longer than an effect is decoded as it plays, and its file is kept
/// only while it plays.
constexpr double kLongestCachedSeconds = 15;
// Load refuses anything longer, with a notice.
constexpr double kLongestSoundSeconds = 20 * 60;

double now() {
    return Clock::getCurrent().getSeconds();
}

float toGain(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

// Shared by the cache and the tracks that play it, so a sound dropped from the cache lasts until
// its tracks are gone. The samples are also null during decoding and after a failed one; a failed
// sound is silent but keeps its length.
struct Sound {
    std::string file;
    double seconds = 0;
    bool decoding = false;
    /// Null without a device.
    std::shared_ptr<Samples> samples;
};

AudioPlayer& AudioPlayer::getInstance() {
    return immortal<AudioPlayer>();
}

// Defaulted here, where Mixer is a complete type: the header only declares it, and the unique_ptr
// has to delete it.
AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::openDevice() {
    if (!mixer) {
        // Sounds loaded without a device have no samples. Dropping them makes the next play load
        // them afresh.
        uncacheAll();
        mixer = Mixer::open();
    }
    return mixer != nullptr;
}

void AudioPlayer::closeDevice() {
    TaskPool::getInstance().waitUntilIdle(); // a sound may be being decoded for this device
    // Finish timers that are still pending will find no track and do nothing.
    tracks.clear();
    uncacheAll();
    mixer = nullptr;
}

void AudioPlayer::setAwake(bool awake) {
    if (mixer)
        mixer->setAwake(awake);
}

int AudioPlayer::play(const std::string& file, bool loop, float volume) {
    const auto sound = load(file);
    if (!sound)
        return kRefused;
    const int id = ++lastId;
    run(id, tracks[id] = {.sound = sound, .loop = loop, .volume = toGain(volume), .remaining = sound->seconds});
    if (observer)
        observer(file, id);
    return id;
}

void AudioPlayer::stop(int id) {
    const Track* track = find(id);
    if (track == nullptr)
        return;
    if (mixer)
        mixer->stop(id);
    // The track still holds the sound here, so its fields can be read until the track is erased
    // below. Another track with the same sound has its own hold.
    if (track->sound->seconds > kLongestCachedSeconds)
        sounds.erase(track->sound->file);
    tracks.erase(id);
}

void AudioPlayer::pause(int id) {
    Track* track = find(id);
    if (track == nullptr)
        return;
    track->paused = true;
    // A sound of 10 seconds paused after 4 has 6 left. The start time is absent for a track that
    // is paused already, still decoding or looping, so a second pause takes nothing off.
    if (track->runningSince)
        track->remaining -= now() - *track->runningSince;
    track->runningSince.reset();
    ++track->run;
    if (mixer)
        mixer->pause(id);
}

void AudioPlayer::resume(int id) {
    if (Track* track = find(id); track != nullptr && track->paused) {
        track->paused = false;
        run(id, *track);
    }
}

bool AudioPlayer::isPlaying(int id) const {
    return tracks.contains(id) && !tracks.at(id).paused;
}

float AudioPlayer::getVolume(int id) const {
    return tracks.contains(id) ? tracks.at(id).volume : 0;
}

void AudioPlayer::setVolume(int id, float volume) {
    Track* track = find(id);
    if (track == nullptr)
        return;
    track->volume = toGain(volume);
    if (mixer)
        mixer->setVolume(id, track->volume);
}

void AudioPlayer::setFinishCallback(int id, std::function<void()> callback) {
    if (Track* track = find(id))
        track->onFinish = std::move(callback);
}

void AudioPlayer::preload(const std::string& file) {
    load(file);
}

std::shared_ptr<Sound> AudioPlayer::load(const std::string& file) {
    if (file.empty())
        return nullptr;
    if (const auto cached = sounds.find(file); cached != sounds.end())
        return cached->second;

    auto& files = FileSystem::getInstance();
    auto bytes = files.read(file);
    if (!bytes) {
        // A missing sound plays nothing, as the game expects; one that is there and cannot be read is a fault.
        if (files.isFileExist(file))
            OMBREL_NOTICE("%s is not heard: it cannot be read", file.c_str());
        return nullptr;
    }
    const auto seconds = measureSound(*bytes);
    if (!seconds || *seconds > kLongestSoundSeconds) {
        OMBREL_NOTICE("%s is not heard: it is damaged, too long, or no sound that can be played",
                      files.resolve(file).c_str());
        return nullptr;
    }
    const auto sound = std::make_shared<Sound>(Sound{file, *seconds});
    // The stream gets a copy of the bytes, because it may refuse them, as it does a RIFF file;
    // they are then decoded whole below.
    if (mixer && *seconds > kLongestCachedSeconds)
        sound->samples = Mixer::stream(*bytes);
    if (mixer && !sound->samples)
        decode(sound, std::move(*bytes));
    // Cached before the decoding is done, so that further plays share it. A failed load is not
    // cached and is tried again the next time.
    return sounds[file] = sound;
}

void AudioPlayer::decode(const std::shared_ptr<Sound>& sound, std::string bytes) {
    sound->decoding = true;
    // A box held by both functions below: the first fills it, and the second takes the samples
    // out.
    const auto decoded = std::make_shared<std::shared_ptr<Samples>>();
    // On a thread of its own, so that a click never waits for a piece of music.
    TaskPool::getInstance().runDetached([decoded, bytes = std::move(bytes)] { *decoded = Mixer::decode(bytes); },
                                        [this, sound, decoded] {
                                            // Cleared before the tracks are run, since run does
                                            // nothing while it is set.
                                            sound->decoding = false;
                                            sound->samples = std::move(*decoded);
                                            if (!sound->samples)
                                                OMBREL_NOTICE("%s is not heard: it cannot be decoded",
                                                              sound->file.c_str());
                                            // Tracks begun in the meantime have been waiting, and
                                            // their length counts from here. This happens after a
                                            // failed decoding too, so that they still finish.
                                            // Paused ones are left for resume.
                                            for (auto& [id, track] : tracks)
                                                if (track.sound == sound)
                                                    run(id, track);
                                        });
}

void AudioPlayer::run(int id, Track& track) {
    if (track.paused || track.sound->decoding)
        return;
    // A voice that the mixer already has keeps its position, so this continues a paused sound as
    // well as starting a new one.
    if (mixer && track.sound->samples)
        mixer->play(id, track.sound->samples, track.loop, track.volume);
    // A looping sound gets no timer, and so no finish notice; it goes on until it is stopped.
    if (track.loop)
        return;
    track.runningSince = now();
    // The timer keeps the run count of this moment. A pause raises the track's count, and finish
    // then ignores the timer.
    Scheduler::getInstance().performInMainThreadAfter(std::max(track.remaining, 0.0),
                                                      [this, id, run = track.run] { finish(id, run); });
}

void AudioPlayer::finish(int id, int run) {
    Track* track = find(id);
    if (track == nullptr || track->run != run)
        return;
    // Taken out first because stop destroys the track, and called last so that the callback finds
    // the id already gone.
    const auto onFinish = std::move(track->onFinish);
    stop(id);
    if (onFinish)
        onFinish();
}

// The pointer holds until that track is erased; adding or erasing others does not move it.
AudioPlayer::Track* AudioPlayer::find(int id) {
    const auto found = tracks.find(id);
    return found != tracks.end() ? &found->second : nullptr;
}

} // namespace ombrel
