#pragma once
// Plays one level headless, in this process, the way a player arriving at it would meet it:
// a fresh data directory whose progress opens straight on the level (tutorials seen, rating
// given, earlier chapters unlocked), the start-up scene's lasting objects, then the gameplay
// scene; ads are kept out of the way by the simulated services. It checks what the level's
// mode needs, then plays each recorded solution and each wrong attempt (see LevelScripts)
// through the automation driver, each from a fresh start in its own data directory, and waits
// for the win: every solution must reach it, no wrong attempt may.
#include <filesystem>
#include <string>

#include "levels/LevelEntry.h"
#include "levels/LevelReport.h"

namespace pr {

struct PlayOptions {
    std::filesystem::path workDir;  // made if missing; holds the data directory and the files
    std::string assetsDir;          // searched before the shipped assets (may be empty)
    // Pictures of the level's start and of its win, written as PNG when the paths are set, of
    // pictureWidth × pictureHeight pixels (portrait 9:16), drawn `supersample` times larger.
    std::filesystem::path startPicture;
    std::filesystem::path winPicture;
    int pictureWidth = 108;
    int pictureHeight = 192;
    int supersample = 3;
    // Every chapter unlocked beforehand, so no unlock popup covers the win picture; otherwise
    // only those whose unlock level comes before this level, as for a player arriving here.
    bool allChaptersUnlocked = false;
    // A level beyond the onboarding ones without a wrong attempt fails.
    bool requireWrong = false;
};

class LevelPlayer {
  public:
    // Seconds of game time granted after a solution's (or a wrong attempt's) last command for
    // the win to come, and after the win for the next button.
    static constexpr double kWinWait = 10.0;
    static constexpr double kNextButtonWait = 3.0;

    static LevelReport Play(const LevelEntry& level, const PlayOptions& options);
};

}  // namespace pr
