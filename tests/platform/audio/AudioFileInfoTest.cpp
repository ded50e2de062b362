/*
 * Builds WAV headers and Ogg pages byte by byte and checks that the parsers get the playing time
 * from them, or refuse with a fitting message. No real sound is needed: a WAV's length follows
 * from its data size and format, and an Ogg Vorbis one from the granule position of the last page
 * over the sample rate.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioFileInfo.h"

namespace pr::test {
namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, uint32_t v) {
    // Lowest byte first, as both formats require: 44100 is 0xAC44 and becomes 44 AC 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + std::strlen(tag));
}

// A WAV header: optional chunk before "fmt ", then "data" of dataBytes (no samples follow).
Bytes Wav(int rate, int channels, int bits, uint32_t dataBytes, uint32_t extraChunk = 0) {
    Bytes b;
    PutTag(b, "RIFF");
    // 36 counts "WAVE" (4), the format chunk (8 + 16) and the header of the data chunk (8).
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    if (extraChunk) {
        PutTag(b, "LIST");
        Put32(b, extraChunk);
        // Chunks are padded to an even size: 3 bytes take up 4, and a reader that skips just 3
        // would miss the format chunk.
        b.insert(b.end(), extraChunk + (extraChunk & 1), 0);
    }
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 x 2 x 16 / 8 = 176400, so 88200 bytes of stereo last 0.5 s.
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, static_cast<uint16_t>(bits));
    PutTag(b, "data");
    Put32(b, dataBytes);
    return b;
}

struct WavCase {
    const char* name;
    Bytes bytes;
    double seconds;  // < 0: refused
    const char* error;
};

class WavHeaderTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavHeaderTest, ReadsLengthOrRefuses) {
    const WavCase& c = GetParam();
    std::string error;
    auto info = AudioFileInfo::ParseWav(c.bytes, error);
    if (c.seconds < 0) {
        EXPECT_FALSE(info.has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_NEAR(info->seconds, c.seconds, 1e-9);
}

Bytes Truncated() {
    Bytes b = Wav(44100, 1, 16, 100);
    // 30 bytes end inside the format chunk (12 for the file header, 8 for the chunk header, 10 of
    // its 16), so there is no data chunk to find.
    b.resize(30);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WavHeaderTest,
    ::testing::Values(WavCase{"MonoOneSecond", Wav(22050, 1, 16, 44100), 1.0, ""},
                      WavCase{"StereoHalfSecond", Wav(44100, 2, 16, 88200), 0.5, ""},
                      WavCase{"OddChunkBeforeFormat", Wav(8000, 1, 8, 4000, 3), 0.5, ""},
                      WavCase{"NotRiff", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, -1,
                              "not a WAV"},
                      WavCase{"NoData", Truncated(), -1, "without sound data"}),
    [](const auto& info) { return std::string(info.param.name); });

// An Ogg page holding one packet.
Bytes OggPage(uint64_t granule, const Bytes& packet) {
    Bytes b;
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(granule >> 32));
    Put32(b, 1);
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    // One size byte describes the packet, so it must stay under 255 bytes; 255 would mean that the
    // packet goes on.
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

Bytes VorbisId(int channels, uint32_t rate) {
    Bytes p{1};
    PutTag(p, "vorbis");
    Put32(p, 0);
    p.push_back(static_cast<uint8_t>(channels));
    Put32(p, rate);
    p.insert(p.end(), 15, 0);
    return p;
}

TEST(OggHeaderTest, LengthIsTheLastGranuleOverTheRate) {
    Bytes head = OggPage(0, VorbisId(2, 44100));
    Bytes tail = OggPage(0, Bytes(10, 7));
    Bytes last = OggPage(44100 * 3, Bytes(20, 9));
    // The tail holds two pages. The length has to come from the second, 132300 / 44100 = 3 s; the
    // first would give 0.
    tail.insert(tail.end(), last.begin(), last.end());
    std::string error;
    auto info = AudioFileInfo::ParseOgg(head, tail, error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_NEAR(info->seconds, 3.0, 1e-9);
}

TEST(OggHeaderTest, RefusesOtherStreams) {
    // The page has the same layout as an accepted one, so the refusal comes from the packet, which
    // names theora where vorbis is expected.
    Bytes head = OggPage(0, Bytes{0x80, 't', 'h', 'e', 'o', 'r', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::string error;
    EXPECT_FALSE(AudioFileInfo::ParseOgg(head, head, error).has_value());
    EXPECT_NE(error.find("without a Vorbis stream"), std::string::npos);
}

}  // namespace
}  // namespace pr::test
