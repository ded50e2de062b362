/*
 * Simulates playback with a clock per voice and no sound output. Play adds a voice, Advance moves
 * its position, and a voice that reaches its clip's length is removed, which is what makes
 * IsActive turn false.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace pr {

namespace {
// Summed frame times can fall just short: ten steps of 0.1 give slightly less than 1.
constexpr double kTimeEpsilon = 1e-6;
}

VoiceId SilentAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Voice v;
    v.id = nextId_++;
    v.clip = clip.path();
    v.length = clip.length();
    v.volume = volume;
    // A looping voice of zero length would never leave the wrap-around loop in Advance.
    v.loop = loop && clip.length() > 0;
    voices_.push_back(v);
    return v.id;
}

SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(VoiceId voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    return const_cast<SilentAudioBackend*>(this)->FindVoice(voice);
}

void SilentAudioBackend::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = FindVoice(voice)) v->paused = paused;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindVoice(voice)) v->volume = volume;
}

bool SilentAudioBackend::IsActive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

void SilentAudioBackend::Advance(double realDt) {
    if (appPaused_ || realDt <= 0) return;
    std::erase_if(voices_, [realDt](Voice& v) {
        if (v.paused) return false;
        v.position += realDt;
        // Keeps the remainder: in a clip of 2 seconds, 1.9 plus a step of 0.3 wraps to 0.2.
        if (v.loop) {
            while (v.position >= v.length) v.position -= v.length;
            return false;
        }
        return v.position + kTimeEpsilon >= v.length;
    });
}

}  // namespace pr
