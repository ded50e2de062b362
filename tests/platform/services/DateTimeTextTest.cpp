/*
 * Checks the conversion between local date-times and the text a culture uses for them.
 * FormatDateTimeText writes, ParseDateTimeText reads in one given culture, and
 * ReadDateTimeTextInAnyCulture returns the readings it finds when the culture is not given. ISO
 * strings serve as the fixed form on both sides of the comparisons. The last tests cover
 * LocalDateTime itself and SimLocalClock, which combines it with the simulated clock and culture.
 */
#include "platform/services/DateTimeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ServiceTestSupport.h"
#include "platform/services/SimLocalClock.h"

namespace pr {
namespace {

// Dereferences the result unchecked, so it is for valid ISO text only; tests of bad text call
// FromIso directly.
LocalDateTime At(const char* iso) {
    return *LocalDateTime::FromIso(iso);
}

TEST(DateTimeText, WritesEachCulturesShortDateAndMediumTimeWithTheFullYear) {
    struct Case {
        const char* culture;
        const char* text;
    };
    for (const Case c :
         {Case{"en-US", "12/23/2026, 10:00:05 PM"}, Case{"de-DE", "23.12.2026, 22:00:05"}}) {
        EXPECT_EQ(FormatDateTimeText(At("2026-12-23T22:00:05"), c.culture), c.text) << c.culture;
    }
}

TEST(DateTimeText, ReadsBackWhatItWrote) {
    for (const char* culture : {"en-US", "de-DE", "en-GB", "fr-FR", "ja-JP"}) {
        // Midnight and noon are the hours a 12-hour clock confuses most easily, 2028-02-29 is a
        // leap day, and 1999 would be ambiguous with a two-digit year.
        for (const char* iso : {"2026-12-23T10:00:00", "2028-02-29T00:00:00", "2027-01-01T12:00:00",
                                "1999-07-04T23:59:59"}) {
            const std::string text = FormatDateTimeText(At(iso), culture);
            const auto read = ParseDateTimeText(text, culture);
            ASSERT_TRUE(read) << culture << " " << text;
            EXPECT_EQ(read->ToIso(), iso) << culture << " " << text;
        }
    }
}

TEST(DateTimeText, TextOfAnotherCultureIsUnparsableNotMisread) {
    struct Case {
        const char* writtenIn;
        const char* readIn;
    };
    for (const Case c : {Case{"en-US", "de-DE"}, Case{"de-DE", "en-US"}, Case{"en-GB", "en-US"},
                         Case{"en-US", "en-GB"}}) {
        // The 5th of January: day and month would swap if read as the other culture.
        for (const char* iso : {"2026-01-05T10:00:00", "2026-12-23T10:00:00"}) {
            const std::string text = FormatDateTimeText(At(iso), c.writtenIn);
            EXPECT_FALSE(ParseDateTimeText(text, c.readIn))
                << text << " written in " << c.writtenIn << " read in " << c.readIn;
        }
    }
}

TEST(DateTimeText, AnyCultureReadsTheTextOfEachCultureAsItsMoment) {
    for (const char* culture : {"de-DE", "en-GB", "fr-FR", "ja-JP", "ar-EG", "th-TH"}) {
        const std::string text = FormatDateTimeText(At("2026-03-05T10:00:00"), culture);
        const auto readings = ReadDateTimeTextInAnyCulture(text);
        // Other readings may come back too; the original moment only has to be among them.
        EXPECT_NE(std::find(readings.begin(), readings.end(), At("2026-03-05T10:00:00")),
                  readings.end())
            << culture << " " << text;
    }
    // The 5th of December in en-GB is the 12th of May in en-US: both readings, each once.
    const auto both = ReadDateTimeTextInAnyCulture("05/12/2026, 10:00:00");
    EXPECT_NE(std::find(both.begin(), both.end(), At("2026-12-05T10:00:00")), both.end());
    // Several cultures can agree on a reading, yet it must be listed once.
    EXPECT_EQ(std::count(both.begin(), both.end(), At("2026-12-05T10:00:00")), 1);
    for (const char* text : {"", "not a date", "12/23/2026, 10:00:00 AM trailing"})
        EXPECT_TRUE(ReadDateTimeTextInAnyCulture(text).empty()) << text;
}

TEST(DateTimeText, RejectsTextThatIsNotADateOfTheCulture) {
    // Each text misses in its own way, among them a missing time, trailing words, month 13, 30
    // February and a two-digit year.
    for (const char* text :
         {"", "yesterday", "12/23/2026", "12/23/2026, 10:00:00 AM trailing",
          "13/23/2026, 10:00:00 AM", "2/30/2026, 10:00:00 AM", "12/23/26, 10:00:00 AM"}) {
        EXPECT_FALSE(ParseDateTimeText(text, "en-US")) << text;
    }
    // An unknown culture gives no result, even for text that is valid in en-US.
    EXPECT_FALSE(ParseDateTimeText("12/23/2026, 10:00:00 AM", "not a culture"));
}

TEST(DateTimeText, KnowsTheCulturesOfIcu) {
    EXPECT_TRUE(IsKnownCulture("en-US"));
    EXPECT_TRUE(IsKnownCulture("de-DE"));
    EXPECT_FALSE(IsKnownCulture("xx-QQ"));
    EXPECT_FALSE(IsKnownCulture(""));
}

TEST(LocalDateTime, ReadsOnlyRealIsoDates) {
    EXPECT_EQ(At("2028-02-29T23:59:59").day, 29);
    // 2026 is not a leap year, so 29 February fails; hour 24, a space instead of the T and missing
    // seconds fail too.
    for (const char* text : {"2026-02-29T10:00:00", "2026-13-01T10:00:00", "2026-12-23 10:00:00",
                             "2026-12-23T24:00:00", "2026-12-23T10:00", ""}) {
        EXPECT_FALSE(LocalDateTime::FromIso(text)) << text;
    }
}

// 23:59:30 plus 45 seconds passes midnight by 15 and carries into the new year. The last case
// steps back over the start of 1970, where a count of seconds from that date turns negative.
TEST(LocalDateTime, AddsSecondsAcrossDaysMonthsAndYears) {
    EXPECT_EQ(At("2026-12-31T23:59:30").PlusSeconds(45).ToIso(), "2027-01-01T00:00:15");
    EXPECT_EQ(At("2028-02-28T12:00:00").PlusSeconds(86400).ToIso(), "2028-02-29T12:00:00");
    EXPECT_EQ(At("1970-01-01T00:00:00").PlusSeconds(-1).ToIso(), "1969-12-31T23:59:59");
}

TEST(SimLocalClock, StartsAtTheKnobAndAdvancesWithRealTime) {
    SimConfig sim;
    sim.clock = "2026-12-23T23:59:00";
    sim.culture = "de-DE";
    ServiceLoop loop;
    // The clock uses loop and sim while it lives, so both are declared first and outlive it.
    SimLocalClock clock(loop, sim);
    EXPECT_EQ(clock.Now().ToIso(), "2026-12-23T23:59:00");
    // 23:59:00 plus 90.5 seconds reads as 00:00:30 the next day; the half second does not show.
    loop.Tick(90.5);
    EXPECT_EQ(clock.Now().ToIso(), "2026-12-24T00:00:30");
    EXPECT_EQ(clock.ToText(clock.Now()), "24.12.2026, 00:00:30");
    EXPECT_EQ(clock.FromText("24.12.2026, 00:00:30"), clock.Now());
    // The clock sees this change without being rebuilt, so the text it read a moment ago no longer
    // parses.
    sim.culture = "en-US";  // the device's culture changed
    EXPECT_FALSE(clock.FromText("24.12.2026, 00:00:30"));
}

}  // namespace
}  // namespace pr
