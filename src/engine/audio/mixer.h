// The sound device, which mixes decoded sounds.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace ombrel {

/// A sound in the device's own format.
struct Samples;

/// A voice is known by its track's id; an id without a voice is ignored. All but `decode` is for the main thread.
class Mixer {
public:
    /// Null, and one log line, when there is no device.
    static std::unique_ptr<Mixer> open();

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null for bytes that cannot be decoded.
    std::shared_ptr<Samples> decode(std::string_view bytes) const;

    /// Starts the track's voice, or resumes it.
    void play(int id, const std::shared_ptr<Samples>& samples, bool loop, float volume);
    void pause(int id);
    void setVolume(int id, float volume);
    void stop(int id);

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<Samples> samples;
    };

    /// The voice's channel, or a negative number.
    int findChannel(int id) const;
    int claimChannel();

    /// By channel.
    std::vector<Voice> voices;
};

} // namespace ombrel
