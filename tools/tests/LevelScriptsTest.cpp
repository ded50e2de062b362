// How a .solution or .wrong file splits into its plays.
#include <gtest/gtest.h>

#include <sstream>

#include "levels/LevelScripts.h"

namespace pr {
namespace {

using Kind = LevelScripts::Kind;

// Runs short script texts through LevelScripts::Split and checks the named scripts and the
// problems that come back. The Split helper wraps a string as a stream, and Lines cuts a script's
// text up again so that blank lines can be compared one by one.
LevelScripts Split(const std::string& text, Kind kind) {
    std::istringstream in(text);
    return LevelScripts::Split(in, kind);
}

// Blank lines stay as empty strings, while the newline that ends the text adds no extra entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(LevelScripts, AFileWithoutHeadersIsOneSolution) {
    // "## notes" starts like a header but its word is neither solution nor attempt, so it stays in
    // the text as a comment. The single script has an empty name.
    const LevelScripts s =
        Split("# Level 4\nframes 2\n## notes, not a header\nframes 3\n", Kind::Solutions);
    ASSERT_EQ(s.scripts.size(), 1u);
    EXPECT_TRUE(s.problems.empty());
    EXPECT_EQ(s.scripts[0].name, "");
    EXPECT_EQ(
        Lines(s.scripts[0].text),
        (std::vector<std::string>{"# Level 4", "frames 2", "## notes, not a header", "frames 3"}));
}

TEST(LevelScripts, HeadersSplitTheFileAndKeepItsLineNumbers) {
    const std::string file =
        "# preamble\n"
        "## solution left\n"
        "frames 1\n"
        "##   solution   from the right  \n"
        "# a comment\n"
        "frames 2\n";
    const LevelScripts s = Split(file, Kind::Solutions);
    EXPECT_TRUE(s.problems.empty());
    ASSERT_EQ(s.scripts.size(), 2u);
    EXPECT_EQ(s.scripts[0].name, "left");
    EXPECT_EQ(s.scripts[0].line, 2);
    // Lines outside a script, and its own header, are blanked rather than removed. "frames 1" is
    // therefore still the third line, and a line number within the script is also the line number
    // in the file.
    EXPECT_EQ(Lines(s.scripts[0].text), (std::vector<std::string>{"", "", "frames 1", "", "", ""}));
    // Spaces around the keyword and at the end are dropped; those inside the name stay.
    EXPECT_EQ(s.scripts[1].name, "from the right");
    EXPECT_EQ(s.scripts[1].line, 4);
    EXPECT_EQ(Lines(s.scripts[1].text),
              (std::vector<std::string>{"", "", "", "", "# a comment", "frames 2"}));
}

TEST(LevelScripts, WrongAttemptsIgnoreWhatComesBeforeTheirFirstHeader) {
    const LevelScripts s =
        Split("frames 9\n## attempt sweep\nframes 1\n## attempt decoy\n", Kind::WrongAttempts);
    EXPECT_TRUE(s.problems.empty());
    ASSERT_EQ(s.scripts.size(), 2u);
    EXPECT_EQ(Lines(s.scripts[0].text), (std::vector<std::string>{"", "", "frames 1", ""}));
    // A header with nothing under it still yields a script.
    EXPECT_EQ(s.scripts[1].name, "decoy");
    // Without a header there is no attempt at all, whereas a solutions file would yield one
    // unnamed script.
    EXPECT_EQ(Split("frames 9\n", Kind::WrongAttempts).scripts.size(), 0u);
}

TEST(LevelScripts, HeadersThatCannotBeReadAreProblems) {
    struct Case {
        std::string text;
        Kind kind;
        const char* says;
        std::size_t scripts;
    };
    // Each text has one mistake and one good header, so one problem and one script are expected: a
    // refused header adds no script. In the last case the early command does not become an unnamed
    // script either; only "b" remains.
    for (const Case& c : {
             Case{"## solution a\nframes 1\n## attempt b\n", Kind::Solutions,
                  "line 3: a \"## attempt\" header does not belong", 1},
             Case{"## solution a\n## solution\n", Kind::Solutions,
                  "line 2: \"## solution\" needs a short name", 1},
             Case{"## attempt a\n## attempt a\n", Kind::WrongAttempts,
                  "line 2: a second attempt named \"a\"", 1},
             Case{"frames 1\n## solution b\nframes 2\n", Kind::Solutions,
                  "line 1: a command before the first \"## solution <name>\" header", 1},
         }) {
        const LevelScripts s = Split(c.text, c.kind);
        ASSERT_EQ(s.problems.size(), 1u) << c.text;
        EXPECT_NE(s.problems[0].find(c.says), std::string::npos) << s.problems[0];
        EXPECT_EQ(s.scripts.size(), c.scripts) << c.text;
    }
}

}  // namespace
}  // namespace pr
