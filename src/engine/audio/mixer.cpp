// The sound device, on SDL2_mixer. Music is a sound like any other here, so that several pieces can play at once, and
// the voices are our own, so that they keep their places while the device is closed.
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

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
    CHandle<Mix_Chunk, Mix_FreeChunk> chunk;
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
    OMBREL_LOG("No sound: %s", SDL_GetError());
    return nullptr;
}

std::shared_ptr<Samples> Mixer::decode(std::string_view bytes) {
    const DeviceHold hold; // the library decodes only for an open device
    auto samples = std::make_shared<Samples>();
    samples->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return samples->chunk ? samples : nullptr;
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
    const std::span sound(samples->chunk->abuf, samples->chunk->alen);
    while (!paused && !output.empty() && position < sound.size()) {
        const std::size_t length = std::min(output.size(), sound.size() - position);
        SDL_MixAudioFormat(output.data(), &sound[position], kFormat, static_cast<Uint32>(length),
                           static_cast<int>(std::lround(volume * SDL_MIX_MAXVOLUME)));
        output = output.subspan(length);
        position += length;
        if (loop && position == sound.size())
            position = 0;
    }
}

} // namespace ombrel
