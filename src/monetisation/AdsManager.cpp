/*
 * Brings up the single ad manager and holds what the ad kinds share. Awake claims the static
 * instance, Start subscribes to the mediation SDK and launches it, and the SDK's initialised
 * callback then sets up interstitial, rewarded and banner ads. Subscription ids gather in
 * subscriptions_ so that OnDestroy can hand them back. The interval gate is doneAdsInterval,
 * closed by a method and reopened by a coroutine. Services and the game manager are looked up at
 * each use, and a missing one means the call is skipped or a default is returned.
 */
#include "monetisation/AdsManager.h"

#include <utility>

#include "core/GameManager.h"
#include "core/ToastMessage.h"
#include "core/Tracker.h"
#include "core/TrackerController.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/services/ServicesModule.h"

namespace pr {

namespace {
// Initialised before main for its side effect: the type is registered under this name.
const bool registered = RegisterType<AdsManager, Behaviour>("AdsManager");

// Points into the services' own configuration, so callers copy the value they need and don't keep
// the pointer.
const ServicesConfig* Account() {
    Services* services = GameServices();
    return services ? &services->Config() : nullptr;
}
}  // namespace

std::string AdsManager::SdkKey() {
    return Account() ? Account()->sdkKey : "";
}
std::string AdsManager::InterstitialAdUnitId() {
    return Account() ? Account()->interstitialAdUnitId : "";
}
std::string AdsManager::InterstitialAdUnitId_StartAds() {
    return Account() ? Account()->interstitialStartAdUnitId : "";
}
std::string AdsManager::RewardedAdUnitId() {
    return Account() ? Account()->rewardedAdUnitId : "";
}
std::string AdsManager::BannerAdUnitId() {
    return Account() ? Account()->bannerAdUnitId : "";
}
std::string AdsManager::AttributionToken() {
    return Account() ? Account()->attributionToken : "";
}

IAdMediation* AdsManager::Sdk() {
    Services* services = GameServices();
    return services ? &services->Ads() : nullptr;
}

void AdsManager::Awake() {
    // The first manager takes the static reference. A later one asks for its own object to be
    // destroyed and leaves the slots of the first untouched.
    if (!instance) {
        instance = this;
        // The static slots belong to the live manager: a new one starts with none.
        actionRewarded = nullptr;
        actionFullAds = nullptr;
        forceAdsPosition.reset();
        rewardAdsPosition.reset();
    } else if (instance.get() != this) {
        Destroy(gameObject());
    }
    DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
    waitRewarded.emplace(0.3f);
    IAdMediation* sdk = Sdk();
    if (!sdk) return;
    Ref<AdsManager> self(this);
    // Subscribing comes before InitializeSdk, so the initialised report can't be missed however
    // soon it arrives. The key is also set before initialisation starts.
    subscriptions_.push_back(sdk->SubscribeSdkInitialized([self] {
        if (self) self->OnSdkInitialized();
    }));
    sdk->SetSdkKey(SdkKey());
    sdk->InitializeSdk();
}

void AdsManager::OnDestroy() {
    if (IAdMediation* sdk = Sdk())
        for (IAdMediation::SubscriptionId id : subscriptions_) sdk->Unsubscribe(id);
    subscriptions_.clear();
}

// Ad kinds are set up only from here, once the SDK is up. Each one subscribes its callbacks and
// then schedules its first step: 1 s for the interstitial and rewarded loads, 2 s for the banner.
void AdsManager::OnSdkInitialized() {
    Debug::Log("Ads SDK is initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Until a timer ends, ShowAdUnit runs its action without an ad unless the caller ignores the
// interval.
void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartCoroutine(WaitEndAdsInterval());
}

// Does nothing unless an ad was asked to show since the last reset; then it restarts the interval.
void AdsManager::CheckResetAdsInterval() {
    if (!isAdsShowing) return;
    Debug::Log("Reset AdsShowing");
    isAdsShowing = false;
    doneAdsInterval = false;
    StartCoroutine(WaitEndAdsInterval());
}

// Missing services count as offline.
bool AdsManager::CheckInternet() const {
    Services* services = GameServices();
    return services && services->Device().IsNetworkReachable();
}

Routine AdsManager::WaitEndAdsInterval() {
    // Timers are never cancelled: every start adds one, and the first to end opens the gate.
    RemoteConfigControl* config = RemoteConfigControl::instance.get();
    // Read once as the timer starts, so a later change of ads_interval affects only later timers.
    // Zero or less still waits one frame, so the gate doesn't reopen within the call that closed
    // it.
    const int seconds = config ? config->ads_interval : 20;
    if (seconds > 0)
        co_await WaitForSecondsRealtime(static_cast<float>(seconds));
    else
        co_await NextFrame{};
    // With 20 s timers started at 0 s and 15 s, the gate opens at 20 s, and the timer ending at 35
    // s sets it again.
    doneAdsInterval = true;
}

void AdsManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    Analytics::TrackerController* tracker = Analytics::TrackerController::Instance();
    Services* services = GameServices();
    // Revenue reported before the tracker is ready is dropped, not queued.
    if (!tracker || !tracker->beaconIsReady || !services) return;
    services->Analytics().LogEvent("ad_impression",
                                   {AnalyticsParameter::Text("ad_platform", "max"),
                                    AnalyticsParameter::Text("ad_source", adInfo.networkName),
                                    AnalyticsParameter::Text("ad_unit_name", adInfo.adUnitId),
                                    AnalyticsParameter::Text("ad_format", adInfo.placement),
                                    AnalyticsParameter::Text("currency", "USD"),
                                    AnalyticsParameter::Number("value", adInfo.revenue)});
}

void AdsManager::ShowMessage(std::string msg) {
    ToastMessage::Show(msg);
}

void AdsManager::SendAdStatus(Analytics::Feature_AD_STATUS::ACTION_NAME action,
                              const std::optional<std::string>& position,
                              Analytics::Feature_AD_STATUS::STATUS_RESULT result,
                              Analytics::Feature_AD_STATUS::STATUS_INTERNET internet) {
    Analytics::Feature_AD_STATUS record;
    record.action_name = action;
    record.status_Ad_position = position;
    record.status_result = result;
    record.status_internet = internet;
    Analytics::Tracker::LogEvent(record);
}

void AdsManager::LogEventBeacon(const std::string& name) {
    if (GameManager* gm = GameManager::Instance()) gm->LogEventBeacon(name);
}

void AdsManager::PauseGameShowAds(bool pause) {
    if (GameManager* gm = GameManager::Instance()) gm->PauseGameShowAds(pause);
}

}  // namespace pr
