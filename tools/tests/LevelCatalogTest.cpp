/*
 * Tests how level paths are read and how the catalog is put together from the splash scene and the
 * template files on disk. The LevelEntry tests need no files. The catalog tests share a fixture
 * that builds a small asset folder: each writes the scene and templates it needs, loads the
 * catalog from that folder and compares the listed paths, notes or error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levels/LevelCatalog.h"
#include "levels/LevelEntry.h"

namespace pr {
namespace {

namespace fs = std::filesystem;

TEST(LevelEntryPath, ReadsMainAndChapterPaths) {
    struct Case {
        const char* path;
        Chapter chapter;
        int number;
    };
    // Paths under Levels/ belong to Chapter::Max; the other chapters are named in the folder.
    for (const Case& c :
         {Case{"Levels/Level1", Chapter::Max, 1}, Case{"Levels/Level120", Chapter::Max, 120},
          Case{"LevelsChapterHuman/Level3", Chapter::Human, 3},
          Case{"LevelsChapterCut/Level12", Chapter::Cut, 12}}) {
        auto e = LevelEntry::FromPath(c.path);
        ASSERT_TRUE(e) << c.path;
        EXPECT_EQ(e->path, c.path);
        EXPECT_EQ(e->chapter, c.chapter) << c.path;
        EXPECT_EQ(e->number, c.number) << c.path;
    }
}

// The number must be a plain positive one with no leading zero, sign or suffix, and case matters.
// LevelsChapterMax is refused because that chapter's levels are found under Levels/.
TEST(LevelEntryPath, RefusesOtherTexts) {
    for (const char* bad :
         {"Levels/Level0", "Levels/Level012", "Levels/Level12.json", "Levels/Level",
          "Levels/Levelx", "Levels/Level-1", "Level3", "LevelsChapterMax/Level1",
          "LevelsChapterhuman/Level1", "LevelsChapterHuman/Level3/x", "levels/Level3", ""})
        EXPECT_FALSE(LevelEntry::FromPath(bad)) << bad;
}

TEST(LevelEntryPath, SolutionLivesBesideTheTemplate) {
    EXPECT_EQ(LevelEntry::InChapter(Chapter::Around, 7).solutionPath(),
              "LevelsChapterAround/Level7.solution");
    EXPECT_EQ(LevelEntry::Main(9).path, "Levels/Level9");
}

class CatalogTest : public ::testing::Test {
  protected:
    // Tests in one process share this path, so TearDown has to delete it or one test's files would
    // show up in the next one's catalog.
    fs::path root = fs::temp_directory_path() / ("catalog-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(root / "scenes"); }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before Load reads it. An existing file is replaced.
        std::ofstream(root / rel) << text;
    }
    // Takes the JSON of the object's components. The object is named GameManager whatever they
    // are, which lets a test tell a match on the name from one on the component type.
    void Splash(const std::string& manager) {
        Write("scenes/Splash.json",
              R"({"objects": [{"name": "GameManager", "components": [)" + manager + "]}]}");
    }
    // A trailing asterisk marks an entry outside its chapter's sequence, so one list comparison
    // covers both order and flag.
    std::vector<std::string> Paths(const LevelCatalog& c) {
        std::vector<std::string> out;
        for (const auto& e : c.levels()) out.push_back(e.path + (e.inSequence ? "" : "*"));
        return out;
    }
};

// A maxLevel of 3 lists levels 1 to 3 although just Level1 has a template, and Level7 is added
// after them because its file exists. The .solution file and Notes.json add nothing, nor does the
// Max row's 9, since the main count comes from the manager's own maxLevel. Circle follows the same
// pattern: levels 1 and 2, then Level4.
TEST_F(CatalogTest, ListsTheSequencesThenTemplatesBeyondThem) {
    Splash(R"({"type": "GameManager", "maxLevel": 3, "listChapter": [
        {"chapter_Name": "Circle", "maxLevel": 2}, {"chapter_Name": "Human", "maxLevel": 0},
        {"chapter_Name": "Around", "maxLevel": 1}, {"chapter_Name": "Cut", "maxLevel": 0},
        {"chapter_Name": "Max", "maxLevel": 9}]})");
    Write("Levels/Level1.json", "{}");
    Write("Levels/Level7.json", "{}");
    Write("Levels/Level2.solution", "");
    Write("Levels/Notes.json", "{}");
    Write("LevelsChapterCircle/Level4.json", "{}");
    std::string error;
    auto catalog = LevelCatalog::Load({root}, error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(Paths(*catalog),
              (std::vector<std::string>{"Levels/Level1", "Levels/Level2", "Levels/Level3",
                                        "Levels/Level7*", "LevelsChapterCircle/Level1",
                                        "LevelsChapterCircle/Level2", "LevelsChapterCircle/Level4*",
                                        "LevelsChapterAround/Level1"}));
    EXPECT_TRUE(catalog->notes().empty());
}

// The single row is in first place, which is Circle's, so its level is listed under Circle
// although the row says Human. The name leads to a note, not to an error.
TEST_F(CatalogTest, ReadsChapterRowsByPositionAndNotesMisnamedOnes) {
    Splash(R"({"type": "GameManager", "maxLevel": 0, "listChapter": [
        {"chapter_Name": "Human", "maxLevel": 1}]})");
    std::string error;
    auto catalog = LevelCatalog::Load({root}, error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(Paths(*catalog), (std::vector<std::string>{"LevelsChapterCircle/Level1"}));
    ASSERT_EQ(catalog->notes().size(), 1u);
    EXPECT_NE(catalog->notes()[0].find("names Human"), std::string::npos);
}

TEST_F(CatalogTest, ReportsAMissingSceneOrGameManager) {
    std::string error;
    EXPECT_FALSE(LevelCatalog::Load({root}, error));
    EXPECT_NE(error.find("scenes/Splash.json"), std::string::npos);
    // The file and an object named GameManager now exist, but without a component of that type the
    // load must still fail.
    Splash(R"({"type": "Camera"})");
    EXPECT_FALSE(LevelCatalog::Load({root}, error));
    EXPECT_NE(error.find("no GameManager"), std::string::npos);
    Write("scenes/Splash.json", "{ not json");
    EXPECT_FALSE(LevelCatalog::Load({root}, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
}

// The scene has no listChapter at all, and the load still succeeds with the main levels.
TEST_F(CatalogTest, SelectKeepsListedEntriesAndRefusesNonPaths) {
    Splash(R"({"type": "GameManager", "maxLevel": 2})");
    std::string error;
    auto catalog = LevelCatalog::Load({root}, error);
    ASSERT_TRUE(catalog) << error;
    // Level5 is past the sequence and has no template, yet it is a well-formed path, so it is
    // returned with inSequence false.
    auto chosen = catalog->Select({"Levels/Level2", "Levels/Level5"}, error);
    ASSERT_TRUE(chosen) << error;
    ASSERT_EQ(chosen->size(), 2u);
    EXPECT_TRUE((*chosen)[0].inSequence);
    EXPECT_FALSE((*chosen)[1].inSequence);
    // One text that is not a level path refuses the whole selection, including the good entry
    // before it, and the error quotes the bad text.
    EXPECT_FALSE(catalog->Select({"Levels/Level2", "Level5"}, error));
    EXPECT_NE(error.find("\"Level5\""), std::string::npos);
}

}  // namespace
}  // namespace pr
