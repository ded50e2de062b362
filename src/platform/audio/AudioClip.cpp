#include "platform/audio/AudioClip.h"

#include <fstream>
#include <vector>

#include "platform/assets/AssetPath.h"
#include "platform/audio/AudioFileInfo.h"

namespace pr {

namespace {
// Enough for the headers of any file the game ships (WAV data chunk offset, Ogg last page).
constexpr std::streamoff kHeadBytes = 64 * 1024;
constexpr std::streamoff kTailBytes = 64 * 1024;

std::vector<uint8_t> ReadPart(std::ifstream& in, std::streamoff from, std::streamoff count) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), count);
    bytes.resize(static_cast<size_t>(in.gcount()));
    in.clear();
    return bytes;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const AssetFile& f, std::string& error) {
    std::ifstream in(f.file, std::ios::binary);
    if (!in) {
        error = "cannot read \"" + f.path + "\"";
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    std::vector<uint8_t> head = ReadPart(in, 0, std::min(size, kHeadBytes));
    std::optional<AudioFileInfo> info;
    std::string why;
    if (HasExtension(f.path, ".ogg")) {
        std::streamoff tailFrom = std::max<std::streamoff>(0, size - kTailBytes);
        std::vector<uint8_t> tail = ReadPart(in, tailFrom, size - tailFrom);
        info = AudioFileInfo::ParseOgg(head, tail, why);
    } else {
        info = AudioFileInfo::ParseWav(head, why);
    }
    if (!info) {
        error = "\"" + f.path + "\" is not a sound: " + why;
        return nullptr;
    }
    return std::make_shared<AudioClip>(f.path, f.file, info->seconds);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Assets::Load<AudioClip>(path);
}

std::shared_ptr<AudioClip> AudioClip::Silence() {
    return std::make_shared<AudioClip>(std::string(), std::filesystem::path(), 0.0);
}

// A sound named by a scene or a template that is missing or broken is silence: the scene still
// loads and plays, with one warning naming the file.
static const bool registered =
    (Assets::Register<AudioClip>({".wav", ".ogg"}, &AudioClip::FromFile),
     Assets::RegisterStandIn<AudioClip>(&AudioClip::Silence, "silence"), true);

}  // namespace pr
