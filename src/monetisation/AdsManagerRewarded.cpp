// Rewarded ads: the reward action runs 0.3 s of real time after the SDK reports the reward,
// and an earned reward restarts the forced-ad interval.
#include <utility>

#include "monetisation/AdRetryDelay.h"
#include "monetisation/AdRevenueText.h"
#include "monetisation/AdsManager.h"
#include "platform/base/Debug.h"
#include "platform/services/ServicesModule.h"

namespace pr {

namespace {
using AdStatus = Analytics::Feature_AD_STATUS;
}  // namespace

// Unlike the interstitial set, this one also listens for the reward, which is reported separately
// from the ad closing.
void AdsManager::InitializeRewardedAds() {
    IAdMediation* sdk = Sdk();
    if (!sdk) return;
    FullscreenAdCallbacks c;
    c.onLoaded = WhileAlive(&AdsManager::OnRewardedAdLoadedEvent);
    c.onLoadFailed = WhileAlive(&AdsManager::OnRewardedAdLoadFailedEvent);
    c.onDisplayed = WhileAlive(&AdsManager::OnRewardedAdDisplayedEvent);
    c.onDisplayFailed = WhileAlive(&AdsManager::OnRewardedAdFailedToDisplayEvent);
    c.onClicked = WhileAlive(&AdsManager::OnRewardedAdClickedEvent);
    c.onHidden = WhileAlive(&AdsManager::OnRewardedAdHiddenEvent);
    c.onRevenuePaid = WhileAlive(&AdsManager::OnAdRevenuePaidEvent);
    c.onRewardReceived = WhileAlive(&AdsManager::OnRewardedAdReceivedRewardEvent);
    subscriptions_.push_back(sdk->SubscribeRewardedCallbacks(std::move(c)));
    Invoke("LoadRewardedAd", 1.0f);
}

// Schedules no retry when the SDK is not initialised, and doesn't check for an ad already held.
// Back-off comes only from the load-failed handler.
void AdsManager::LoadRewardedAd() {
    IAdMediation* sdk = Sdk();
    if (sdk && sdk->IsInitialized()) sdk->LoadRewardedAd(RewardedAdUnitId());
}

// Neither the forced-ad switch nor the interval applies here. If no ad is ready, actionDone is
// dropped without running, so a caller must not rely on it to continue.
void AdsManager::ShowRewardVideo(std::function<void()> actionDone, std::string position) {
    rewardAdsPosition = std::move(position);
    IAdMediation* sdk = Sdk();
    if (sdk && sdk->IsRewardedAdReady(RewardedAdUnitId())) {
        // Stored only when an ad is really shown, so a refused request leaves the earlier action
        // in the slot.
        actionRewarded = std::move(actionDone);
        isAdsShowing = true;
        sdk->ShowRewardedAd(RewardedAdUnitId(), rewardAdsPosition.value_or(""));
        return;
    }
    ShowMessage("No internet connection!");
    // Connectivity only selects the event name and the status field; the request has already been
    // refused.
    const bool online = CheckInternet();
    LogEventBeacon(online ? "RewardedVideoAdNotReady_InternetReady"
                          : "RewardedVideoAdNotReady_InternetNotReady");
    SendAdStatus(AdStatus::ACTION_NAME::_ads_reward, rewardAdsPosition,
                 AdStatus::STATUS_RESULT::_fail,
                 online ? AdStatus::STATUS_INTERNET::_yes : AdStatus::STATUS_INTERNET::_no);
    LogEventBeacon("RewardedVideoAdNotReady");
}

Routine AdsManager::WaitRewarded() {
    // Start fills waitRewarded; if it is unset, a fresh wait of the same length is used. Real-time
    // waiting keeps the delay independent of the game's time scale.
    co_await (waitRewarded ? *waitRewarded : WaitForSecondsRealtime(0.3f));
    // The action held now, not the one held when the reward arrived.
    if (actionRewarded) actionRewarded();
}

void AdsManager::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
    Debug::Log("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
    LogEventBeacon("RewardedVideoAdLoadSuccessEvent");
}

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    // Five failures in a row wait 32 s, and six or more wait 64 s. A successful load resets the
    // count, so the next failure waits 2 s again.
    ++rewardedRetryAttempt;
    Debug::Log("Rewarded ad failed to load with error code: " + errorInfo.ToString());
    Invoke("LoadRewardedAd", AdRetryDelay(rewardedRetryAttempt));
    LogEventBeacon("RewardedVideoAdLoadFailedEvent");
    // Loads are not tied to a request, so the placement is that of the last request, or unset if
    // there was none.
    SendAdStatus(AdStatus::ACTION_NAME::_ads_reward, rewardAdsPosition,
                 AdStatus::STATUS_RESULT::_fail, AdStatus::STATUS_INTERNET::_yes);
}

void AdsManager::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo& adInfo) {
    Debug::Log("Rewarded ad displayed - pause game show ads reward");
    Debug::Log("RewardedOnAdDisplayedEvent AdInfo :" + adInfo.ToString());
    Debug::Log("RewardedOnAdDisplayedEvent AdInfo revenue :" + RevenueText(adInfo.revenue));
    PauseGameShowAds(true);
    // The next ad is requested while this one may still be on screen, and again after it closes.
    Invoke("LoadRewardedAd", 1.0f);
    LogEventBeacon("RewardedVideoAdDisplayedEvent");
}

// The reward action is not run, since nothing was earned. It stays in the slot until the next
// rewarded ad shown replaces it.
void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo,
                                                  const AdInfo& adInfo) {
    Debug::Log("Rewarded ad failed to display with error code: " + errorInfo.ToString());
    Debug::Log("Rewarded ad failed to display with adinfo : " + adInfo.ToString());
    Invoke("LoadRewardedAd", 1.0f);
    LogEventBeacon("RewardedVideoAdShowFailedEvent");
}

void AdsManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    Debug::Log("Rewarded ad clicked");
}

// Closing grants nothing by itself: an ad left early ends here with no reward. The pause is lifted
// both here and in the reward handler, so the order of the two callbacks doesn't matter for it.
void AdsManager::OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) {
    Debug::Log("Rewarded ad dismissed - end pause game");
    PauseGameShowAds(false);
    Invoke("LoadRewardedAd", 1.0f);
    LogEventBeacon("RewardedVideoAdDismissedEvent");
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&,
                                                 const AdInfo&) {
    Debug::Log("Rewarded ad received reward - end pause game");
    PauseGameShowAds(false);
    // The action is started as a coroutine, so it runs after this handler has finished, and an
    // empty slot starts none.
    if (actionRewarded) StartCoroutine(WaitRewarded());
    // The gate closes at once, before the reward action runs, so a forced ad requested right after
    // the reward is skipped unless its caller ignores the interval. Without remote configuration
    // the new timer lasts 20 s.
    doneAdsInterval = false;
    StartCoroutine(WaitEndAdsInterval());
    LogEventBeacon("RewardedVideoAdRewardedEvent");
    LogEventBeacon("RewardedVideoAdRewardedEvent_" + rewardAdsPosition.value_or(""));
    SendAdStatus(AdStatus::ACTION_NAME::_ads_reward, rewardAdsPosition,
                 AdStatus::STATUS_RESULT::_succeed, AdStatus::STATUS_INTERNET::NONE);
}

}  // namespace pr
