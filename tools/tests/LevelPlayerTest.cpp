// Plays small draw levels written for the test into an asset folder searched before the
// shipped one (which provides the gameplay scene): what the checker finds about each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levels/LevelCheck.h"
#include "levels/LevelEntry.h"
#include "levels/LevelPlayer.h"
#include "platform/render/RgbaImage.h"

namespace pr {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Turns JSON levels and pointer scripts into files in a temporary asset folder, plays them, and
// checks the resulting report by its counters and by pieces of its problem texts. DrawLevel
// assembles the template from Wall objects, and Stroke writes the pointer commands that solve it
// or fall short. The fixture's Write puts both on disk and returns the entry, which must happen
// before Play runs that entry and hands back the LevelReport. The last test goes through
// LevelCheck::Run instead, and reads the printed text rather than a report.
json Wall(const char* name, bool vertical) {
    return {{"name", name},
            {"components",
             {{{"type", "BoxCollider2D"},
               {"isTrigger", true},
               {"size", vertical ? json{0.3, 40} : json{40, 0.3}}},
              {{"type", "Wall"}}}}};
}

// A draw level whose two points lie on the x axis at 0 and 1.
json DrawLevel(int walls) {
    json listWall = json::array(), wallObjects = json::array();
    const char* names[] = {"WallLeft", "WallRight", "WallBottom", "WallTop"};
    // Takes the first `walls` names, so the count may be 0 to 4. DrawLevel(3) leaves WallTop out
    // of both the reference list and the objects, so the list is short but holds no reference to
    // an absent object.
    for (int i = 0; i < walls; ++i) {
        listWall.push_back({{"ref", std::string("Walls/") + names[i]}});
        // The first two names are the upright sides: WallLeft and WallRight get size 0.3 by 40,
        // WallBottom and WallTop 40 by 0.3.
        wallObjects.push_back(Wall(names[i], i < 2));
    }
    auto at = [](const char* name, double x) {
        return json{{"name", name}, {"transform", {{"position", {x, 0}}}}};
    };
    // Tests edit this tree by position: components[0] must stay the LevelManager and children[2]
    // must stay Hint. Each "ref" matches the name of a child below, with walls addressed through
    // their parent as "Walls/WallLeft".
    return {{"name", "TestLevel"},
            {"components",
             {{{"type", "LevelManager"},
               {"mode", "Draw"},
               {"typeEmoji", "Like"},
               {"textQuest", "Join the dots."},
               {"iconSuccess", {{"ref", "IconSuccess"}}},
               {"first", {{"ref", "first"}}},
               {"success", {{"ref", "success"}}},
               {"hint", {{"ref", "Hint"}}},
               {"hintInstan", {{"ref", "HintInstan"}}},
               {"listWall", listWall}}}},
            {"children",
             {{{"name", "first"}},
              {{"name", "success"}, {"active", false}},
              {{"name", "Hint"}, {"children", {at("P0", 0), at("P1", 1)}}},
              {{"name", "HintInstan"}},
              {{"name", "Walls"}, {"children", wallObjects}},
              {{"name", "IconSuccess"}}}}};
}

// A stroke along the x axis from `from` to `to`, one step a frame.
std::string Stroke(double from, double to) {
    std::string s = "pointer down " + std::to_string(from) + " 0 world\nframes 1\n";
    // Starts at 1 because the press already stands at `from`. From -0.6 to 1.6 each step is 2.2 /
    // 20 = 0.11, so the moves run from -0.49 to 1.6.
    for (int i = 1; i <= 20; ++i)
        s += "pointer move " + std::to_string(from + (to - from) * i / 20) + " 0 world\nframes 1\n";
    // The pointer rests at the end for four frames before the release, and two more frames run
    // after it, so the script does not end on the release itself.
    return s + "frames 4\npointer up\nframes 2\n";
}

class LevelPlayerTest : public ::testing::Test {
  protected:
    // The process id keeps test processes that run at the same time out of each other's files.
    // Tests within one process share this folder and rely on TearDown to empty it between them.
    fs::path dir = fs::temp_directory_path() / ("level-player-test-" + std::to_string(getpid()));
    fs::path assets = dir / "assets";

    // Also runs when an ASSERT has ended the test body early, so a failed test leaves no files for
    // the next one.
    void TearDown() override { fs::remove_all(dir); }
    // Each test its own level number: templates are cached by path for the whole process.
    LevelEntry Write(int number, const json& level, const std::string* solution,
                     const std::string* wrong = nullptr) {
        LevelEntry e = LevelEntry::Main(number);
        // An ofstream does not create folders, so this has to come before the writes. Repeating it
        // for a second level in the same test does no harm.
        fs::create_directories(assets / "Levels");
        std::ofstream(assets / (e.path + ".json")) << level.dump(1);
        // A null pointer means no file at all, which is a different case from a file that holds
        // only comments. Each stream is a temporary, closed at the end of its statement, so the
        // files are complete by the time Write returns.
        if (solution) std::ofstream(assets / e.solutionPath()) << *solution;
        if (wrong) std::ofstream(assets / e.wrongPath()) << *wrong;
        return e;
    }
    LevelReport Play(const LevelEntry& e, bool pictures = false, bool requireWrong = false) {
        PlayOptions o;
        o.requireWrong = requireWrong;
        // Separated by level number, so two levels in one test do not share a work folder; playing
        // the same entry twice does reuse it.
        o.workDir = dir / "work" / std::to_string(e.number);
        o.assetsDir = assets.string();
        // The picture names do not contain the level number, so a second play with pictures in the
        // same test would write to the same two paths.
        if (pictures) {
            o.startPicture = dir / "start.png";
            o.winPicture = dir / "win.png";
            o.pictureWidth = 27;
            o.pictureHeight = 48;
            o.supersample = 2;
        }
        return LevelPlayer::Play(e, o);
    }
    // One problem per line, and an empty string when there are none. Tests search this text when
    // the order or number of problems does not matter.
    static std::string All(const LevelReport& r) {
        std::string s;
        for (const auto& p : r.problems) s += p + "\n";
        return s;
    }
};

TEST_F(LevelPlayerTest, ASoundLevelIsWonByItsSolution) {
    // Covers both points, 0 and 1, with 0.6 to spare at either end.
    const std::string solution = Stroke(-0.6, 1.6);
    const LevelReport r = Play(Write(901, DrawLevel(4), &solution), true);
    EXPECT_TRUE(r.passed()) << All(r);
    EXPECT_EQ(r.kind, "draw");
    EXPECT_GT(r.wonAfter, 0);
    std::string error;
    auto start = RgbaImage::Load(dir / "start.png", &error);
    // Stops here if the picture did not load, since the lines below dereference it.
    ASSERT_TRUE(start) << error;
    EXPECT_EQ(start->width, 27);
    EXPECT_EQ(start->height, 48);
    EXPECT_TRUE(fs::exists(dir / "win.png"));
}

TEST_F(LevelPlayerTest, ASolutionThatMissesAPointIsNotWon) {
    // Passes the point at 0 but ends at 0.4, short of the one at 1.
    const std::string solution = Stroke(-0.6, 0.4);
    const LevelReport r = Play(Write(902, DrawLevel(4), &solution));
    EXPECT_FALSE(r.won);
    // Guards the index below, and also pins that a missed win is reported once, with no further
    // complaint about a level that is otherwise complete.
    ASSERT_EQ(r.problems.size(), 1u) << All(r);
    EXPECT_NE(r.problems[0].find("not won: the game state is Playing"), std::string::npos);
}

TEST_F(LevelPlayerTest, ALevelWithoutASolutionFails) {
    const LevelReport r = Play(Write(903, DrawLevel(4), nullptr));
    EXPECT_FALSE(r.passed());
    EXPECT_NE(All(r).find("no recorded solution (Levels/Level903.solution)"), std::string::npos);
}

TEST_F(LevelPlayerTest, MissingPartsAreNamedEvenWhenTheLevelIsWon) {
    // Three things are wrong at once: a missing wall, an empty question and an emoji number out of
    // range. All three must appear in one report, so a check that stopped at its first finding
    // would fail here.
    json level = DrawLevel(3);
    level["components"][0]["textQuest"] = "";
    level["components"][0]["typeEmoji"] = 12;
    const std::string solution = Stroke(-0.6, 1.6);
    const LevelReport r = Play(Write(904, level, &solution));
    EXPECT_FALSE(r.passed());
    const std::string all = All(r);
    EXPECT_NE(all.find("no question"), std::string::npos) << all;
    EXPECT_NE(all.find("emoji 12 is out of range"), std::string::npos) << all;
    EXPECT_NE(all.find("listWall has 3 walls"), std::string::npos) << all;
}

TEST_F(LevelPlayerTest, ABrokenTemplateOrASolutionThatCannotRunIsReported) {
    json level = DrawLevel(4);
    level["components"][0]["bogus"] = 1;
    const std::string solution = Stroke(-0.6, 1.6);
    LevelReport r = Play(Write(905, level, &solution));
    // A template that is refused leaves the kind as "?", although its mode field still says Draw.
    EXPECT_EQ(r.kind, "?");
    EXPECT_NE(All(r).find("LevelManager has no field \"bogus\""), std::string::npos) << All(r);

    // The template is good this time and the script is at fault: its click names an object the
    // level does not have. The report must say that the play stopped, not merely that it was not
    // won.
    const std::string stray = "click //NoSuchButton\n";
    r = Play(Write(906, DrawLevel(4), &stray));
    EXPECT_NE(All(r).find("the solution stopped"), std::string::npos) << All(r);
}

TEST_F(LevelPlayerTest, AnUnmarkedDrawLevelIsFlagged) {
    json level = DrawLevel(4);
    level["children"][2]["children"] = json::array();  // any release would win it
    // A press and release with no move between them is enough once Hint has no children. The level
    // counts as won, yet the report must still carry a problem: winning does not silence the
    // checks on the template.
    const std::string solution = "pointer down 0 0 world\nframes 1\npointer up\nframes 2\n";
    const LevelReport r = Play(Write(907, level, &solution));
    EXPECT_TRUE(r.won);
    EXPECT_NE(All(r).find("no hint markers"), std::string::npos) << All(r);
}

TEST_F(LevelPlayerTest, ALevelSolvedBeforeAnyInputFails) {
    // A cut level with nothing to cut is won in its first frame.
    const json level = {{"name", "EmptyCut"},
                        {"components",
                         {{{"type", "LevelManager"},
                           {"mode", "Cut"},
                           {"textQuest", "Nothing to cut."},
                           {"iconSuccess", {{"ref", "Line"}}},
                           {"modeCut_posWin", {{"ref", "Line"}}},
                           {"modeCut_parentItems", {{"ref", "Items"}}}}}},
                        {"children", {{{"name", "Line"}}, {{"name", "Items"}}}}};
    // Gives the level a solution file, so that its absence is not what fails the level, while
    // sending no pointer input.
    const std::string solution = "frames 1\n";
    const LevelReport r = Play(Write(908, level, &solution));
    EXPECT_FALSE(r.passed());
    const std::string all = All(r);
    EXPECT_NE(all.find("solved before any input"), std::string::npos) << all;
    EXPECT_NE(all.find("cut: no items"), std::string::npos) << all;
}

TEST_F(LevelPlayerTest, EverySolutionIsPlayedFromAFreshStartAndMustWin) {
    // Both directions win; a third solution that stops short fails the level, and names itself.
    std::string solutions = "# the stroke either way\n## solution rightwards\n" +
                            Stroke(-0.6, 1.6) + "## solution leftwards\n" + Stroke(1.6, -0.6);
    LevelReport r = Play(Write(910, DrawLevel(4), &solutions));
    EXPECT_TRUE(r.passed()) << All(r);
    EXPECT_EQ(r.solutions, 2);
    EXPECT_EQ(r.solutionsWon, 2);
    // No wrong-attempt file was written, and without requireWrong that is no problem.
    EXPECT_EQ(r.attempts, 0);

    solutions += "## solution short\n" + Stroke(-0.6, 0.4);
    r = Play(Write(911, DrawLevel(4), &solutions));
    EXPECT_FALSE(r.passed());
    EXPECT_TRUE(r.won);  // by the first
    // `won` can be true while the level fails: two of the three solutions won, and a pass needs
    // all of them.
    EXPECT_EQ(r.solutionsWon, 2);
    EXPECT_EQ(r.solutions, 3);
    ASSERT_EQ(r.problems.size(), 1u) << All(r);
    EXPECT_NE(r.problems[0].find("solution \"short\": not won"), std::string::npos) << All(r);
}

TEST_F(LevelPlayerTest, AWrongAttemptThatWinsFailsTheLevel) {
    const std::string solution = Stroke(-0.6, 1.6);
    // The attempts come after the winning solution: were they played on the level it left,
    // its state would already be Win.
    std::string wrong = "# natural wrong answers\n## attempt half\n" + Stroke(-0.6, 0.4) +
                        "## attempt other half\n" + Stroke(0.6, 1.6);
    LevelReport r = Play(Write(912, DrawLevel(4), &solution, &wrong));
    EXPECT_TRUE(r.passed()) << All(r);
    EXPECT_EQ(r.attempts, 2);
    EXPECT_EQ(r.attemptsRefused, 2);

    // Runs leftwards over both points, so it solves the level. It adds to the attempts but not to
    // the refused ones: 3 against 2.
    wrong += "## attempt whole\n" + Stroke(1.6, -0.6);
    r = Play(Write(913, DrawLevel(4), &solution, &wrong));
    EXPECT_FALSE(r.passed());
    EXPECT_EQ(r.attempts, 3);
    EXPECT_EQ(r.attemptsRefused, 2);
    ASSERT_EQ(r.problems.size(), 1u) << All(r);
    EXPECT_NE(r.problems[0].find("attempt \"whole\": a wrong attempt won"), std::string::npos)
        << All(r);
}

TEST_F(LevelPlayerTest, AWrongAttemptThatCannotRunIsNotCountedAsRefused) {
    const std::string solution = Stroke(-0.6, 1.6);
    const std::string wrong =
        "## attempt stray\nclick //NoSuchButton\n## attempt\nframes 1\n"
        "## attempt to fill in\n# nothing yet\n";
    const LevelReport r = Play(Write(914, DrawLevel(4), &solution, &wrong));
    EXPECT_FALSE(r.passed());
    EXPECT_EQ(r.attempts, 2);
    EXPECT_EQ(r.attemptsRefused, 0);
    const std::string all = All(r);
    EXPECT_NE(all.find("attempt \"stray\": the attempt stopped"), std::string::npos) << all;
    EXPECT_NE(all.find("attempt \"to fill in\": the attempt holds no commands"), std::string::npos)
        << all;
    EXPECT_NE(all.find("Levels/Level914.wrong line 3: \"## attempt\" needs a short name"),
              std::string::npos)
        << all;
}

TEST_F(LevelPlayerTest, RequiredWrongAttemptsSpareTheOnboardingLevels) {
    const std::string solution = Stroke(-0.6, 1.6);
    const LevelEntry later = Write(915, DrawLevel(4), &solution);
    EXPECT_TRUE(Play(later).passed());
    // Same files as the play above, which passed; only requireWrong differs, so the missing file
    // alone turns the result.
    const LevelReport r = Play(later, false, true);
    EXPECT_FALSE(r.passed());
    EXPECT_NE(All(r).find("no wrong attempts (Levels/Level915.wrong)"), std::string::npos)
        << All(r);
    // A file that exists but has no attempt header gets its own message, distinct from the one for
    // an absent file.
    const std::string empty = "# nothing yet\n";
    EXPECT_NE(All(Play(Write(916, DrawLevel(4), &solution, &empty), false, true))
                  .find("Levels/Level916.wrong holds no \"## attempt <name>\""),
              std::string::npos);
    // The limit lies between main levels 3 and 4. A chapter's first level is not onboarding,
    // however low its number.
    EXPECT_TRUE(LevelEntry::Main(3).onboarding());
    EXPECT_FALSE(LevelEntry::Main(4).onboarding());
    EXPECT_FALSE(LevelEntry::InChapter(Chapter::Cut, 1).onboarding());
}

TEST_F(LevelPlayerTest, TheCheckerCountsSolutionsAndWrongAttemptsPerLevel) {
    const std::string solution = Stroke(-0.6, 1.6);
    const std::string wrong = "## attempt half\n" + Stroke(-0.6, 0.4);
    Write(917, DrawLevel(4), &solution, &wrong);
    Write(918, DrawLevel(4), &solution);
    ToolOptions options;
    options.levels = {"Levels/Level917", "Levels/Level918"};
    options.assetsDir = assets.string();
    options.jobs = 2;
    // With this set, level 918 fails for having no wrong attempts although its solution wins, and
    // that one failure makes Run return 1.
    options.requireWrong = true;
    std::ostringstream out, err;
    EXPECT_EQ(LevelCheck::Run(options, out, err), 1) << err.str();
    const std::string text = out.str();
    // The leading newline ties each text to the start of an output line. The totals add up both
    // levels: 1 + 1 solutions won, and one attempt, from 917 alone. Each text is searched for
    // separately, so their order is not checked.
    for (const char* line :
         {"\nok Levels/Level917 (draw) 1/1 solutions won, 1/1 wrong attempts refused",
          "\nFAIL Levels/Level918 (draw) 1/1 solutions won, no wrong attempts: no wrong attempts "
          "(Levels/Level918.wrong)",
          "\nchecked 2 levels: 1 passed, 1 failed; 2/2 solutions won, 1/1 wrong attempts refused\n",
          "\nchecked main sequence 2 levels\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
}

}  // namespace
}  // namespace pr
