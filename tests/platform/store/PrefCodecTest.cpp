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

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

const std::string kFffd = "\xEF\xBF\xBD";

class PrefCodecUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(PrefCodecUtf8, KeepsWellFormedSequencesAndReplacesEveryOtherByte) {
    EXPECT_EQ(ValidUtf8(GetParam().in), GetParam().out);
}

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
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    controls += "\x7F\"\\/";
    const PrefMap values = {
        {"controls", controls},
        {controls, 1},
        {"unicode", std::string("\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xA8")},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"", std::string()},
    };
    const std::string text = EncodePrefs(values);
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    std::string why;
    const auto decoded = DecodePrefs(text, why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(*decoded, values);

    const auto empty = DecodePrefs(EncodePrefs({}), why);
    ASSERT_TRUE(empty) << why;
    EXPECT_TRUE(empty->empty());
}

TEST(PrefCodec, EncodingReplacesInvalidUtf8SoTheFileStaysValid) {
    const PrefMap values = {{"bad\xFF", std::string("x\xC3\x28")}};
    std::string why;
    const auto decoded = DecodePrefs(EncodePrefs(values), why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(*decoded, (PrefMap{{"bad" + kFffd, "x" + kFffd + "("}}));
}

TEST(PrefCodec, RejectionsSayWhatIsWrong) {
    std::string why;
    EXPECT_FALSE(DecodePrefs(R"({"level": 1.5})", why));
    EXPECT_NE(why.find("\"level\""), std::string::npos) << why;
    EXPECT_FALSE(DecodePrefs("[]", why));
    EXPECT_NE(why.find("array"), std::string::npos) << why;
    EXPECT_FALSE(DecodePrefs("", why));
    EXPECT_NE(why.find("empty"), std::string::npos) << why;
}

}  // namespace
}  // namespace pr
