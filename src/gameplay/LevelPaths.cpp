/*
 * Builds template paths and maps levels past skipped templates.
 */
#include "gameplay/LevelPaths.h"

namespace pr {

std::string MainLevelPath(int templateNumber) {
    return "Levels/Level" + std::to_string(templateNumber);
}

std::string ChapterLevelPath(Chapter chapter, int level) {
    return "LevelsChapter" + ChapterName(chapter) + "/Level" + std::to_string(level);
}

int ShiftedTemplateNumber(int level, const std::vector<std::int32_t>& skipped) {
    int number = level;
    int count = 0;
    for (std::int32_t h : skipped) {
        // With skipped {3, 5}, level 4 passes 4 >= 3, then 4 >= 5 - 1, and plays template 6.
        if (level >= h - count) {
            ++number;
            ++count;
        }
    }
    return number;
}

bool IsLoweredTemplate(int templateNumber) {
    return templateNumber >= 463 && templateNumber <= 600;
}

}  // namespace pr
