// The date text of the login counter: the stored "last day played" read back by the clock's
// culture (ParseDateTimeText, SimLocalClock::FromText), the day rule over it, and the ISO text
// of the simulation file's clock knob.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/LoginDay.h"
#include "platform/services/DateTimeText.h"
#include "platform/services/LocalDateTime.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/SimConfig.h"
#include "platform/services/SimLocalClock.h"

namespace {

const char* const kCultures[] = {"en-US", "de-DE", "fr-FR", "en-GB", "ja-JP", "ar-EG", "fa-IR",
                                 "th-TH", "zh-CN", "ru-RU", "hi-IN", "ko-KR", "he-IL", "pt-BR"};
constexpr std::size_t kCultureCount = sizeof kCultures / sizeof kCultures[0];

void Fail(const std::string& what) {
    std::fprintf(stderr, "date text fuzz: %s\n", what.c_str());
    std::abort();
}

std::string PlainSpaces(std::string s) {
    for (const char* space : {"\u202F", "\u00A0", "\u2009"})
        for (std::size_t at; (at = s.find(space)) != std::string::npos;)
            s.replace(at, std::char_traits<char>::length(space), " ");
    return s;
}

// A date from the input's first bytes, in the years a phone's clock shows.
pr::LocalDateTime DateFrom(const std::uint8_t* d, std::size_t n) {
    auto at = [&](std::size_t i) { return i < n ? d[i] : 0; };
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < 5; ++i) seconds = seconds << 8 | at(i + 1);
    // 1970 .. 2369
    return pr::LocalDateTime::FromEpochSeconds(seconds % (400ll * 365 * 86400));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string culture, text;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] < kCultureCount) {
        culture = kCultures[data[0]];
        text = rest;
    } else {
        // Any culture text the simulation knob might carry: up to the first line break.
        const std::size_t cut = rest.find('\n');
        culture = rest.substr(0, cut);
        text = cut == std::string::npos ? "" : rest.substr(cut + 1);
    }

    const auto parsed = pr::ParseDateTimeText(text, culture);
    if (parsed && pr::FormatDateTimeText(*parsed, culture) != PlainSpaces(text))
        Fail("read \"" + text + "\" in " + culture + " though the culture would not write it");

    // What the counter stores today must read back as today, or every start is a new day.
    const pr::LocalDateTime today = DateFrom(data, size);
    if (pr::IsKnownCulture(culture)) {
        const std::string stored = pr::FormatDateTimeText(today, culture);
        const auto back = pr::ParseDateTimeText(stored, culture);
        if (!back || !(*back == today))
            Fail("\"" + stored + "\" (" + today.ToIso() + ") does not read back in " + culture);
    }

    pr::ServiceLoop loop;
    pr::SimConfig sim;
    sim.culture = culture;
    pr::SimLocalClock clock(loop, sim);
    const pr::LoginDayOutcome outcome = pr::ClassifyLoginDay(text, 1, today, clock);
    if (parsed && (outcome == pr::LoginDayOutcome::SameDay) != (parsed->day == today.day))
        Fail("the day rule disagrees with the date it read");
    if (!parsed && outcome != pr::LoginDayOutcome::NewDay)
        Fail("an unreadable stored day is not a new day");

    // The clock knob's ISO text: what it accepts prints back the same.
    if (const auto iso = pr::LocalDateTime::FromIso(rest); iso && iso->ToIso() != rest)
        Fail("ISO text \"" + rest + "\" reads as " + iso->ToIso());
    return 0;
}
