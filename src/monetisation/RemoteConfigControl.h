#pragma once

#include <cstdint>
#include <functional>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/FetchOutcome.h"

namespace pr {

// The seven remote settings that steer the ads. At start it runs the analytics and remote
// configuration start-up check; once that passes it loads the values cached by the last
// successful fetch, registers them as defaults, makes the tracker ready and fetches fresh values
// once. Readers use the fields of `instance` directly and never wait for the fetch.
class RemoteConfigControl : public Behaviour {
  public:
    // The holder, set when created (no duplicate check).
    inline static Ref<RemoteConfigControl> instance;

    // Invoked at the end of every fetch completion, successful or not, when set.
    std::function<void()> OnFetchDone;
    // True once fetched values have been applied.
    bool isDataFetched = false;

    std::int32_t fullads_enable = 1;
    std::int32_t banner_enable = 1;
    std::int32_t startapp_enable = 0;
    std::int32_t ads_interval = 20;
    std::int32_t ads_interval_ios = 20;
    std::int32_t time_load_startapp = 6;
    std::int32_t level_noads = 2;

    void Awake() override;
    void Start() override;

    void InitializeBeacon();
    void LoadData();
    void FetchDataAsync();
    void FetchComplete(FetchOutcome fetchTask);
    void RefrectProperties();
    void SaveData();

    template <class B>
    static void Reflect(B& t) {
        t.Field("isDataFetched", &RemoteConfigControl::isDataFetched)
            .Field("fullads_enable", &RemoteConfigControl::fullads_enable)
            .Field("banner_enable", &RemoteConfigControl::banner_enable)
            .Field("startapp_enable", &RemoteConfigControl::startapp_enable)
            .Field("ads_interval", &RemoteConfigControl::ads_interval)
            .Field("ads_interval_ios", &RemoteConfigControl::ads_interval_ios)
            .Field("time_load_startapp", &RemoteConfigControl::time_load_startapp)
            .Field("level_noads", &RemoteConfigControl::level_noads)
            .Field("isBeaconInitialized", &RemoteConfigControl::isBeaconInitialized);
    }

  protected:
    bool isBeaconInitialized = false;

  private:
    void OnDependencyChecked(DependencyStatus status);

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
};

}  // namespace pr
