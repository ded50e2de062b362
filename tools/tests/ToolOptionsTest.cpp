/*
 * Checks command-line parsing and the JSON form of a level report. Parse hands back an error text
 * or nothing and fills the options object passed to it, so a false result means success. FromJson
 * likewise yields an empty result for text it refuses.
 */
#include <gtest/gtest.h>

#include "levels/LevelReport.h"
#include "levels/ToolOptions.h"

namespace pr {
namespace {

TEST(ToolOptions, ReadsRepeatedLevelsAndValues) {
    ToolOptions o;
    ASSERT_FALSE(ToolOptions::Parse({"--level", "Levels/Level3", "--jobs", "4", "--level",
                                     "LevelsChapterCut/Level1", "--timeout", "60", "--keep"},
                                    false, o));
    EXPECT_EQ(o.levels, (std::vector<std::string>{"Levels/Level3", "LevelsChapterCut/Level1"}));
    EXPECT_EQ(o.jobs, 4);
    EXPECT_EQ(o.timeoutSeconds, 60);
    EXPECT_TRUE(o.keep);
}

TEST(ToolOptions, RefusesBadValuesAndOptionsOfTheOtherTool) {
    // The sheet flag picks which tool's options are accepted: "--out x.png" is refused here with
    // false, yet parses below with true.
    struct Case {
        std::vector<std::string> args;
        bool sheet;
        const char* says;
    };
    for (const Case& c :
         {Case{{"--jobs", "0"}, false, "--jobs"}, Case{{"--jobs", "many"}, false, "--jobs"},
          Case{{"--timeout"}, false, "needs a value"},
          Case{{"--out", "x.png"}, false, "unknown option"},
          Case{{"--width", "100"}, true, "--width"}, Case{{"--bogus"}, true, "unknown option"}}) {
        ToolOptions o;
        auto err = ToolOptions::Parse(c.args, c.sheet, o);
        // Stops the test before err is dereferenced; the streamed argument identifies the failing
        // case.
        ASSERT_TRUE(err) << c.args[0];
        EXPECT_NE(err->find(c.says), std::string::npos) << *err;
    }
    ToolOptions o;
    EXPECT_FALSE(ToolOptions::Parse({"--out", "x.png", "--width", "1080"}, true, o));
    EXPECT_EQ(o.width, 1080);
}

TEST(LevelReportJson, RoundTripsAndRefusesOtherText) {
    LevelReport r;
    r.kind = "search";
    r.problems = {"search: 3 items but 2 slots in Destination"};
    r.won = true;
    r.wonAfter = 2.25;
    auto back = LevelReport::FromJson(r.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, "search");
    EXPECT_EQ(back->problems, r.problems);
    EXPECT_TRUE(back->won);
    EXPECT_DOUBLE_EQ(back->wonAfter, 2.25);
    // Winning alone is not enough: won is true, but the report still carries a problem.
    EXPECT_FALSE(back->passed());
    EXPECT_FALSE(LevelReport::FromJson(""));
    // Well-formed JSON with a number for kind must give an empty result, not an exception.
    EXPECT_FALSE(LevelReport::FromJson("{\"kind\": 3}"));
}

}  // namespace
}  // namespace pr
