// The sound device, which mixes decoded sounds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/synchronized.h"

namespace ombrel {

/// A sound in the mixer's own format.
struct Samples;

/// A voice is known by its track's id; an id without a voice is ignored. All but `decode` is for the main thread.
class Mixer {
public:
    /// Null, and one notice, when there is no device.
    static std::unique_ptr<Mixer> open();
    /// Null for bytes that cannot be decoded. Only while a mixer exists.
    static std::shared_ptr<Samples> decode(std::string_view bytes);
    /// An MP3 file that each voice decodes as it plays, a little ahead of the device, instead of all at once: a piece
    /// of music would otherwise take 10 MB a minute. Null for bytes that are no MP3.
    static std::shared_ptr<Samples> stream(std::string bytes);

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Asleep, it has let go of the device, whose thread would go on waking to play silence. The voices wait.
    void setAwake(bool awake);

    /// Starts the track's voice, or resumes it.
    void play(int id, std::shared_ptr<Samples> samples, bool loop, float volume);
    void pause(int id);
    void setVolume(int id, float volume);
    void stop(int id);

private:
    class DeviceHold;
    class Decoder;

    struct Voice {
        std::shared_ptr<Samples> samples;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        /// In bytes, of samples that are decoded whole.
        std::size_t position = 0;
        /// Of samples that are streamed; made on the device's thread when it first plays.
        std::shared_ptr<Decoder> decoder;

        void mixInto(std::span<std::uint8_t> output);
        void mix(std::span<std::uint8_t> output, std::span<const std::uint8_t> sound) const;
    };

    /// By id. The device's thread reads them and moves them on.
    Synchronized<std::map<int, Voice>> voices;
    std::unique_ptr<DeviceHold> device;
};

} // namespace ombrel
