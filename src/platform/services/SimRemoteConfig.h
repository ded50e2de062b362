/*
 * Declares a simulated remote configuration that keeps defaults, fetched values and active values
 * apart, so that a fetch alone does not change what GetDouble returns. Fetches and activations
 * report back through the loop, while Info and GetDouble answer at once from the stored state.
 */
#pragma once

#include <map>

#include "platform/services/ILocalClock.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/SimConfig.h"

namespace pr {

// Answers from the `analytics` and `remoteConfig` knobs, read when an answer is delivered.
// While a fetch is under way the fetch information reads Pending.
class SimRemoteConfig : public IRemoteConfig {
  public:
    SimRemoteConfig(ServiceLoop& loop, const SimConfig& sim, const ILocalClock& clock,
                    ServiceLog log);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::vector<std::pair<std::string, std::int64_t>>& defaults) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    RemoteConfigFetchInfo Info() const override { return info_; }
    double GetDouble(const std::string& key) const override;

    int FetchCount() const { return fetchCount_; }

  private:
    FetchOutcome FinishFetch();
    void Log(const std::string& line) const;

    // The loop, knobs and clock are held by reference and must outlive this object.
    ServiceLoop& loop_;
    const SimConfig& sim_;
    const ILocalClock& clock_;
    ServiceLog log_;
    std::map<std::string, double> defaults_;
    std::map<std::string, double> fetched_;
    std::map<std::string, double> active_;
    // True from a successful fetch until the next activation.
    bool fetchedUnactivated_ = false;
    bool everFetched_ = false;
    double lastFetchReal_ = 0.0;
    // The failure reason and throttle end are not cleared by a later success, so read them
    // together with the status.
    RemoteConfigFetchInfo info_;
    int fetchCount_ = 0;
};

}  // namespace pr
