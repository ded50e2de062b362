/*
 * Converts between a level's resource path and its sequence and number. FromPath takes a path
 * apart, and on success builds the entry anew through Main or InChapter, so the stored path has
 * the same form whichever way the entry was made.
 */
#include "levels/LevelEntry.h"

#include <charconv>

namespace pr {

namespace {
constexpr const char* kMainFolder = "Levels/";
constexpr const char* kChapterPrefix = "LevelsChapter";
constexpr const char* kFilePrefix = "Level";

// The number after "Level" in a file name; nothing unless it is all digits and at least 1.
std::optional<int> LevelNumber(const std::string& file) {
    // rfind with position 0 tests for the prefix at the start only.
    const std::string prefix = kFilePrefix;
    if (file.rfind(prefix, 0) != 0 || file.size() == prefix.size()) return std::nullopt;
    const char* first = file.data() + prefix.size();
    const char* last = file.data() + file.size();
    if (*first == '0') return std::nullopt;  // "Level012" is not a level path of the game
    int n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    // Overflow sets `ec`, a trailing letter as in "Level12a" leaves `end` short of `last`, and
    // "Level-5" parses but falls below 1.
    if (ec != std::errc() || end != last || n < 1) return std::nullopt;
    return n;
}

// Chapter::Max is left out because it stands for the main sequence. A new chapter has to be added
// to this list before its paths are accepted.
std::optional<Chapter> ChapterNamed(const std::string& name) {
    for (Chapter c :
         {Chapter::Circle, Chapter::Human, Chapter::Around, Chapter::Cut, Chapter::PullPin})
        if (ChapterName(c) == name) return c;
    return std::nullopt;
}
}  // namespace

// Both builders set inSequence to true without knowing any sequence size.
LevelEntry LevelEntry::Main(int number) {
    return {std::string(kMainFolder) + kFilePrefix + std::to_string(number), Chapter::Max, number,
            true};
}

LevelEntry LevelEntry::InChapter(Chapter chapter, int number) {
    return {std::string(kChapterPrefix) + ChapterName(chapter) + "/" + kFilePrefix +
                std::to_string(number),
            chapter, number, true};
}

std::optional<LevelEntry> LevelEntry::FromPath(const std::string& path) {
    // Exactly one slash is allowed. "LevelsChapterHuman/Level3" splits into the folder, whose rest
    // after the prefix is "Human", and the number 3.
    const auto slash = path.find('/');
    if (slash == std::string::npos || path.find('/', slash + 1) != std::string::npos)
        return std::nullopt;
    const std::string folder = path.substr(0, slash);
    const std::optional<int> number = LevelNumber(path.substr(slash + 1));
    if (!number) return std::nullopt;
    if (folder + "/" == kMainFolder) return Main(*number);
    const std::string prefix = kChapterPrefix;
    if (folder.rfind(prefix, 0) != 0) return std::nullopt;
    const std::optional<Chapter> chapter = ChapterNamed(folder.substr(prefix.size()));
    if (!chapter) return std::nullopt;
    return InChapter(*chapter, *number);
}

}  // namespace pr
