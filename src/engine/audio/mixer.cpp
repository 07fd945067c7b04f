// The sound device, on SDL2_mixer. Music is a sound like any other here, so that several pieces can play at once.
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/base/c_handle.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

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

std::unique_ptr<Mixer> Mixer::open() {
    hushSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0)
            return std::make_unique<Mixer>();
    }
    OMBREL_LOG("No sound: %s", SDL_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::~Mixer() {
    voices.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Samples> Mixer::decode(std::string_view bytes) const {
    auto samples = std::make_shared<Samples>();
    samples->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return samples->chunk ? samples : nullptr;
}

void Mixer::play(int id, const std::shared_ptr<Samples>& samples, bool loop, float volume) {
    if (const int paused = findChannel(id); paused >= 0) {
        Mix_Resume(paused);
        return;
    }
    const int channel = claimChannel();
    voices[channel] = {id, samples};
    setVolume(id, volume);
    Mix_PlayChannel(channel, samples->chunk.get(), loop ? kForever : 0);
}

void Mixer::pause(int id) {
    if (const int channel = findChannel(id); channel >= 0)
        Mix_Pause(channel);
}

void Mixer::setVolume(int id, float volume) {
    if (const int channel = findChannel(id); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::stop(int id) {
    if (const int channel = findChannel(id); channel >= 0) {
        Mix_HaltChannel(channel);
        voices[channel] = {};
    }
}

int Mixer::findChannel(int id) const {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found != voices.end() ? static_cast<int>(found - voices.begin()) : -1;
}

int Mixer::claimChannel() {
    if (findChannel(Voice().id) < 0) {
        voices.emplace_back();
        Mix_AllocateChannels(static_cast<int>(voices.size()));
    }
    return findChannel(Voice().id);
}

} // namespace ombrel
