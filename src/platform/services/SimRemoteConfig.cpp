/*
 * Plays a remote configuration service whose answers arrive through callbacks posted on the loop.
 * Values pass through stages: a successful fetch copies the knob values into fetched_,
 * ActivateAsync copies those into active_, and GetDouble looks in active_ before defaults_.
 * Fetched values therefore stay invisible until they are activated. The posted dependency and
 * fetch callbacks capture this, so the object must still exist when the loop runs them.
 */
#include "platform/services/SimRemoteConfig.h"

#include <cmath>

namespace pr {

namespace {
using Fetch = SimConfig::RemoteConfig::Fetch;
using Status = RemoteConfigFetchInfo::Status;
using Reason = RemoteConfigFetchInfo::FailureReason;
}  // namespace

SimRemoteConfig::SimRemoteConfig(ServiceLoop& loop, const SimConfig& sim, const ILocalClock& clock,
                                 ServiceLog log)
    : loop_(loop), sim_(sim), clock_(clock), log_(std::move(log)) {}

void SimRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    loop_.Post(sim_.analytics.delay, [this, done = std::move(done)] {
        const DependencyStatus status =
            sim_.analytics.available ? DependencyStatus::Available : sim_.analytics.reason;
        Log("dependency check: " + DependencyStatusName(status));
        if (done) done(status);
    });
}

// Merges into the earlier defaults: a repeated key takes the new value and other keys stay.
void SimRemoteConfig::SetDefaults(
    const std::vector<std::pair<std::string, std::int64_t>>& defaults) {
    for (const auto& [key, value] : defaults) defaults_[key] = static_cast<double>(value);
}

void SimRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                 std::function<void(FetchOutcome)> done) {
    ++fetchCount_;
    // Age counts from the last successful delivery. With an expiration of 3600 and a success at
    // 100, a call at 3699 is answered from the cache and one at 3700 fetches again; zero or less
    // always fetches.
    const bool cacheFresh = everFetched_ && cacheExpirationSeconds > 0.0 &&
                            loop_.Now() - lastFetchReal_ < cacheExpirationSeconds;
    if (cacheFresh) {
        // Even a cached answer goes through the loop, so done is not called from here directly. It
        // leaves fetchedUnactivated_ alone, since no new values came in.
        loop_.Post(0.0, [this, done = std::move(done)] {
            Log("fetch answered from the cache");
            info_.status = Status::Success;
            if (done) done(FetchOutcome::Completed);
        });
        return;
    }
    info_.status = Status::Pending;
    loop_.Post(sim_.remoteConfig.delay, [this, done = std::move(done)] {
        const FetchOutcome outcome = FinishFetch();
        if (done) done(outcome);
    });
}

FetchOutcome SimRemoteConfig::FinishFetch() {
    Fetch result = sim_.remoteConfig.fetch;
    // Being offline only turns a success into an error; the other configured results keep their
    // own outcome.
    if (!sim_.network && result == Fetch::Success) result = Fetch::Error;
    switch (result) {
        case Fetch::Success:
            fetched_ = sim_.remoteConfig.values;
            fetchedUnactivated_ = true;
            everFetched_ = true;
            lastFetchReal_ = loop_.Now();
            info_.status = Status::Success;
            info_.fetchTime = clock_.Now();
            Log("fetch succeeded with " + std::to_string(fetched_.size()) + " values");
            return FetchOutcome::Completed;
        case Fetch::Pending:
            info_.status = Status::Pending;
            Log("fetch completed, still pending");
            return FetchOutcome::Completed;
        case Fetch::Throttled:
            info_.status = Status::Failure;
            info_.failureReason = Reason::Throttled;
            // Rounded up because PlusSeconds gets a whole number: 0.2 becomes 1, where a plain
            // cast would give 0.
            info_.throttledEndTime = clock_.Now().PlusSeconds(
                static_cast<std::int64_t>(std::ceil(sim_.remoteConfig.throttleSeconds)));
            Log("fetch throttled until " + info_.throttledEndTime.ToIso());
            return FetchOutcome::Faulted;
        case Fetch::Error:
            info_.status = Status::Failure;
            info_.failureReason = Reason::Error;
            Log(sim_.network ? "fetch failed" : "fetch failed: no network");
            return FetchOutcome::Faulted;
        case Fetch::Canceled:
        case Fetch::Faulted:
            info_.status = Status::Failure;
            info_.failureReason = Reason::Unknown;
            Log(result == Fetch::Canceled ? "fetch canceled" : "fetch faulted");
            return result == Fetch::Canceled ? FetchOutcome::Canceled : FetchOutcome::Faulted;
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    return FetchOutcome::Faulted;
}

void SimRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    // The values switch during this call, before done runs. A second call with no successful fetch
    // in between reports false.
    const bool activated = fetchedUnactivated_;
    if (activated) {
        active_ = fetched_;
        fetchedUnactivated_ = false;
    }
    if (done) loop_.Post(0.0, [done = std::move(done), activated] { done(activated); });
}

double SimRemoteConfig::GetDouble(const std::string& key) const {
    // Activation replaces the whole map, so a key the new values lack falls back to its default.
    // An unknown key reads 0.0, just like a stored zero.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return 0.0;
}

void SimRemoteConfig::Log(const std::string& line) const {
    if (log_) log_("[remote config] " + line);
}

}  // namespace pr
