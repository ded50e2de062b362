#pragma once
// The shipped level set: the main sequence and the chapters as the start-up scene's game
// manager sizes them, plus any template on disk outside those sizes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/LevelEntry.h"

namespace pr {

class LevelCatalog {
  public:
    struct ChapterSize {
        Chapter chapter = Chapter::Circle;
        int levels = 0;
    };

    // Reads the game manager of "scenes/Splash" in the asset roots: its maxLevel and its
    // listChapter rows (row i is chapter i). Nothing, and why in `error`, when the scene or its
    // game manager cannot be read.
    static std::optional<LevelCatalog> Load(const std::vector<std::filesystem::path>& roots,
                                            std::string& error);

    // Main sequence first, then the chapters in their order, each by number; levels found on
    // disk beyond a sequence's size come after that sequence's listed ones.
    const std::vector<LevelEntry>& levels() const { return levels_; }
    int maxLevel() const { return maxLevel_; }
    const std::vector<ChapterSize>& chapters() const { return chapters_; }
    // The named levels, in the order given: the catalogue's entry for a path it lists, else
    // an entry outside the sequences. Nothing, and why in `error`, for a text that is not a
    // level path.
    std::optional<std::vector<LevelEntry>> Select(const std::vector<std::string>& paths,
                                                  std::string& error) const;
    // Inconsistencies of the chapter table (a row naming another chapter than its index).
    const std::vector<std::string>& notes() const { return notes_; }

  private:
    void List(const std::vector<std::filesystem::path>& roots);
    void ListSequence(const std::vector<std::filesystem::path>& roots, Chapter chapter, int size);

    int maxLevel_ = 0;
    std::vector<ChapterSize> chapters_;
    std::vector<LevelEntry> levels_;
    std::vector<std::string> notes_;
};

}  // namespace pr
