// The screen's small rules as tables: template numbers, paths, the forced-ad rule and the
// tutorial rows.
#include <gtest/gtest.h>

#include <set>

#include "core/Constant.h"
#include "gameplay/ForcedAdRule.h"
#include "gameplay/LevelPaths.h"
#include "gameplay/TutorialRow.h"

namespace pr::test {
namespace {

// Checks the screen's rules as plain functions, without building a world: each takes numbers, a
// list or a lookup function and returns its answer directly. The template shift turns a level into
// the number of its template, the path functions turn a number into an asset path, and the
// remaining rules decide on lowering, forced ads and tutorials. The list here is ascending and has
// 14 entries, on which the expected shifts below depend.
const std::vector<std::int32_t> kShippedSkipList{1,  3,  4,  8,  17,  25,  26,
                                                 31, 47, 50, 62, 103, 124, 151};

// Level 1 moves past listed 1 to 2, level 2 past 3 and 4 to 5, levels 3 and 4 take 6 and 7, and
// level 5 passes 8 to reach 9.
TEST(TemplateShift, FirstLevelsSkipTheListedTemplates) {
    const int expected[] = {2, 5, 6, 7, 9};
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(ShiftedTemplateNumber(level, kShippedSkipList), expected[level - 1])
            << "level " << level;
}

TEST(TemplateShift, NeverLoadsAListedTemplateAndNeverRepeats) {
    std::set<int> listed(kShippedSkipList.begin(), kShippedSkipList.end());
    // Requiring each number to exceed the one before rules out repeats and also keeps the order of
    // the levels; starting at 0 makes the first one positive.
    int previous = 0;
    for (int level = 1; level <= 200; ++level) {
        int t = ShiftedTemplateNumber(level, kShippedSkipList);
        EXPECT_EQ(listed.count(t), 0u) << "level " << level << " loads listed template " << t;
        EXPECT_GT(t, previous) << "level " << level;
        previous = t;
    }
    // All 14 listed numbers lie below this result, so the shift is 200 + 14 = 214.
    EXPECT_EQ(ShiftedTemplateNumber(200, kShippedSkipList), 214);
}

TEST(TemplateShift, EmptyListKeepsTheLevel) {
    EXPECT_EQ(ShiftedTemplateNumber(7, {}), 7);
}

TEST(LevelPaths, MainAndChapterPaths) {
    EXPECT_EQ(MainLevelPath(12), "Levels/Level12");
    EXPECT_EQ(ChapterLevelPath(Chapter::Human, 3), "LevelsChapterHuman/Level3");
    EXPECT_EQ(ChapterLevelPath(Chapter::PullPin, 1), "LevelsChapterPullPin/Level1");
}

// Both ends belong to the range, so each is tested together with its outer neighbour.
TEST(LevelPaths, LoweredTemplatesAre463To600) {
    EXPECT_FALSE(IsLoweredTemplate(462));
    EXPECT_TRUE(IsLoweredTemplate(463));
    EXPECT_TRUE(IsLoweredTemplate(600));
    EXPECT_FALSE(IsLoweredTemplate(601));
}

struct AdCase {
    int level, keyStar, levelNoads;
    bool asked;
};

// The level must be above level_noads: 5 with 5 does not ask, 6 with 5 does. Levels 10, 50 and 100
// stay quiet at KeyStar 0, while 10 and 150 ask at 5. A high KeyStar does not lift the first
// condition, as 50 with 9 and 60 shows.
TEST(ForcedAdRule, MainSequence) {
    const AdCase cases[] = {
        {1, 0, 2, false},  {2, 0, 2, false}, {3, 0, 2, true},    {10, 0, 2, false},
        {10, 4, 2, false}, {10, 5, 2, true}, {11, 0, 2, true},   {49, 0, 2, true},
        {50, 0, 2, false}, {51, 0, 2, true}, {100, 0, 2, false}, {150, 5, 2, true},
        {3, 5, 5, false},  {5, 5, 5, false}, {6, 0, 5, true},    {50, 9, 60, false},
    };
    for (const AdCase& c : cases)
        EXPECT_EQ(AsksForcedAd(c.level, c.keyStar, c.levelNoads), c.asked)
            << "level " << c.level << " KeyStar " << c.keyStar << " level_noads " << c.levelNoads;
}

TEST(ForcedAdRule, ChapterFromTheThirdLevel) {
    EXPECT_FALSE(AsksForcedAdInChapter(1));
    EXPECT_FALSE(AsksForcedAdInChapter(2));
    EXPECT_TRUE(AsksForcedAdInChapter(3));
}

TEST(TutorialRows, FlagsBelongToTheirLevels) {
    struct Row {
        const char* flag;
        int level;
        int writes;
        TutorialOverlay overlay;
        bool freeHint;
    };
    // The number in a flag is not always its level: FirstTutLv7 belongs to level 6 and FirstTutLv8
    // to level 7, while FirstTutLv11 shows overlay Lv13.
    const Row expected[] = {
        {"FirstTutLv1", 1, 1, TutorialOverlay::Lv1, true},
        {"FirstTutLv2", 2, 0, TutorialOverlay::Lv2, false},
        {"FirstTutLv3", 3, 1, TutorialOverlay::Lv3, false},
        {"FirstTutLv7", 6, 1, TutorialOverlay::Lv7, true},
        {"FirstTutLv8", 7, 1, TutorialOverlay::Lv8, false},
        {"FirstTutLv11", 11, 1, TutorialOverlay::Lv13, true},
    };
    auto rows = TutorialRows();
    // Stops the test on a different row count, since the loop indexes the expected rows by the
    // same number.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].flag, expected[i].flag);
        EXPECT_EQ(rows[i].level, expected[i].level) << expected[i].flag;
        EXPECT_EQ(rows[i].writes, expected[i].writes) << expected[i].flag;
        EXPECT_EQ(rows[i].overlay, expected[i].overlay) << expected[i].flag;
        EXPECT_EQ(rows[i].freeHint, expected[i].freeHint) << expected[i].flag;
    }
}

// The function passed in answers whether a flag is stored, which stands in for the saved data.
// Level 4 has no row at all; level 11 has one, but its flag counts as present.
TEST(TutorialRows, FlagPresentOrOtherLevelFindsNothing) {
    auto none = [](const char*) { return false; };
    auto all = [](const char*) { return true; };
    EXPECT_EQ(FindTutorialRow(4, none), nullptr);
    EXPECT_EQ(FindTutorialRow(11, all), nullptr);
    const TutorialRow* row = FindTutorialRow(6, none);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->flag, Constant::FIRST_TUT_LV7);
}

}  // namespace
}  // namespace pr::test
