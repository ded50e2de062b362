#pragma once
// Where level templates live and which template a main-sequence level plays.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Chapter.h"

namespace pr {

// "Levels/Level" + template number.
std::string MainLevelPath(int templateNumber);
// "LevelsChapter" + chapter name + "/Level" + level number.
std::string ChapterLevelPath(Chapter chapter, int level);

// The template a main-sequence level plays when the listed templates are skipped: walking the
// list in order, each entry h with level >= h - skipped moves the template on by one. For an
// ascending list this is the level-th positive number not in the list.
int ShiftedTemplateNumber(int level, const std::vector<std::int32_t>& skipped);

// Templates 463..600 sit lower on the screen.
bool IsLoweredTemplate(int templateNumber);

}  // namespace pr
