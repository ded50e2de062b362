// The script reader: every line it refuses is refused before the first frame with the message a
// script's author sees, and every line it accepts carries the numbers the driver will use.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/host/AutomationScript.h"

namespace pr::test {
namespace {

// Lets a test write its script as a string; ParseScript reads from a stream.
ScriptParseResult Read(const std::string& text) {
    std::istringstream in(text);
    return ParseScript(in);
}

// The rows also fix which complaint wins when several could apply. The word count is judged before
// the words, so a drag with four numbers reports its count. The shape is judged before the
// numbers, so "pointer move a 2 canvas" is told about X Y [world] and not that a is no number.
TEST(AutomationScript, RefusesAMalformedLineWithItsMessage) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"frames", "wrong number of arguments for frames"},
        {"frames 1 2", "wrong number of arguments for frames"},
        {"frames ten", "frames takes a number"},
        {"wait 1s", "wait takes a number"},
        {"scene now", "wrong number of arguments for scene"},
        {"wait-until //x active maybe 2", "expects PATH active true|false TIMEOUT"},
        {"wait-until //x shown true 2", "expects PATH active true|false TIMEOUT"},
        {"wait-until //x active true soon", "expects PATH active true|false TIMEOUT"},
        {"pointer", "wrong number of arguments for pointer"},
        {"pointer down 1 2 world 3", "wrong number of arguments for pointer"},
        {"pointer up 5", "takes nothing after up"},
        {"touch left 1 2", "expects down, move or up"},
        {"pointer down 1", "expects X Y [world]"},
        {"touch move 1 2 canvas", "expects X Y [world]"},
        {"pointer move a 2 canvas", "expects X Y [world]"},
        {"pointer down 1 b", "X and Y must be numbers"},
        {"touch down 1 b world", "X and Y must be numbers"},
        {"drag 0 0 1 1", "wrong number of arguments for drag"},
        {"drag 0 0 x 1 10", "drag takes X1 Y1 X2 Y2 FRAMES [world]"},
        {"drag 0 0 1 1 10 canvas", "drag takes X1 Y1 X2 Y2 FRAMES [world]"},
        {"app stop", "app takes pause, resume or quit"},
        {"app", "wrong number of arguments for app"},
        {"call //x Hacklevel", "call takes PATH TYPE.OPERATION [ARG]"},
        {"call //x", "wrong number of arguments for call"},
        {"get //x field", "get takes PATH [TYPE.FIELD]"},
        {"tree a b", "wrong number of arguments for tree"},
        {"sim network", "wrong number of arguments for sim"},
        {"frames \"3", "unclosed quote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptParseResult result = Read(std::string("frames 1\n\n# note\n") + c.line + "\n");
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(*result.error, std::string("line 4: ") + c.message);
    }
}

// Joins all the forms into one script, so a single refused line fails the whole test and the
// parser's message names it.
TEST(AutomationScript, AcceptsEveryCommandInItsForms) {
    const char* lines[] = {
        "frames 3",
        "wait 0.5",
        "wait-until //btn active false 2.5",
        "pointer down 1 2",
        "pointer move 1.5 -2 world",
        "pointer up",
        "touch down 3 4 world",
        "touch up",
        "drag 0 0 10 10 5",
        "drag 0 0 1 1 5 world",
        "click Canvas/btn",
        "call @GamePlayManager GamePlayManager.Hacklevel",
        "call @GamePlayManager GamePlayManager.SetLevel -3",
        "call //x T.Say \"two words\"",
        "get //x",
        "get //x Transform.localScale",
        "text //label",
        "scene",
        "pref MaxLevel",
        "prefs",
        "events",
        "log",
        "audio",
        "sounds",
        "screenshot out.png",
        "sim ads.rewarded.fill false",
        "app pause",
        "app resume",
        "app quit",
        "tree",
        "tree //x",
        "key escape",
        "key nothing",  // a key is looked up when it is pressed
        "type \"hello there\"",
    };
    std::string script;
    // The trailing note must be dropped from every command, including those whose last word is
    // quoted.
    for (const char* line : lines) script += std::string(line) + "  # a note\n";
    ScriptParseResult result = Read(script);
    ASSERT_FALSE(result.error.has_value()) << *result.error;
    ASSERT_EQ(result.commands.size(), std::size(lines));
    // Commands keep the order of the script, and their line numbers start at 1 where the index
    // starts at 0.
    for (size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(result.commands[i].line, int(i) + 1);
    // Entry 13 is the T.Say call: the quoted text arrives as one word without its quotes, and the
    // note after it is gone.
    EXPECT_EQ(result.commands[13].words.back(), "two words");
    // The words keep the text as written, even where a word is also read as a number.
    EXPECT_EQ(result.commands[4].words,
              (std::vector<std::string>{"pointer", "move", "1.5", "-2", "world"}));
}

// Numbers are looked up by the position of their word, with the command itself at 0. In "drag 0 0
// 7 1 40" word 3 is 7 and word 5 is 40. Each expected value is exact in a double, so plain
// equality is enough.
TEST(AutomationScript, ReadsTheNumbersTheDriverUses) {
    const struct {
        const char* line;
        size_t word;
        double number;
    } cases[] = {
        {"frames 3", 1, 3},
        {"wait 0.25", 1, 0.25},
        {"pointer move 1.5 -2", 3, -2},
        {"touch down 1e2 4 world", 2, 100},
        {"drag 0 0 7 1 40 world", 3, 7},
        {"drag 0 0 7 1 40", 5, 40},
        {"wait-until //a active true 2.5", 4, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // There is no newline at the end here, so a last line without one must be read too.
        ScriptParseResult result = Read(c.line);
        ASSERT_FALSE(result.error.has_value()) << *result.error;
        ASSERT_EQ(result.commands.size(), 1u);
        // at() throws if the word was not stored as a number, which fails the test instead of
        // comparing a default.
        EXPECT_EQ(result.commands[0].numbers.at(c.word), c.number);
    }
}

// The comparison covers the type held as well as the value: 7 must arrive as a whole number, not
// as 7.0. Forms such as +5, inf and 0x10 stay text, though some number readers would take them.
// 99999999999 is too large for an int and becomes a float.
TEST(AutomationScript, ReadsACallArgumentAsAWholeNumberANumberOrAText) {
    const struct {
        const char* arg;
        OpArg value;
    } cases[] = {
        {"7", 7},
        {"-3", -3},
        {"2.5", 2.5f},
        {"1e3", 1000.0f},
        {"level", "level"},
        {"+5", "+5"},
        {"inf", "inf"},
        {"0x10", "0x10"},
        {"\"two words\"", "two words"},
        {"99999999999", 99999999999.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        ScriptParseResult result = Read(std::string("call //x T.Op ") + c.arg);
        ASSERT_FALSE(result.error.has_value()) << *result.error;
        EXPECT_EQ(result.commands.at(0).value, c.value);
    }
    // A call without an argument holds the empty alternative, which keeps it apart from a call
    // given 0 or an empty text.
    ScriptParseResult bare = Read("call //x T.Op");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bare.commands.at(0).value));
}

}  // namespace
}  // namespace pr::test
