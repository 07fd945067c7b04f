// Notes the sounds that the game plays.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_player.h"

namespace ombrel {

/// Listens while it exists. A sound that the player refuses is not noted.
class SoundRecorder {
public:
    SoundRecorder() {
        AudioPlayer::getInstance().setObserver([this](const std::string& file, int id) {
            names.push_back(file.substr(file.rfind('/') + 1));
            lastId = id;
        });
    }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder() { AudioPlayer::getInstance().setObserver({}); }

    /// The file names, without their folders, of the sounds started since the last call.
    std::vector<std::string> take() { return std::exchange(names, {}); }
    int getLastId() const { return lastId; }

private:
    std::vector<std::string> names;
    int lastId = AudioPlayer::kRefused;
};

} // namespace ombrel
