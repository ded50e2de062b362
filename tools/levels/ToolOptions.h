#pragma once
// The command line shared by the level tools.
#include <optional>
#include <string>
#include <vector>

namespace pr {

struct ToolOptions {
    std::vector<std::string> levels;  // --level PATH (repeatable); empty: the whole set
    int jobs = 0;                     // --jobs N; 0: one per core, at most 8
    std::string assetsDir;            // --assets DIR
    double timeoutSeconds = 300;      // --timeout S, per level
    bool keep = false;                // --keep: leave the work folders
    bool requireWrong = false;        // --require-wrong: a level past onboarding needs a .wrong
    std::string out;                  // --out FILE (contact sheet)
    int width = 0;                    // --width PX (contact sheet)
    bool help = false;

    // An error text for an unknown option or a bad value; `sheet` admits --out and --width.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, bool sheet,
                                            ToolOptions& out);
    static std::string Usage(const std::string& tool, bool sheet);
};

}  // namespace pr
