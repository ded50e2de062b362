/*
 * Turns calls on a source into voices of the current module's back end and records each action
 * there. A source has at most one main voice, in voice_, and a list of one-shot voices that
 * overlap it. Voices can end by themselves, so a nonzero id doesn't prove that sound is still
 * running; the back end is asked for that. Awake joins the module and OnDestroy leaves it, which
 * keeps the module's raw pointers valid.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioModule.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

float AudioSource::effectiveVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Awake() {
    if (auto* m = AudioModule::Current()) m->Join(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Checked first so that switching off a source that never played does nothing.
    if (voice_ || !oneShots_.empty()) Stop();
}

void AudioSource::OnDestroy() {
    StopVoices();
    if (auto* m = AudioModule::Current(false)) m->Leave(this);
}

// Silences and forgets all voices without recording an event. The ids are cleared even when no
// module is left.
void AudioSource::StopVoices() {
    AudioModule* m = AudioModule::Current(false);
    if (m) {
        if (voice_) m->backend().Stop(voice_);
        for (auto& [v, scale] : oneShots_) m->backend().Stop(v);
    }
    voice_ = 0;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Play() {
    AudioModule* m = AudioModule::Current();
    if (!m) return;
    // A restart ends the old voice directly, so the record shows a new play without a stop.
    // One-shots keep sounding.
    if (voice_) m->backend().Stop(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip) return;
    // The id is 0 when the back end could not start the sound; the play is recorded all the same.
    voice_ = m->backend().Play(*clip, effectiveVolume(), loop);
    appliedVolume_ = effectiveVolume();
    m->Record(AudioEvent::Kind::Play, this, clip.get(), effectiveVolume());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> other, float volumeScale) {
    AudioModule* m = AudioModule::Current();
    if (!m || !other) return;
    volumeScale = std::max(0.0f, volumeScale);
    // Ended one-shots are removed here, which keeps the list from growing with each call.
    std::erase_if(oneShots_, [m](auto& s) { return !m->backend().IsActive(s.first); });
    // Scales above 1 can lift a quiet source but not pass full volume: 0.5 at scale 3 gives 1.5,
    // capped to 1.
    float v = std::min(1.0f, effectiveVolume() * volumeScale);
    if (VoiceId id = m->backend().Play(*other, v, false)) oneShots_.emplace_back(id, volumeScale);
    m->Record(AudioEvent::Kind::PlayOneShot, this, other.get(), v);
}

void AudioSource::Pause() {
    AudioModule* m = AudioModule::Current(false);
    if (!m || !isPlaying()) return;
    paused_ = true;
    m->backend().SetPaused(voice_, true);
    for (auto& [v, scale] : oneShots_) m->backend().SetPaused(v, true);
    m->Record(AudioEvent::Kind::Pause, this, clip.get(), effectiveVolume());
}

void AudioSource::UnPause() {
    AudioModule* m = AudioModule::Current(false);
    if (!m || !paused_) return;
    paused_ = false;
    m->backend().SetPaused(voice_, false);
    for (auto& [v, scale] : oneShots_) m->backend().SetPaused(v, false);
    m->Record(AudioEvent::Kind::UnPause, this, clip.get(), effectiveVolume());
}

void AudioSource::Stop() {
    // Must be read before StopVoices clears the ids it looks at.
    bool wasSounding = voice_ != 0 || !oneShots_.empty();
    StopVoices();
    if (!wasSounding) return;
    if (auto* m = AudioModule::Current(false))
        m->Record(AudioEvent::Kind::Stop, this, clip.get(), effectiveVolume());
}

bool AudioSource::isPlaying() const {
    if (!voice_ || paused_) return false;
    AudioModule* m = AudioModule::Current(false);
    return m && m->backend().IsActive(voice_);
}

bool AudioSource::SyncVolume() {
    float v = effectiveVolume();
    if (v == appliedVolume_) return false;
    appliedVolume_ = v;
    if (AudioModule* m = AudioModule::Current(false)) {
        if (voice_) m->backend().SetVolume(voice_, v);
        // Each one-shot keeps its own scale, so a source going from 1 to 0.5 takes a one-shot of
        // scale 0.5 from 0.5 to 0.25.
        for (auto& [id, scale] : oneShots_) m->backend().SetVolume(id, std::min(1.0f, v * scale));
    }
    return true;
}

static const bool registered = RegisterType<AudioSource, Behaviour>("AudioSource");

}  // namespace pr
