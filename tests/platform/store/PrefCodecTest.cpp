/*
 * Tests the text form of the preferences: ValidUtf8 repairs strings, EncodePrefs turns a map into
 * JSON, and DecodePrefs reads it back. Decoding fails in two degrees. Text that is not a JSON
 * object gives no result and a reason in the second argument, while a single value that is neither
 * a string nor a 32-bit integer is left out and reported in dropped.
 */
#include "platform/store/PrefCodec.h"

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pr {
namespace {

struct Utf8Case {
    const char* name;
    std::string in;
    std::string out;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw,
// partly invalid bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kFffd = "\xEF\xBF\xBD";

class PrefCodecUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(PrefCodecUtf8, KeepsWellFormedSequencesAndReplacesEveryOtherByte) {
    EXPECT_EQ(ValidUtf8(GetParam().in), GetParam().out);
}

// Boundaries holds the lowest and highest code points of the two-, three- and four-byte forms,
// from U+0080 to U+10FFFF. The replacement goes byte by byte, so a surrogate costs three marks and
// a sequence cut after two bytes costs two. In BadSecondByte only C3 is replaced: 28 is a valid
// "(" by itself and is kept. That literal is split because a hex escape would take the following b
// as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefCodecUtf8,
    ::testing::Values(
        Utf8Case{"Ascii", "plain text 123", "plain text 123"}, Utf8Case{"Empty", "", ""},
        Utf8Case{"Boundaries",
                 "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                 "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        Utf8Case{"BadSecondByte",
                 "a\xC3\x28"
                 "b",
                 "a" + kFffd + "(b"},
        Utf8Case{"LoneContinuation", "\x80x", kFffd + "x"},
        Utf8Case{"Overlong", "\xC0\xAF", kFffd + kFffd},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
        Utf8Case{"Surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        Utf8Case{"AboveU10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        Utf8Case{"CutAtTheEnd", "ok\xE2\x82", "ok" + kFffd + kFffd},
        Utf8Case{"InvalidLeadByte", "\xFF\xFE", kFffd + kFffd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefCodec, EncodedTextDecodesToTheSameValues) {
    std::string controls;
    // The loop starts at 0, so the string also contains a NUL byte; code that treated it as a C
    // string would lose the rest.
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    controls += "\x7F\"\\/";
    // The control characters serve as a key as well as a value, since both need escaping. The
    // empty key is allowed too.
    const PrefMap values = {
        {"controls", controls},
        {controls, 1},
        {"unicode", std::string("\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xA8")},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"", std::string()},
    };
    const std::string text = EncodePrefs(values);
    // A separate JSON parser has to accept the text, so an encoder and decoder that merely agree
    // with each other are not enough.
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    std::string why;
    const auto decoded = DecodePrefs(text, why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(decoded->values, values);
    EXPECT_TRUE(decoded->dropped.empty());

    const auto empty = DecodePrefs(EncodePrefs({}), why);
    ASSERT_TRUE(empty) << why;
    EXPECT_TRUE(empty->values.empty());
}

// Repair applies to keys and values alike, so what is read back differs from what was stored: the
// key "bad" plus FF returns as "bad" plus U+FFFD.
TEST(PrefCodec, EncodingReplacesInvalidUtf8SoTheFileStaysValid) {
    const PrefMap values = {{"bad\xFF", std::string("x\xC3\x28")}};
    std::string why;
    const auto decoded = DecodePrefs(EncodePrefs(values), why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(decoded->values, (PrefMap{{"bad" + kFffd, "x" + kFffd + "("}}));
}

TEST(PrefCodec, RejectionsSayWhatIsWrong) {
    std::string why;
    // Valid JSON with the wrong root: the message names the type that was found.
    EXPECT_FALSE(DecodePrefs("[]", why));
    EXPECT_NE(why.find("array"), std::string::npos) << why;
    EXPECT_FALSE(DecodePrefs("", why));
    EXPECT_NE(why.find("empty"), std::string::npos) << why;
    EXPECT_FALSE(DecodePrefs(R"({"a": 1,, "b": 2})", why));
    EXPECT_NE(why.find("not valid JSON"), std::string::npos) << why;
}

// Each value the store cannot hold is dropped on its own, with a line naming its key; every other
// value of the file is kept.
TEST(PrefCodec, ValuesOfOtherTypesAreDroppedOneByOne) {
    // 2147483648 and -2147483649 lie one step outside the 32-bit range, while 2147483647 still
    // fits. The way a number is written counts, not its value, so 5.0 is dropped and 5 is kept.
    const std::string text = R"({"CurrentLevel": 5, "decimal": 4.5, "whole decimal": 5.0,
        "bool": true, "null": null, "array": [1], "object": {"a": 1}, "above": 2147483648,
        "below": -2147483649, "huge": 18446744073709551615, "MaxLevel": 5,
        "line\nbreak": false, "name": "text", "top": 2147483647})";
    std::string why;
    const auto decoded = DecodePrefs(text, why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(decoded->values, (PrefMap{{"CurrentLevel", 5},
                                        {"MaxLevel", 5},
                                        {"name", std::string("text")},
                                        {"top", INT32_MAX}}));
    // The lines come in key order, not in file order. The real line break in one key is shown
    // escaped, which keeps its message on one line.
    const std::vector<std::string> expected = {
        R"(key "above" holds an integer outside 32 bits)",
        R"(key "array" holds an array)",
        R"(key "below" holds an integer outside 32 bits)",
        R"(key "bool" holds a boolean)",
        R"(key "decimal" holds a non-integer number)",
        R"(key "huge" holds an integer outside 32 bits)",
        R"(key "line\nbreak" holds a boolean)",
        R"(key "null" holds a null)",
        R"(key "object" holds an object)",
        R"(key "whole decimal" holds a non-integer number)",
    };
    EXPECT_EQ(decoded->dropped, expected);
}

}  // namespace
}  // namespace pr
