/*
 * Ties a world's audio sources to one back end and keeps a bounded list of what they did. Sources
 * join and leave as raw pointers, so each must leave before it is destroyed. At the start of a
 * frame the back end advances by real time; at the end, volume changes are pushed to the voices.
 * Two independent cursors read the event list, and trimming the list has to move both.
 */
#include "platform/audio/AudioModule.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace pr {

namespace {
// The record is for tests and automation; a long session keeps only the recent part.
constexpr size_t kMaxEvents = 20000;
}  // namespace

const char* AudioEventKindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play:
            return "play";
        case AudioEvent::Kind::PlayOneShot:
            return "oneshot";
        case AudioEvent::Kind::Stop:
            return "stop";
        case AudioEvent::Kind::Pause:
            return "pause";
        case AudioEvent::Kind::UnPause:
            return "unpause";
        case AudioEvent::Kind::Volume:
            return "volume";
        case AudioEvent::Kind::AppPause:
            return "app_pause";
        case AudioEvent::Kind::AppResume:
            return "app_resume";
    }
    return "?";
}

// A null back end is replaced by the silent one, so backend() can always be dereferenced. The
// world may still be null here; the methods that need one then look up the current world on each
// call.
AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend, World* world)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      world_(world ? world : World::Current()) {}

AudioModule::~AudioModule() = default;

std::unique_ptr<AudioModule> AudioModule::CreateSilent(World* world) {
    return std::make_unique<AudioModule>(std::make_unique<SilentAudioBackend>(), world);
}

std::unique_ptr<AudioModule> AudioModule::CreateForWindow(World* world) {
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error))
        return std::make_unique<AudioModule>(std::move(mixer), world);
    Debug::LogWarning("Audio: no sound device (" + error + "); sound is silent.");
    return CreateSilent(world);
}

// Code that is tearing down or only asking passes create = false, so that it doesn't add a module
// just to find nothing in it.
AudioModule* AudioModule::Current(bool create) {
    World* w = World::Current();
    if (!w) return nullptr;
    if (auto* m = w->GetModule<AudioModule>()) return m;
    if (!create) return nullptr;
    return w->AddModule(CreateSilent(w));
}

std::vector<AudioEvent> AudioModule::TakeEvents() {
    std::vector<AudioEvent> out(events_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                events_.end());
    taken_ = events_.size();
    return out;
}

// Moves its cursor past the skipped kinds as well, so they aren't looked at again on the next
// call.
std::vector<AudioEvent> AudioModule::TakeSounds() {
    std::vector<AudioEvent> out;
    for (size_t i = soundsTaken_; i < events_.size(); ++i) {
        const AudioEvent& e = events_[i];
        if (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::PlayOneShot)
            out.push_back(e);
    }
    soundsTaken_ = events_.size();
    return out;
}

void AudioModule::Record(AudioEvent::Kind kind, const AudioSource* source, const AudioClip* clip,
                         float volume) {
    // Dropping half at once keeps the costly erase at the front rare: it runs once per 10000
    // events.
    if (events_.size() >= kMaxEvents) {
        size_t drop = kMaxEvents / 2;
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
        // Cursors are indexes, so they shift with the list: 15000 becomes 5000 and still points at
        // the same event. A cursor at 4000 becomes 0, and the 6000 unread events that were dropped
        // are lost to that reader.
        taken_ = taken_ > drop ? taken_ - drop : 0;
        soundsTaken_ = soundsTaken_ > drop ? soundsTaken_ - drop : 0;
    }
    AudioEvent e;
    e.kind = kind;
    if (source && source->gameObject()) e.source = source->gameObject()->name;
    if (clip) e.clip = clip->path();
    e.volume = volume;
    World* w = world_ ? world_ : World::Current();
    if (w) {
        e.time = w->time().time;
        e.realtime = w->time().realtimeSinceStartup;
        e.frame = w->time().frameCount;
    }
    events_.push_back(std::move(e));
}

void AudioModule::Join(AudioSource* s) {
    // Joining twice has no effect, so a source is synced once per frame.
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioModule::Leave(AudioSource* s) {
    std::erase(sources_, s);
}

void AudioModule::BeginFrame() {
    World* w = world_ ? world_ : World::Current();
    // Unscaled time, because sound keeps its pace when game time is slowed or stopped.
    if (w) backend_->Advance(w->time().unscaledDeltaTime);
}

void AudioModule::EndFrame() {
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        // Read before the sync overwrites it. A negative value means the source had no volume
        // applied yet, so its first sync is not recorded as a change.
        float before = s->appliedVolume_;
        if (s->SyncVolume() && before >= 0)
            Record(AudioEvent::Kind::Volume, s, s->clip.get(), s->effectiveVolume());
    }
}

void AudioModule::OnApplicationPause(bool paused) {
    // A repeated notice of the same state would otherwise add a second event.
    if (paused == appPaused_) return;
    appPaused_ = paused;
    backend_->PauseAll(paused);
    Record(paused ? AudioEvent::Kind::AppPause : AudioEvent::Kind::AppResume, nullptr, nullptr, 0);
}

// Holds all sound without touching appPaused_ or adding an event.
void AudioModule::OnApplicationQuit() {
    backend_->PauseAll(true);
}

}  // namespace pr
