/*
 * Moves the ad settings from cached to fetched values through a chain of callbacks. Start leads to
 * OnDependencyChecked, InitializeBeacon, FetchDataAsync and FetchComplete, and a successful fetch
 * goes on to RefrectProperties and SaveData. The integer fields are the shared state: the cache
 * fills them first and fetched values overwrite them in place, so a failed step leaves them as
 * they were. Two tables pair each key with a pointer to its field, which turns loading, defaults
 * and fetching into loops.
 */
#include "monetisation/RemoteConfigControl.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Constant.h"
#include "core/TrackerController.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteValue.h"
#include "platform/base/Debug.h"
#include "platform/object/TypeRegistry.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

namespace {

// This constant exists for its initialiser, which registers the class by name during static
// initialisation.
const bool registered = RegisterType<RemoteConfigControl, Behaviour>("RemoteConfigControl");

using Field = std::int32_t RemoteConfigControl::*;

// One row ties a key to the field it fills and to the value used when nothing is cached. The field
// is a pointer to member, so this->*s.field reaches it in the object at hand.
struct Setting {
    const char* key;
    Field field;
    std::int32_t storeDefault;
};

// The defaults map and the cache load follow this order.
const Setting kSettings[] = {
    {Constant::FULLADS_ENABLE, &RemoteConfigControl::fullads_enable, 1},
    {Constant::BANNER_ENABLE, &RemoteConfigControl::banner_enable, 1},
    {Constant::STARTAPP_ENABLE, &RemoteConfigControl::startapp_enable, 0},
    {Constant::ADS_INTERVAL, &RemoteConfigControl::ads_interval, 20},
    {Constant::ADS_INTERVAL_IOS, &RemoteConfigControl::ads_interval_ios, 20},
    {Constant::TIME_LOAD_STARTAPP, &RemoteConfigControl::time_load_startapp, 6},
    {Constant::LEVEL_NOADS, &RemoteConfigControl::level_noads, 2},
};

// Fetched values are read in this order.
const std::pair<const char*, Field> kFetchOrder[] = {
    {Constant::FULLADS_ENABLE, &RemoteConfigControl::fullads_enable},
    {Constant::ADS_INTERVAL, &RemoteConfigControl::ads_interval},
    {Constant::ADS_INTERVAL_IOS, &RemoteConfigControl::ads_interval_ios},
    {Constant::BANNER_ENABLE, &RemoteConfigControl::banner_enable},
    {Constant::STARTAPP_ENABLE, &RemoteConfigControl::startapp_enable},
    {Constant::TIME_LOAD_STARTAPP, &RemoteConfigControl::time_load_startapp},
    {Constant::LEVEL_NOADS, &RemoteConfigControl::level_noads},
};

const char* FetchTaskLine(FetchOutcome fetchTask) {
    switch (fetchTask) {
        case FetchOutcome::Canceled:
            return "Fetch canceled.";
        case FetchOutcome::Faulted:
            return "Fetch encountered an error.";
        case FetchOutcome::Completed:
            return "Fetch completed successfully!";
    }
    // Reached only by a value outside the three cases, which is then logged as an empty line.
    return "";
}

}  // namespace

void RemoteConfigControl::Awake() {
    instance = this;
}

void RemoteConfigControl::Start() {
    Services* services = GameServices();
    // Without services the chain ends here: the fields keep their present values and OnFetchDone
    // is not called.
    if (!services) return;
    // The callback tests its Ref before use, because the answer can arrive after this object has
    // gone.
    Ref<RemoteConfigControl> self(this);
    services->RemoteConfig().CheckAndFixDependencies([self](DependencyStatus status) {
        if (self) self->OnDependencyChecked(status);
    });
}

void RemoteConfigControl::OnDependencyChecked(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status ends the chain before the cache is read, so the fields stay as they are and
    // this class does not mark the tracker ready.
    if (dependencyStatus != DependencyStatus::Available) {
        Debug::LogError("Could not resolve all Beacon dependencies: " +
                        DependencyStatusName(dependencyStatus));
        return;
    }
    // Runs before the tracker is marked ready, so the cached values and defaults are in place by
    // then. The fetch has only been requested and may still be under way.
    InitializeBeacon();
    if (Analytics::TrackerController* tracker = Analytics::TrackerController::Instance())
        tracker->beaconIsReady = true;
}

void RemoteConfigControl::InitializeBeacon() {
    // Must come first, because the loop below takes the defaults from the fields. A cached
    // ads_interval of 35 is registered as 35; with nothing cached it is 20.
    LoadData();
    std::vector<std::pair<std::string, std::int64_t>> defaults;
    for (const Setting& s : kSettings) defaults.emplace_back(s.key, this->*s.field);
    if (Services* services = GameServices()) services->RemoteConfig().SetDefaults(defaults);
    Debug::Log("RemoteConfig configured and ready!");
    isBeaconInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::LoadData() {
    for (const Setting& s : kSettings) this->*s.field = PlayerPrefs::GetInt(s.key, s.storeDefault);
}

void RemoteConfigControl::FetchDataAsync() {
    Debug::Log("Fetching data...");
    Services* services = GameServices();
    if (!services) return;
    Ref<RemoteConfigControl> self(this);
    services->RemoteConfig().FetchAsync(0.0, [self](FetchOutcome fetchTask) {
        if (self) self->FetchComplete(fetchTask);
    });
}

void RemoteConfigControl::FetchComplete(FetchOutcome fetchTask) {
    using Status = RemoteConfigFetchInfo::Status;
    using Reason = RemoteConfigFetchInfo::FailureReason;
    Debug::Log(FetchTaskLine(fetchTask));
    // The outcome passed in is only logged. The branch taken depends on the status and failure
    // reason read from Info().
    if (Services* services = GameServices()) {
        const RemoteConfigFetchInfo info = services->RemoteConfig().Info();
        if (info.status == Status::Success) {
            services->RemoteConfig().ActivateAsync(nullptr);
            Debug::Log("Remote data loaded and ready (last fetch time " +
                       services->Clock().ToText(info.fetchTime) + ").");
            RefrectProperties();
        } else if (info.status == Status::Failure && info.failureReason == Reason::Throttled) {
            Debug::Log("Fetch throttled until " + services->Clock().ToText(info.throttledEndTime));
        } else if (info.status == Status::Failure && info.failureReason == Reason::Error) {
            Debug::Log("Fetch failed for unknown reason");
        } else if (info.status == Status::Pending) {
            Debug::Log("Latest Fetch call still pending.");
        }
    }
    // Called last, so after a success a listener finds the new fields, the saved cache and
    // isDataFetched already set. After a failure the fields still hold the earlier values.
    if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
    Services* services = GameServices();
    if (!services) return;
    // Values arrive as doubles and are cut to integers: 30.7 for ADS_INTERVAL leaves 30 in
    // ads_interval.
    for (const auto& [key, field] : kFetchOrder)
        this->*field = TruncateRemoteValue(services->RemoteConfig().GetDouble(key));
    // Raised after the loop, so code that sees the flag finds every setting already replaced.
    if (AdsManager* ads = AdsManager::instance.get()) ads->loadRemoveConfigSuccess = true;
    SaveData();
    Debug::Log("OnRemoteDone " + std::to_string(fullads_enable) + " --");
    // Nothing here clears this again, so it means that some fetch was applied, not that the latest
    // one succeeded.
    isDataFetched = true;
}

void RemoteConfigControl::SaveData() {
    // The forced-ad and banner switches are cached on, so a remote 0 holds for one run only.
    PlayerPrefs::SetInt(Constant::FULLADS_ENABLE, 1);
    PlayerPrefs::SetInt(Constant::BANNER_ENABLE, 1);
    // The other settings are stored as fetched, under the keys LoadData reads, and become the
    // fields and defaults of the next start.
    PlayerPrefs::SetInt(Constant::STARTAPP_ENABLE, startapp_enable);
    PlayerPrefs::SetInt(Constant::ADS_INTERVAL, ads_interval);
    PlayerPrefs::SetInt(Constant::ADS_INTERVAL_IOS, ads_interval_ios);
    PlayerPrefs::SetInt(Constant::TIME_LOAD_STARTAPP, time_load_startapp);
    PlayerPrefs::SetInt(Constant::LEVEL_NOADS, level_noads);
}

}  // namespace pr
