/*
 * Reads stored current levels capped at a given maximum. The cap applies only to the returned
 * number: a stored 200 with a maxLevel of 186 reads as 186 and stays 200 in PlayerPrefs.
 */
#include "core/Progress.h"

#include <algorithm>

#include "core/Constant.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

std::string ChapterKey(const char* prefix, Chapter chapter) {
    return std::string(prefix) + ChapterName(chapter);
}

int ClampLevel(int stored, int maxLevel) {
    return std::min(stored, maxLevel);
}

int ReadCurrentLevel(int maxLevel) {
    return ClampLevel(PlayerPrefs::GetInt(Constant::CURRENT_LEVEL, 1), maxLevel);
}

int ReadCurrentLevelChapter(Chapter chapter, int chapterMaxLevel) {
    return ClampLevel(PlayerPrefs::GetInt(ChapterKey(Constant::CURRENT_LEVEL_CHAPTER, chapter), 1),
                      chapterMaxLevel);
}

}  // namespace pr
