/*
 * Works from its arguments alone; the caller supplies the stored rating and limit.
 */
#include "gameplay/ForcedAdRule.h"

namespace pr {

bool AsksForcedAd(int level, int keyStar, int levelNoads) {
    if (level <= levelNoads) return false;
    // With levelNoads 5 and keyStar 4, level 11 asks, 10 and 100 do not.
    return keyStar > 4 || (level != 10 && level % 50 != 0);
}

bool AsksForcedAdInChapter(int level) {
    return level >= 3;
}

}  // namespace pr
