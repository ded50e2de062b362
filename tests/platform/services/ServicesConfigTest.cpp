/*
 * Tests how the services settings are parsed from JSON and how account values are masked in text.
 * ValidConfig supplies one good document; the rejection test changes a single field of a fresh
 * copy per case, so an error can come only from that change. Parse gives an empty result on
 * failure and puts the reason in its error argument, which must name the field without repeating
 * the value. The masking tests fix how much of a value may stay readable.
 */
#include "platform/services/ServicesConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/services/MaskSecret.h"

namespace pr {
namespace {

using nlohmann::json;

// 82 + 4 = 86 characters, the length Parse demands; the tail brings in '-' and '_', which must be
// accepted along with letters and digits.
const std::string kSdkKey = std::string(82, 'A') + "-_z9";

json ValidConfig() {
    return {{"applicationId", "com.example.riddles"},
            {"sdkKey", kSdkKey},
            {"adUnits",
             {{"interstitial", "0123456789abcdef"},
              {"interstitialStart", "fedcba9876543210"},
              {"rewarded", "00000000000000aa"},
              {"banner", "00000000000000bb"}}},
            {"attributionToken", "x1y2z3"}};
}

TEST(ServicesConfig, TheShippedFileLoads) {
    std::string error;
    const auto config = ServicesConfig::LoadFile(
        std::string(PR_SOURCE_DIR) + "/assets/config/services.json", error);
    ASSERT_TRUE(config) << error;
    EXPECT_FALSE(config->applicationId.empty());
}

TEST(ServicesConfig, ReadsEveryField) {
    std::string error;
    const auto c = ServicesConfig::Parse(ValidConfig().dump(), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->sdkKey, kSdkKey);
    EXPECT_EQ(c->interstitialAdUnitId, "0123456789abcdef");
    EXPECT_EQ(c->interstitialStartAdUnitId, "fedcba9876543210");
    EXPECT_EQ(c->rewardedAdUnitId, "00000000000000aa");
    EXPECT_EQ(c->bannerAdUnitId, "00000000000000bb");
    EXPECT_EQ(c->attributionToken, "x1y2z3");
    EXPECT_EQ(c->applicationId, "com.example.riddles");
}

TEST(ServicesConfig, RejectsMissingUnknownAndMalformedFieldsWithoutShowingTheValue) {
    struct Case {
        const char* pointer;  // JSON pointer of the changed field
        json value;           // null removes it
        const char* inMessage;
    };
    // The first two rows fail for different reasons under one message: substr(1) leaves 85
    // characters, while 85 letters plus '!' have the right length but include a character that is
    // not allowed.
    const Case cases[] = {
        {"/sdkKey", kSdkKey.substr(1), "'sdkKey' must be 86 characters"},
        {"/sdkKey", std::string(85, 'A') + "!", "'sdkKey' must be 86 characters"},
        {"/sdkKey", nullptr, "missing field 'sdkKey'"},
        {"/adUnits/rewarded", "0123456789ABCDEF", "'adUnits.rewarded' must be 16 lowercase"},
        {"/adUnits/banner", "0123456789abcde", "'adUnits.banner' must be 16 lowercase"},
        {"/adUnits/interstitialStart", nullptr, "missing field 'adUnits.interstitialStart'"},
        {"/adUnits/banner", "0123456789abcdef", "must differ"},
        {"/adUnits/video", "0123456789abcdef", "unknown field 'adUnits.video'"},
        {"/attributionToken", "ABC123", "'attributionToken' must be 6 lowercase"},
        {"/attributionToken", 123456, "'attributionToken' must be a text"},
        {"/adUnits", nullptr, "missing object 'adUnits'"},
        {"/applicationId", "", "'applicationId' must be"},
        {"/token", "abc", "unknown field 'token'"},
    };
    for (const Case& c : cases) {
        json config = ValidConfig();
        const json::json_pointer pointer(c.pointer);
        if (c.value.is_null()) {
            // A key is erased through the object that holds it: 'interstitialStart' from /adUnits,
            // 'sdkKey' from the root.
            config.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            // Assigning through a pointer creates a key that does not exist yet, which is how the
            // unknown fields 'video' and 'token' get in.
            config[pointer] = c.value;
        }
        std::string error;
        EXPECT_FALSE(ServicesConfig::Parse(config.dump(), error)) << c.pointer;
        EXPECT_NE(error.find(c.inMessage), std::string::npos) << c.pointer << " gave: " << error;
        // Texts of four characters or fewer are left out, as they could turn up in a message by
        // chance.
        if (c.value.is_string() && c.value.get<std::string>().size() > 4) {
            EXPECT_EQ(error.find(c.value.get<std::string>()), std::string::npos) << error;
        }
    }
}

TEST(ServicesConfig, RejectsTextThatIsNotAnObject) {
    for (const char* text : {"", "{", "[]", "\"sdkKey\""}) {
        std::string error;
        EXPECT_FALSE(ServicesConfig::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(MaskSecret, KeepsAtMostTheLastFourOfALongValueAndNothingOfAShortOne) {
    struct Case {
        const char* value;
        const char* masked;
    };
    // Sixteen characters keep four, fifteen keep none, and the masked text is as long as the
    // value.
    for (const Case c :
         {Case{"0123456789abcdef", "************cdef"}, Case{"0123456789abcde", "***************"},
          Case{"abc123", "******"}, Case{"abcd", "****"}, Case{"", ""}}) {
        EXPECT_EQ(MaskSecret(c.value), c.masked) << c.value;
    }
}

TEST(MaskSecret, MasksEveryOccurrenceOfEachValueInALine) {
    const std::vector<std::string> values = {"0123456789abcdef", "abc123", ""};
    EXPECT_EQ(MaskSecretsIn("unit 0123456789abcdef then 0123456789abcdef, token abc123.", values),
              "unit ************cdef then ************cdef, token ******.");
    EXPECT_EQ(MaskSecretsIn("nothing secret", values), "nothing secret");
}

}  // namespace
}  // namespace pr
