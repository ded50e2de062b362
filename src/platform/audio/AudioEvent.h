#pragma once
#include <cstdint>
#include <string>

namespace pr {

// One thing the audio did, kept for tests and automation (both back ends record).
struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Volume, AppPause, AppResume };
    Kind kind = Kind::Play;
    std::string source;  // the source's object name; empty for application pause and resume
    std::string clip;    // the clip's resource path
    float volume = 0;    // the effective volume (0 when muted)
    double time = 0;     // game time
    double realtime = 0;
    uint64_t frame = 0;
};

const char* AudioEventKindName(AudioEvent::Kind kind);

}  // namespace pr
