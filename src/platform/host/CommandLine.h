#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pr {

// What the command line asks for. Parse never exits; it returns an error text instead.
struct CommandLine {
    bool headless = false;
    std::string dataDir;  // empty: the per-user preference folder
    std::string script;   // automation script ("-" is standard input)
    std::string simFile;
    std::string assetsDir;  // searched before the shipped assets
    std::string scene;      // start scene override
    std::optional<long> frames;
    unsigned seed = 1;
    bool seedGiven = false;
    int width = 540, height = 960;
    bool sizeGiven = false;    // headless runs default to the 1080 × 1920 reference screen
    std::optional<int> level;  // testers: start at this level (the game checks the range)
    std::string chapter;       // testers: play this chapter ("" = the main sequence)
    bool help = false;

    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
};

}  // namespace pr
