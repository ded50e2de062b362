#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/ServiceLoop.h"
#include "platform/services/ServicesConfig.h"

namespace pr::test {

// A fresh directory under the system temp dir, removed with everything in it at the end.
class TempDir {
  public:
    TempDir() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("pr-services-" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Ticks a loop as the engine does at 50 frames a second: frame k at 0.02 * k seconds.
class FrameClock {
  public:
    explicit FrameClock(ServiceLoop& loop) : loop_(loop) {}

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            loop_.Tick(0.02 * frame_);
        }
    }
    int Frame() const { return frame_; }

  private:
    ServiceLoop& loop_;
    int frame_ = 0;
};

// Account values of the right form; unrelated to any real account.
inline ServicesConfig TestServicesConfig() {
    ServicesConfig c;
    c.applicationId = "com.example.riddles";
    c.sdkKey = std::string(80, 'k') + "key-_9";
    c.interstitialAdUnitId = "00000000000000a1";
    c.interstitialStartAdUnitId = "00000000000000a2";
    c.rewardedAdUnitId = "00000000000000b1";
    c.bannerAdUnitId = "00000000000000c1";
    c.attributionToken = "tok123";
    return c;
}

}  // namespace pr::test
