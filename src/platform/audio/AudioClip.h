#pragma once
// A sound asset: a WAV or OGG file under the asset roots ("audio/win.wav"). Loading reads only
// its header (for its length); the window's back end decodes it on first play.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/AssetField.h"
#include "platform/assets/Assets.h"

namespace pr {

class AudioClip {
  public:
    AudioClip(std::string path, std::filesystem::path file, double length)
        : path_(std::move(path)), file_(std::move(file)), length_(length) {}

    // The asset loader: nullptr with the reason when the file is not a WAV or Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromFile(const AssetFile& file, std::string& error);
    // The shared clip for a resource path, through the asset system.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip of no file and no length: playing it is silent. Stands in for a broken sound.
    static std::shared_ptr<AudioClip> Silence();

    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }
    double length() const { return length_; }  // seconds

  private:
    std::string path_;
    std::filesystem::path file_;
    double length_;
};

}  // namespace pr
