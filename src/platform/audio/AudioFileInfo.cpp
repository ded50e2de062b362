/*
 * Reads length, rate and channel count straight from the bytes of a sound file's header, without
 * decoding any sound. Both parsers work on spans the caller has already read and return nullopt
 * with a reason in error when the layout doesn't fit. WAV length comes from the data size and byte
 * rate, Ogg length from the sample position of the last page.
 */
#include "platform/audio/AudioFileInfo.h"

#include <cstring>

namespace pr {

namespace {

// Little-endian read, independent of the machine's byte order. There is no bounds check here: the
// caller must make sure that at + 4 bytes exist.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// False when the tag would run past the end, so it can be asked at any offset.
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::ParseWav(std::span<const uint8_t> b,
                                                     std::string& error) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        error = "not a WAV file";
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    AudioFileInfo info;
    bool haveFormat = false;
    // Chunks follow each other, each padded to an even size.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = U32(b, at + 4);
        if (Tag(b, at, "fmt ")) {
            // The 16 bytes are the fields shared by all fmt chunks. Leaving the loop here ends in
            // the "without sound data" error below.
            if (size < 16 || at + 8 + 16 > b.size()) break;
            info.channels = U16(b, at + 10);
            info.sampleRate = static_cast<int>(U32(b, at + 12));
            byteRate = U32(b, at + 16);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat || byteRate == 0 || info.channels == 0 || info.sampleRate == 0) {
                error = "WAV file without a usable format before its data";
                return std::nullopt;
            }
            // Only the declared size is needed, so the sound bytes themselves may lie beyond the
            // span. For example, 176400 bytes at 88200 bytes per second are 2 seconds.
            info.seconds = static_cast<double>(size) / byteRate;
            return info;
        }
        // A chunk of 16 bytes at 12 puts the next one at 36; one of 17 bytes has a pad byte and
        // puts it at 38.
        at += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    error = "WAV file without sound data";
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::ParseOgg(std::span<const uint8_t> head,
                                                     std::span<const uint8_t> tail,
                                                     std::string& error) {
    // Page header: "OggS", version, flags, granule (8), serial, sequence, crc, segment count,
    // segment table; the first packet is "\x01vorbis" + version + channels + rate.
    if (head.size() < 27 || !Tag(head, 0, "OggS")) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    // The segment table's length is in byte 26. With one segment the packet starts at 28, the
    // channel count is at 39 and the rate at 40 to 43, which the check for 16 bytes covers.
    size_t packet = 27 + head[26];
    if (packet + 16 > head.size() || head[packet] != 1 || !Tag(head, packet + 1, "vorbis")) {
        error = "Ogg file without a Vorbis stream";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.channels = head[packet + 11];
    info.sampleRate = static_cast<int>(U32(head, packet + 12));
    if (info.channels == 0 || info.sampleRate == 0) {
        error = "Ogg Vorbis header without a rate";
        return std::nullopt;
    }
    // Searches backwards, so the first match is the last page. The start leaves room for a whole
    // 27-byte page header; a shorter tail skips the loop.
    for (size_t at = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; at-- > 0;) {
        if (!Tag(tail, at, "OggS") || at + 14 > tail.size()) continue;
        uint64_t granule = U32(tail, at + 6) | static_cast<uint64_t>(U32(tail, at + 10)) << 32;
        info.seconds = static_cast<double>(granule) / info.sampleRate;
        return info;
    }
    error = "Ogg file without a last page";
    return std::nullopt;
}

}  // namespace pr
