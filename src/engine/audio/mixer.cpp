// The sound device, on SDL2_mixer. Music is a sound like any other here, so that several pieces can play at once, and
// the voices are our own, so that they keep their places while the device is closed. Long pieces are decoded as they
// play, with mpg123, the library's own MP3 decoder.
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <mpg123.h>

#include "engine/base/c_handle.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

constexpr int kSampleRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

void ignoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*format*/,
                 ...) {}

/// Without a sound card, the system's sound library would fill the terminal with its search for one.
void hushSoundLibrary() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreError))>(setHandler)(ignoreError);
}

} // namespace

struct Samples {
    /// Decoded whole, or else
    CHandle<Mix_Chunk, Mix_FreeChunk> chunk;
    /// the file, for each voice to decode.
    std::string compressed;
};

/// Reads an MP3 file from memory in the device's own format.
class Mixer::Decoder {
public:
    explicit Decoder(std::string_view file) : bytes(file), handle(mpg123_new(nullptr, nullptr)) {
        if (!handle)
            return;
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
        mpg123_param(handle.get(), MPG123_FORCE_RATE, kSampleRate, 0);
        mpg123_format_none(handle.get());
        mpg123_format(handle.get(), kSampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_replace_reader_handle(handle.get(), read, seek, nullptr);
        if (mpg123_open_handle(handle.get(), this) != MPG123_OK) {
            handle.reset();
            return;
        }
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
            handle.reset();
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        if (handle)
            mpg123_close(handle.get());
    }

    bool isOpen() const { return handle != nullptr; }

    /// As many bytes as there are left, up to the length of the output; fewer only at the end.
    std::size_t fill(std::span<std::uint8_t> output) {
        std::size_t filled = 0;
        while (handle && filled < output.size()) {
            std::size_t done = 0;
            const int status = mpg123_read(handle.get(), &output[filled], output.size() - filled, &done);
            filled += done;
            if (status == MPG123_NEW_FORMAT)
                continue;
            if (status != MPG123_OK || done == 0)
                break;
        }
        return filled;
    }

    void rewind() {
        if (handle)
            mpg123_seek(handle.get(), 0, SEEK_SET);
    }

private:
    static mpg123_ssize_t read(void* self, void* buffer, std::size_t length) {
        auto& decoder = *static_cast<Decoder*>(self);
        const std::string_view part = decoder.bytes.substr(std::min(decoder.offset, decoder.bytes.size()), length);
        std::copy(part.begin(), part.end(), static_cast<char*>(buffer));
        decoder.offset += part.size();
        return static_cast<mpg123_ssize_t>(part.size());
    }

    static off_t seek(void* self, off_t offset, int whence) {
        auto& decoder = *static_cast<Decoder*>(self);
        const auto base = static_cast<off_t>(whence == SEEK_SET   ? 0
                                             : whence == SEEK_CUR ? decoder.offset
                                                                  : decoder.bytes.size());
        if (base + offset < 0 || base + offset > static_cast<off_t>(decoder.bytes.size()))
            return -1;
        decoder.offset = static_cast<std::size_t>(base + offset);
        return base + offset;
    }

    std::string_view bytes;
    std::size_t offset = 0;
    CHandle<mpg123_handle, mpg123_delete> handle;
};

/// The device is open for as long as any of these exists, on whichever thread.
class Mixer::DeviceHold {
public:
    DeviceHold() {
        const auto state = immortal<Synchronized<State>>().lock();
        if (state->holds++ == 0)
            state->open = Mix_OpenAudioDevice(kSampleRate, kFormat, kStereo, kBufferFrames, nullptr,
                                              /*allowed_changes=*/0) == 0;
        open = state->open;
    }
    DeviceHold(const DeviceHold&) = delete;
    DeviceHold& operator=(const DeviceHold&) = delete;
    ~DeviceHold() {
        if (const auto state = immortal<Synchronized<State>>().lock(); --state->holds == 0 && open)
            Mix_CloseAudio();
    }

    bool isOpen() const { return open; }

private:
    struct State {
        int holds = 0;
        bool open = false;
    };

    bool open = false;
};

std::unique_ptr<Mixer> Mixer::open() {
    hushSoundLibrary();
    auto mixer = std::make_unique<Mixer>();
    if (mixer->device && mixer->device->isOpen())
        return mixer;
    OMBREL_NOTICE("No sound: there is no sound device to play on (%s)", SDL_GetError());
    return nullptr;
}

std::shared_ptr<Samples> Mixer::decode(std::string_view bytes) {
    const DeviceHold hold; // the library decodes only for an open device
    auto samples = std::make_shared<Samples>();
    samples->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return samples->chunk ? samples : nullptr;
}

std::shared_ptr<Samples> Mixer::stream(std::string bytes) {
    // The decoder would look for frames even inside a wave file's samples.
    if (bytes.starts_with("RIFF") || !Decoder(bytes).isOpen())
        return nullptr;
    auto samples = std::make_shared<Samples>();
    samples->compressed = std::move(bytes);
    return samples;
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    Mix_Init(MIX_INIT_MP3);
    setAwake(true);
}

Mixer::~Mixer() {
    setAwake(false);
    voices.lock()->clear();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::setAwake(bool awake) {
    if (awake == (device != nullptr))
        return;
    if (!awake) {
        Mix_HookMusic(nullptr, nullptr);
        device = nullptr;
        return;
    }
    const auto mix = [](void* mixer, Uint8* output, int length) {
        const auto all = static_cast<Mixer*>(mixer)->voices.lock();
        for (auto& [id, voice] : *all)
            voice.mixInto({output, static_cast<std::size_t>(length)});
    };
    device = std::make_unique<DeviceHold>();
    Mix_HookMusic(mix, this);
}

void Mixer::play(int id, std::shared_ptr<Samples> samples, bool loop, float volume) {
    voices.lock()->try_emplace(id, Voice{std::move(samples), loop, volume}).first->second.paused = false;
}

void Mixer::pause(int id) {
    if (const auto all = voices.lock(); all->contains(id))
        all->at(id).paused = true;
}

void Mixer::setVolume(int id, float volume) {
    if (const auto all = voices.lock(); all->contains(id))
        all->at(id).volume = volume;
}

void Mixer::stop(int id) {
    // Freed only after the lock is given up: freeing samples waits for the device's thread, which may wait for the
    // lock.
    const auto stopped = voices.lock()->extract(id);
}

void Mixer::Voice::mixInto(std::span<std::uint8_t> output) {
    if (paused)
        return;
    if (samples->chunk) {
        const std::span sound(samples->chunk->abuf, samples->chunk->alen);
        while (!output.empty() && position < sound.size()) {
            const std::size_t length = std::min(output.size(), sound.size() - position);
            mix(output.first(length), sound.subspan(position, length));
            output = output.subspan(length);
            position += length;
            if (loop && position == sound.size())
                position = 0;
        }
        return;
    }

    if (!decoder)
        decoder = std::make_shared<Decoder>(samples->compressed);
    // The device asks for a few thousand bytes at a time.
    std::array<std::uint8_t, 16384> decoded{};
    for (bool rewound = false; !output.empty();) {
        const std::size_t length = decoder->fill(std::span(decoded).first(std::min(output.size(), decoded.size())));
        if (length > 0) {
            mix(output.first(length), std::span(decoded).first(length));
            output = output.subspan(length);
            rewound = false;
        } else if (loop && !rewound) { // once only, for a file that has no samples at all
            decoder->rewind();
            rewound = true;
        } else {
            return;
        }
    }
}

void Mixer::Voice::mix(std::span<std::uint8_t> output, std::span<const std::uint8_t> sound) const {
    SDL_MixAudioFormat(output.data(), sound.data(), kFormat, static_cast<Uint32>(sound.size()),
                       static_cast<int>(std::lround(volume * SDL_MIX_MAXVOLUME)));
}

} // namespace ombrel
