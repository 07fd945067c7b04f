// Plays the game's music and sound effects.
#include "core/audio_manager.h"

#include "engine/action/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace ombrel {
namespace {

// Keeps track of what AudioPlayer is sounding: one current piece of music, and for effects a map
// from file name to the latest id. The stored volumes are multiplied in when a sound starts; later
// changes go to the player by id. Fades are built as a sequence of actions on the running scene
// rather than timed here.
constexpr int kFadeSteps = 30;

AudioPlayer& player() {
    return AudioPlayer::getInstance();
}

} // namespace

AudioManager& AudioManager::getInstance() {
    return immortal<AudioManager>();
}

// To start the current piece from the beginning, call stopBgm() first; to go on after a pause,
// call resumeBGM().
int AudioManager::playBGM(const std::string& file, bool loop, float factor) {
    if (music && music->file == file) {
        OMBREL_LOG("すでにそのbgmは再生中");
        return 0;
    }
    // The record holds the only id of the old music, so it must be stopped before the record is
    // overwritten, or it would play on out of reach.
    stopBgm();
    music = Music{file, player().play(file, loop, bgmVolume * factor)};
    OMBREL_LOG("BGM:%dを再生", music->id);
    return music->id;
}

void AudioManager::stopBgm() {
    if (music)
        player().stop(music->id);
    music.reset();
}

void AudioManager::pauseBGM() {
    if (music)
        player().pause(music->id);
}

void AudioManager::resumeBGM() {
    if (music)
        player().resume(music->id);
}

void AudioManager::changeBGMVolume(float volume) {
    if (music)
        player().setVolume(music->id, volume);
    else
        OMBREL_LOG("BGM再生していないので、Vol.を変えられません。");
}

// Actions need a scene to run on, so without one the music is paused and the callback runs before
// this returns. Without music the sequence only waits, so that the callback comes after the same
// `duration`.
void AudioManager::fadeoutBGM(float duration, std::function<void()> callback) {
    const auto& scene = Director::getInstance().getRunningScene();
    if (!scene) {
        pauseBGM();
        if (callback)
            callback();
        return;
    }
    ActionList steps;
    if (music) {
        const float start = player().getVolume(music->id);
        // Counts from 29 down to 0: a start volume of 0.6 goes to 0.58 at once, then 0.56, and
        // ends at 0. Each step is followed by a thirtieth of the duration, 0.1 s for a fade of 3
        // s.
        for (int left = kFadeSteps - 1; left >= 0; --left) {
            const float volume = start * static_cast<float>(left) / kFadeSteps;
            steps.push_back(act::call([this, volume] { changeBGMVolume(volume); }));
            steps.push_back(act::delay(duration / kFadeSteps));
        }
        steps.push_back(act::call([this] { pauseBGM(); }));
    } else {
        steps.push_back(act::delay(duration));
    }
    steps.push_back(act::call(std::move(callback)));
    scene->runAction(act::sequence(std::move(steps)));
}

// An effect volume of 0.5 and a factor of 0.8 start the sound at 0.4. A looping effect gets no
// finish callback, so it stays in the map, and blocks a `noOverlap` start, until it is stopped.
int AudioManager::playSE(const std::string& file, SoundOptions options) {
    if (options.noOverlap && seIds.contains(file)) {
        OMBREL_LOG("同じサウンドが再生中");
        return AudioPlayer::kRefused;
    }
    const int id = player().play(file, options.loop, seVolume * options.factor);
    OMBREL_LOG("再生開始 %d", id);
    if (id == AudioPlayer::kRefused)
        return id;
    seIds[file] = id;
    if (!options.loop) {
        player().setFinishCallback(id, [this, file, onFinished = std::move(options.onFinished)] {
            // Erased before the caller's callback runs, so that the callback can start the same
            // file again even with `noOverlap`.
            seIds.erase(file);
            if (onFinished)
                onFinished();
        });
    }
    return id;
}

void AudioManager::changeSEVolume(const std::string& file, float volume) {
    if (const auto effect = seIds.find(file); effect != seIds.end())
        player().setVolume(effect->second, volume);
}

// Takes the entry out of the map and gets its id in one lookup. A file without an entry yields an
// empty node, and nothing happens.
void AudioManager::stopSe(const std::string& file) {
    if (const auto effect = seIds.extract(file))
        player().stop(effect.mapped());
}

void AudioManager::stopAllSE() {
    for (const auto& [file, id] : seIds)
        player().stop(id);
    seIds.clear();
}

// The effects are forgotten, but the music keeps its record, so resumeBGM() can continue it.
void AudioManager::allFreeze() {
    stopAllSE();
    pauseBGM();
}

void AudioManager::preload(const std::string& file) {
    player().preload(file);
}

void AudioManager::uncacheAll() {
    player().uncacheAll();
}

} // namespace ombrel
