// The core's per-call paths: a record turned into an event, and the login day rule with its
// date text parsing.
#include <benchmark/benchmark.h>

#include "core/Feature_AD_STATUS.h"
#include "core/LoginDay.h"
#include "core/TrackerController.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/services/DateTimeText.h"

namespace pr {

static void BM_TrackerRecordToEvent(benchmark::State& state) {
    World world;
    auto* tracker = GameObject::Create("Tracker")->AddComponent<Analytics::TrackerController>();
    // Set by hand: the benchmark steps no frame of the world and calls LogEvent directly.
    tracker->beaconIsReady = true;
    Analytics::Feature_AD_STATUS record;
    record.action_name = Analytics::Feature_AD_STATUS::ACTION_NAME::_force_ads;
    record.status_Ad_position = "fa_next_level";
    record.status_result = Analytics::Feature_AD_STATUS::STATUS_RESULT::_succeed;
    for (auto _ : state) {
        // The one record, filled before the loop, is logged on every pass, so building it is not
        // timed. Handing parameterValue to DoNotOptimize keeps the compiler from dropping the
        // result.
        tracker->LogEvent(record);
        benchmark::DoNotOptimize(tracker->parameterValue.data());
    }
}
BENCHMARK(BM_TrackerRecordToEvent)->Unit(benchmark::kMicrosecond);

namespace {
// A clock frozen at one moment and fixed to en-US, so the login rule gets the same input whatever
// the machine's date or locale. FromText reads that one culture; FromTextOfAnyCulture is the
// separate, wider read for text stored under another.
class CultureClock : public ILocalClock {
  public:
    // The parse result is dereferenced unchecked, so the literal must stay a valid ISO date and
    // time.
    LocalDateTime Now() const override { return *LocalDateTime::FromIso("2026-03-06T09:00:00"); }
    std::string Culture() const override { return "en-US"; }
    std::string ToText(const LocalDateTime& t) const override {
        return FormatDateTimeText(t, "en-US");
    }
    std::optional<LocalDateTime> FromText(const std::string& text) const override {
        return ParseDateTimeText(text, "en-US");
    }
    std::vector<LocalDateTime> FromTextOfAnyCulture(const std::string& text) const override {
        return ReadDateTimeTextInAnyCulture(text);
    }
};
}  // namespace

static void BM_LoginDayRule(benchmark::State& state) {
    CultureClock clock;
    // 21:00 on 5 March against 09:00 on 6 March: 12 hours apart, yet on consecutive calendar days.
    std::optional<std::string> last = clock.ToText(*LocalDateTime::FromIso("2026-03-05T21:00:00"));
    LocalDateTime today = clock.Now();
    for (auto _ : state) benchmark::DoNotOptimize(ClassifyLoginDay(last, 1, today, clock));
}
BENCHMARK(BM_LoginDayRule)->Unit(benchmark::kMicrosecond);

// The stored day written in another culture (de-DE) than the device's: read in every culture.
static void BM_LoginDayRuleAfterCultureChange(benchmark::State& state) {
    CultureClock clock;
    // Formatted directly, because clock.ToText would write en-US.
    std::optional<std::string> last =
        FormatDateTimeText(*LocalDateTime::FromIso("2026-03-05T21:00:00"), "de-DE");
    LocalDateTime today = clock.Now();
    for (auto _ : state) benchmark::DoNotOptimize(ClassifyLoginDay(last, 1, today, clock));
}
BENCHMARK(BM_LoginDayRuleAfterCultureChange)->Unit(benchmark::kMillisecond);

}  // namespace pr
