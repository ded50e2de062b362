#pragma once
// One level of the shipped set, named by its template's resource path.
#include <optional>
#include <string>

#include "core/Chapter.h"

namespace pr {

struct LevelEntry {
    std::string path;                // "Levels/Level12", "LevelsChapterHuman/Level3"
    Chapter chapter = Chapter::Max;  // Max: the main sequence
    int number = 0;                  // 1-based, within its sequence
    bool inSequence = true;          // within maxLevel (or the chapter's size): reachable

    bool mainSequence() const { return chapter == Chapter::Max; }
    // The recorded solution beside the template: path + ".solution".
    std::string solutionPath() const { return path + ".solution"; }
    // Its wrong attempts, the answers that must not win: path + ".wrong".
    std::string wrongPath() const { return path + ".wrong"; }
    // The first levels of the main sequence, which teach and need no wrong attempts.
    static constexpr int kOnboardingLevels = 3;
    bool onboarding() const { return mainSequence() && number <= kOnboardingLevels; }

    // "Levels/Level<N>" or "LevelsChapter<Name>/Level<N>" with N >= 1 and a chapter name;
    // nothing for any other text.
    static std::optional<LevelEntry> FromPath(const std::string& path);
    static LevelEntry Main(int number);
    static LevelEntry InChapter(Chapter chapter, int number);
};

}  // namespace pr
