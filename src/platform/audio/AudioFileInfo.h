#pragma once
// What the header of a sound file tells: its length, rate and channels. Read without decoding,
// so the silent back end knows how long each sound plays.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pr {

struct AudioFileInfo {
    double seconds = 0;
    int sampleRate = 0;
    int channels = 0;

    // A RIFF/WAVE file from its first bytes (the header up to the data chunk's size).
    static std::optional<AudioFileInfo> ParseWav(std::span<const uint8_t> head, std::string& error);
    // An Ogg Vorbis file from its first bytes (the identification header) and its last bytes
    // (the last page, whose granule position counts the samples).
    static std::optional<AudioFileInfo> ParseOgg(std::span<const uint8_t> head,
                                                 std::span<const uint8_t> tail, std::string& error);
};

}  // namespace pr
