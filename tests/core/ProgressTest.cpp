/*
 * Checks how chapter progress is named, read and loaded. Preference keys are a prefix plus the
 * chapter's enumerator name, and the read functions look up such a key and cap the result at the
 * maximum passed in. The last test covers the other input, chapter rows read from JSON through
 * FieldCodec.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/Chapter.h"
#include "core/Constant.h"
#include "core/DataChapter.h"
#include "core/Progress.h"
#include "platform/store/PlayerPrefs.h"

namespace pr::test {
namespace {

// The enumerator name is part of the stored key, so renaming a chapter would leave progress saved
// under the old key unread.
TEST(ChapterKeys, AppendTheEnumeratorNameToThePrefix) {
    struct Case {
        Chapter chapter;
        const char* prefix;
        std::string key;
    };
    const Case cases[] = {
        {Chapter::Circle, Constant::CURRENT_LEVEL_CHAPTER, "CurrentLevel_Chapter_Circle"},
        {Chapter::Human, Constant::MAX_LEVEL_CHAPTER, "MaxLevel_Chapter_Human"},
        {Chapter::Around, Constant::UNLOCK_CHAPTER, "Unlock_Chapter_Around"},
        {Chapter::Cut, Constant::UNLOCK_CHAPTER, "Unlock_Chapter_Cut"},
        {Chapter::PullPin, Constant::CURRENT_LEVEL_CHAPTER, "CurrentLevel_Chapter_PullPin"},
        {Chapter::Max, Constant::MAX_LEVEL_CHAPTER, "MaxLevel_Chapter_Max"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChapterKey(c.prefix, c.chapter), c.key);
}

// Value 4 belongs to the main sequence while 5 does not, so a plain range check would not be
// enough.
TEST(ChapterKeys, MainSequenceIsMaxOrAnyValueOutsideTheChapters) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, false},
                                          {4, true},  {5, false}, {6, true},  {-1, true}};
    for (auto [value, main] : cases)
        EXPECT_EQ(IsMainSequence(static_cast<Chapter>(value)), main) << value;
}

// A missing level reads as 1, whereas the plain GetInt of the login count falls back to 0.
TEST(ProgressRead, FreshInstallReadsLevelOneEverywhere) {
    GameWorld g;
    EXPECT_EQ(ReadCurrentLevel(50), 1);
    for (Chapter c : {Chapter::Circle, Chapter::Human, Chapter::Around, Chapter::Cut})
        EXPECT_EQ(ReadCurrentLevelChapter(c, 12), 1) << ChapterName(c);
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::COUNT_LOGIN), 0);
}

// There is no lower bound: a stored 70 reads as 60 with a maximum of 60, but 0 and -3 come back
// unchanged.
TEST(ProgressRead, ClampsAboveTheMaximumOnlyAndNeverRewritesTheStoredValue) {
    GameWorld g;
    const std::pair<int, int> cases[] = {{70, 60}, {60, 60}, {59, 59}, {0, 0}, {-3, -3}};
    for (auto [stored, expected] : cases) {
        PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, stored);
        PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", stored);
        EXPECT_EQ(ReadCurrentLevel(60), expected) << stored;
        EXPECT_EQ(ReadCurrentLevelChapter(Chapter::Human, 60), expected) << stored;
        EXPECT_EQ(PlayerPrefs::GetInt(Constant::CURRENT_LEVEL), stored);
    }
}

TEST(ProgressRead, ChapterClampUsesThatChaptersOwnMaximum) {
    GameWorld g;
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Cut", 20);
    PlayerPrefs::SetInt(Constant::CURRENT_LEVEL, 20);
    EXPECT_EQ(ReadCurrentLevelChapter(Chapter::Cut, 12), 12);
    EXPECT_EQ(ReadCurrentLevelChapter(Chapter::Circle, 12), 1);
    EXPECT_EQ(ReadCurrentLevel(60), 20);
}

// Satisfies the loader's interface without a scene: fixups are dropped and no path is found, which
// suffices for rows holding only a name and numbers.
struct NoFileContext : LoadContext {
    void AddFixup(std::function<std::optional<std::string>()>) override {}
    GameObject* FindByPath(const std::string&) override { return nullptr; }
};

TEST(DataChapterField, ReadsNamesAndNumbersAndRejectsBadRows) {
    NoFileContext ctx;
    DataChapter row;
    // Despite its name, ok tests true when reading failed, hence the EXPECT_FALSE.
    auto ok = FieldCodec<DataChapter>::Read(
        json::parse(R"({"chapter_Name": "Around", "level_Unlock": 25, "maxLevel": 12})"), row, ctx);
    EXPECT_FALSE(ok);
    EXPECT_EQ(row.chapter_Name, Chapter::Around);
    EXPECT_EQ(row.level_Unlock, 25);
    EXPECT_EQ(row.maxLevel, 12);

    // In order: an array instead of an object, an unknown chapter name, a fraction for a whole
    // number, and a key with the wrong case, which is rejected rather than ignored.
    const char* bad[] = {R"([1, 2, 3])", R"({"chapter_Name": "Nowhere"})", R"({"maxLevel": 1.5})",
                         R"({"maxlevel": 3})"};
    for (const char* text : bad) {
        DataChapter r;
        EXPECT_TRUE(FieldCodec<DataChapter>::Read(json::parse(text), r, ctx)) << text;
    }
}

}  // namespace
}  // namespace pr::test
