#pragma once

namespace pr {

// Whether the next button of the main sequence asks for a forced ad after level L: only above
// level_noads, and then always once the player rated above 4 stars, otherwise except after
// level 10 and every multiple of 50.
bool AsksForcedAd(int level, int keyStar, int levelNoads);

// In a chapter, every level from the third on asks for one.
bool AsksForcedAdInChapter(int level);

}  // namespace pr
