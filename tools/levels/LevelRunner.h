#pragma once
// Checks a list of levels, each played by LevelPlayer in its own worker process.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "levels/LevelEntry.h"
#include "levels/LevelPlayer.h"
#include "levels/LevelReport.h"

namespace pr {

class LevelRunner {
  public:
    struct Settings {
        int jobs = 1;
        double timeoutSeconds = 300;     // per level, wall clock
        std::filesystem::path workRoot;  // one folder per level is made under it
        PlayOptions play;                // workDir and picture paths are set per level
        bool pictures = false;           // write start.png and win.png in each level's folder
    };
    struct Result {
        LevelEntry level;
        LevelReport report;
        double seconds = 0;  // wall clock of the worker
        std::filesystem::path workDir;
    };

    // Results in the order of `levels`. `each` sees every result in that order, as soon as it
    // and all before it are in; a worker that dies or times out yields a failed report.
    static std::vector<Result> Run(const std::vector<LevelEntry>& levels, const Settings& settings,
                                   const std::function<void(const Result&)>& each);
    // A worker count for this machine: its cores, at most 8.
    static int DefaultJobs();
};

}  // namespace pr
