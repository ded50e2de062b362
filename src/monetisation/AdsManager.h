#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Feature_AD_STATUS.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/services/AdErrorInfo.h"
#include "platform/services/AdInfo.h"
#include "platform/services/AdReward.h"
#include "platform/services/IAdMediation.h"
#include "platform/time/Routine.h"

namespace pr {

// The one persistent road to the ad mediation SDK: forced full-screen ads with their interval
// gate (AdsManagerInterstitial.cpp), rewarded ads (AdsManagerRewarded.cpp) and the bottom banner
// (AdsManagerBanner.cpp). Every SDK callback arrives on the main thread.
class AdsManager : public Behaviour {
  public:
    inline static Ref<AdsManager> instance;

    // True once the interval since the last forced ad (or earned reward) is over.
    bool doneAdsInterval = true;
    std::optional<WaitForSecondsRealtime> waitRewarded;
    // The reward action of the last rewarded ad shown; replaced by each, never emptied.
    inline static std::function<void()> actionRewarded;
    // The completion action of the forced ad on screen; empty otherwise.
    inline static std::function<void()> actionFullAds;
    // Placements of the last forced and rewarded requests; unset before the first.
    inline static std::optional<std::string> forceAdsPosition;
    inline static std::optional<std::string> rewardAdsPosition;

    bool isBannerShowing = false;
    // Set when an interstitial or rewarded ad is asked to show; cleared only by
    // CheckResetAdsInterval.
    bool isAdsShowing = false;
    std::int32_t interstitialRetryAttempt = 0;
    std::int32_t bannerRetryAttempt = 0;
    std::int32_t rewardedRetryAttempt = 0;
    // True once fetched remote values have been applied in this run.
    bool loadRemoveConfigSuccess = false;

    // The publisher's account values, from the game's services configuration ("" without one).
    static std::string SdkKey();
    static std::string InterstitialAdUnitId();
    static std::string InterstitialAdUnitId_StartAds();
    static std::string RewardedAdUnitId();
    static std::string BannerAdUnitId();
    static std::string AttributionToken();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Forced ads. `actionDone` runs exactly once: at once when no ad is shown, else when the
    // shown ad is closed or fails to display.
    void ShowAdUnit(std::function<void()> actionDone, std::string position,
                    bool ignore_ads_interval);
    void ShowAdUnit_StartAds(std::function<void()> actionDone, std::string position);
    void SetAdsInterval();
    void CheckResetAdsInterval();
    bool CheckInternet() const;
    void LoadFullAds();
    void LoadInterstitial();
    void LoadInterstitial_StartAds();

    // Rewarded ads: `actionDone` runs 0.3 s of real time after the reward is earned, never
    // otherwise.
    void ShowRewardVideo(std::function<void()> actionDone, std::string position);
    void LoadRewardedAd();

    // The banner; shown whatever the remote banner switch says.
    void DelayInitBanner();
    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();

    // A short toast on the device.
    void ShowMessage(std::string msg);

    // Interstitial callbacks (both interstitial units).
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                              const AdErrorInfo& errorInfo, const AdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);

    // Rewarded callbacks.
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward,
                                         const AdInfo& adInfo);

    // Banner callbacks.
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);

    // The revenue callback of every ad kind: the "ad_impression" event.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    template <class B>
    static void Reflect(B& t) {
        t.Field("doneAdsInterval", &AdsManager::doneAdsInterval)
            .Field("isBannerShowing", &AdsManager::isBannerShowing)
            .Field("isAdsShowing", &AdsManager::isAdsShowing)
            .Field("interstitialRetryAttempt", &AdsManager::interstitialRetryAttempt)
            .Field("bannerRetryAttempt", &AdsManager::bannerRetryAttempt)
            .Field("rewardedRetryAttempt", &AdsManager::rewardedRetryAttempt)
            .Field("loadRemoveConfigSuccess", &AdsManager::loadRemoveConfigSuccess)
            .Operation("SetAdsInterval", &AdsManager::SetAdsInterval)
            .Operation("CheckResetAdsInterval", &AdsManager::CheckResetAdsInterval)
            .Operation("LoadFullAds", &AdsManager::LoadFullAds)
            .Operation("LoadInterstitial", &AdsManager::LoadInterstitial)
            .Operation("LoadInterstitial_StartAds", &AdsManager::LoadInterstitial_StartAds)
            .Operation("LoadRewardedAd", &AdsManager::LoadRewardedAd)
            .Operation("DelayInitBanner", &AdsManager::DelayInitBanner)
            .Operation("ShowBanner", &AdsManager::ShowBanner)
            .Operation("HideBanner", &AdsManager::HideBanner)
            .Operation("ToggleBannerVisibility", &AdsManager::ToggleBannerVisibility)
            .Operation("ShowMessage", &AdsManager::ShowMessage);
    }

  private:
    // A callback for the SDK that runs `handler` on this manager while it lives and does
    // nothing once it is gone (the SDK may report after the manager's scene is unloaded).
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (AdsManager::*handler)(Args...)) {
        return [self = Ref<AdsManager>(this), handler](Args... args) {
            if (self) (self.get()->*handler)(args...);
        };
    }
    static IAdMediation* Sdk();
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void RunFullAdsAction();
    void ReportInterstitialNotReady();
    void CountClosedAd();
    static void SendAdStatus(Analytics::Feature_AD_STATUS::ACTION_NAME action,
                             const std::optional<std::string>& position,
                             Analytics::Feature_AD_STATUS::STATUS_RESULT result,
                             Analytics::Feature_AD_STATUS::STATUS_INTERNET internet);
    static void LogEventBeacon(const std::string& name);
    static void PauseGameShowAds(bool pause);
    Routine WaitEndAdsInterval();
    Routine WaitRewarded();

    std::vector<IAdMediation::SubscriptionId> subscriptions_;
};

}  // namespace pr
