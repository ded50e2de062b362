/*
 * Plays voices on SDL_mixer channels, where channels_[i] describes mixer channel i. Play decodes
 * or finds the clip's chunk, takes a free channel and gives it a fresh voice id; the other calls
 * turn the id back into a channel first. Ids are not reused, so an old id can't reach a newer
 * sound on the same channel. A channel is heard only when neither its source nor the application
 * has paused it.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/base/Debug.h"

namespace pr {

namespace {
// The channel count doubles on demand: 16, 32, 64, 128, 256. Beyond that a new sound is not
// played.
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's integer range of 0 to 128, so 0.5 becomes 64.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the successful init above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    b->channels_.resize(Mix_AllocateChannels(kFirstChannels));
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels are halted first because a playing channel still reads from its chunk, which is
    // freed next.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    std::string key = clip.file().string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Debug::LogError("Audio: cannot decode \"" + clip.path() + "\": " + Mix_GetError());
    // A failure is stored too, so a broken file is tried and logged once, not on each play.
    chunks_[key] = chunk;
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    // A paused channel still counts as playing, so a held voice doesn't lose its channel.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (channels_.size() >= kMaxChannels) return -1;
    size_t first = channels_.size();
    channels_.resize(Mix_AllocateChannels(static_cast<int>(first * 2)));
    return channels_.size() > first ? static_cast<int>(first) : -1;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    // The entry stays behind when a sound ends by itself, so the mixer decides whether the voice
    // is still alive.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice)
            return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
    return -1;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int ch = FreeChannel();
    if (ch < 0) return 0;
    // Set before playing, or the sound could start at the volume of the channel's previous voice.
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return 0;
    // A sound started during the application's pause is held at its start until PauseAll(false).
    // This must follow the play call, which starts the channel unpaused.
    if (appPaused_) Mix_Pause(ch);
    channels_[ch] = Channel{nextId_++, false};
    return channels_[ch].voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch] = Channel{};
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    // The flag is stored even while the application is paused; PauseAll(false) later reads it to
    // decide what to resume.
    channels_[ch].paused = paused;
    if (paused) {
        Mix_Pause(ch);
    } else if (!appPaused_) {
        Mix_Resume(ch);
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool MixerAudioBackend::IsActive(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

void MixerAudioBackend::PauseAll(bool paused) {
    appPaused_ = paused;
    for (size_t i = 0; i < channels_.size(); ++i) {
        int ch = static_cast<int>(i);
        if (!Mix_Playing(ch)) continue;
        if (paused) {
            Mix_Pause(ch);
        } else if (!channels_[i].paused) {
            Mix_Resume(ch);
        }
    }
}

}  // namespace pr
