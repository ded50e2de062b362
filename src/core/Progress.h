#pragma once
// The progress keys as readers see them: composed chapter keys and the clamp on read.
#include <string>

#include "core/Chapter.h"

namespace pr {

// prefix + chapter name, e.g. "CurrentLevel_Chapter_" + "Human".
std::string ChapterKey(const char* prefix, Chapter chapter);

// A stored current level above maxLevel reads as maxLevel; there is no lower bound.
int ClampLevel(int stored, int maxLevel);

// "CurrentLevel" (default 1) clamped to the main sequence's maxLevel.
int ReadCurrentLevel(int maxLevel);
// "CurrentLevel_Chapter_" + name (default 1) clamped to that chapter's maxLevel.
int ReadCurrentLevelChapter(Chapter chapter, int chapterMaxLevel);

}  // namespace pr
