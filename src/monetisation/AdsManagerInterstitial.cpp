// Forced full-screen ads: the in-game and the opening interstitial units, their loading with
// back-off, the interval gate, and the closed-ad counters.
#include <utility>

#include "core/Constant.h"
#include "core/UILogin7Day.h"
#include "monetisation/AdRetryDelay.h"
#include "monetisation/AdRevenueText.h"
#include "monetisation/AdsManager.h"
#include "monetisation/ClosedAdCounting.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/base/Debug.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

namespace {
using AdStatus = Analytics::Feature_AD_STATUS;

// The forced-ad switch; without a holder the initial value (on) applies.
int FulladsEnable() {
    RemoteConfigControl* config = RemoteConfigControl::instance.get();
    return config ? config->fullads_enable : 1;
}
}  // namespace

// One subscription serves both interstitial units, so the handlers tell them apart only by
// adUnitId. It is made before the first load is scheduled, so that load's result finds its
// handlers in place.
void AdsManager::InitializeInterstitialAds() {
    IAdMediation* sdk = Sdk();
    if (!sdk) return;
    FullscreenAdCallbacks c;
    c.onLoaded = WhileAlive(&AdsManager::OnInterstitialLoadedEvent);
    c.onLoadFailed = WhileAlive(&AdsManager::OnInterstitialLoadFailedEvent);
    c.onDisplayed = WhileAlive(&AdsManager::OnInterstitialDisplayedEvent);
    c.onDisplayFailed = WhileAlive(&AdsManager::OnInterstitialAdFailedToDisplayEvent);
    c.onClicked = WhileAlive(&AdsManager::OnInterstitialClickedEvent);
    c.onHidden = WhileAlive(&AdsManager::OnInterstitialHiddenEvent);
    c.onRevenuePaid = WhileAlive(&AdsManager::OnAdRevenuePaidEvent);
    subscriptions_.push_back(sdk->SubscribeInterstitialCallbacks(std::move(c)));
    // The name matches an Operation entry in Reflect; a rename has to change both.
    Invoke("LoadFullAds", 1.0f);
}

void AdsManager::LoadFullAds() {
    LoadInterstitial();
    LoadInterstitial_StartAds();
}

// Ends in one of three ways: a retry of itself while the SDK is not ready, nothing when an ad is
// already held, or a load request whose result arrives in the loaded or load-failed handler.
void AdsManager::LoadInterstitial() {
    Debug::Log("Load Full Ads");
    IAdMediation* sdk = Sdk();
    if (!sdk || !sdk->IsInitialized()) {
        // The count is shared with real load failures. One early call (2 s wait) followed by one
        // failed load therefore makes the next wait 4 s.
        ++interstitialRetryAttempt;
        Debug::Log("Ads SDK is not ready");
        Invoke("LoadInterstitial", AdRetryDelay(interstitialRetryAttempt));
        return;
    }
    // Several paths lead here, including a failure of the opening unit, so an in-game ad that is
    // already loaded must not be requested again.
    if (sdk->IsInterstitialReady(InterstitialAdUnitId())) {
        Debug::Log("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    sdk->LoadInterstitial(InterstitialAdUnitId());
}

// A single attempt: when offline or before initialisation it returns without scheduling a retry,
// unlike LoadInterstitial.
void AdsManager::LoadInterstitial_StartAds() {
    IAdMediation* sdk = Sdk();
    if (sdk && CheckInternet() && sdk->IsInitialized())
        sdk->LoadInterstitial(InterstitialAdUnitId_StartAds());
}

// Checks run in the order switch, interval, readiness. ignore_ads_interval skips only the
// interval, so a switched-off ad stays off even for callers that pass true. The placement is
// stored first and changes even when no ad is shown.
void AdsManager::ShowAdUnit(std::function<void()> actionDone, std::string position,
                            bool ignore_ads_interval) {
    forceAdsPosition = std::move(position);
    if (FulladsEnable() == 0) {
        Debug::Log("fullads_enable_" + std::to_string(FulladsEnable()));
        if (actionDone) actionDone();
        return;
    }
    if (!doneAdsInterval && !ignore_ads_interval) {
        Debug::Log("miss time");
        if (actionDone) actionDone();
        return;
    }
    IAdMediation* sdk = Sdk();
    if (sdk && sdk->IsInterstitialReady(InterstitialAdUnitId())) {
        Debug::Log("ad ready, show ad");
        // All state is set before the SDK is asked to show, because the display and close
        // callbacks read it. The gate closes now, but the countdown waits until the ad is over and
        // its action has run.
        doneAdsInterval = false;
        actionFullAds = std::move(actionDone);
        isAdsShowing = true;
        sdk->ShowInterstitial(InterstitialAdUnitId(), forceAdsPosition.value_or(""));
        return;
    }
    Debug::Log("ad not ready");
    if (actionDone) actionDone();
    ReportInterstitialNotReady();
}

// The interval is not consulted here, yet showing the ad closes the gate for later ShowAdUnit
// calls. With the switch off, the previous placement is kept.
void AdsManager::ShowAdUnit_StartAds(std::function<void()> actionDone, std::string position) {
    if (FulladsEnable() == 0) {
        Debug::Log("fullads_enable_" + std::to_string(FulladsEnable()));
        if (actionDone) actionDone();
        return;
    }
    forceAdsPosition = std::move(position);
    IAdMediation* sdk = Sdk();
    if (sdk && sdk->IsInterstitialReady(InterstitialAdUnitId_StartAds())) {
        Debug::Log("ad ready");
        doneAdsInterval = false;
        actionFullAds = std::move(actionDone);
        isAdsShowing = true;
        sdk->ShowInterstitial(InterstitialAdUnitId_StartAds(), forceAdsPosition.value_or(""));
        return;
    }
    Debug::Log("ad not ready");
    if (actionDone) actionDone();
    ReportInterstitialNotReady();
}

// Reached only when an ad was wanted but not loaded; refusals by the switch or the interval return
// earlier and are not reported. Connectivity picks the first event's name and the status field,
// while the last event is sent in both cases.
void AdsManager::ReportInterstitialNotReady() {
    const bool online = CheckInternet();
    LogEventBeacon(online ? "InterstitialNotReady_InternetReady"
                          : "InterstitialNotReady_InternetNotReady");
    SendAdStatus(AdStatus::ACTION_NAME::_force_ads, forceAdsPosition,
                 AdStatus::STATUS_RESULT::_fail,
                 online ? AdStatus::STATUS_INTERNET::_yes : AdStatus::STATUS_INTERNET::_no);
    LogEventBeacon("InterstitialNotReady");
}

// Shared by the closed and the failed-to-display handlers. Emptying the slot is what keeps the
// action to a single run: a second callback for the same ad finds nothing and returns.
void AdsManager::RunFullAdsAction() {
    if (!actionFullAds) return;
    // Taken out before it runs, so an action that asks for another ad keeps that ad's action.
    std::function<void()> action = std::move(actionFullAds);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test above to work.
    actionFullAds = nullptr;
    action();
    // An older timer may have opened the gate while the ad was up, so it is closed again. The new
    // countdown starts after the action, not when the ad appeared.
    doneAdsInterval = false;
    StartCoroutine(WaitEndAdsInterval());
}

// The unit is ignored: a load of either one resets the shared back-off count.
void AdsManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    interstitialRetryAttempt = 0;
    LogEventBeacon("InterstitialAdLoadedEvent");
}

void AdsManager::OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                               const AdErrorInfo& errorInfo) {
    // Raised before the delay is computed, so the first failure in a row waits 2 s and the third 8
    // s.
    ++interstitialRetryAttempt;
    Debug::Log("Interstitial failed to load with error code: " + errorInfo.ToString());
    Debug::Log("Load AdInter Fail:" + adUnitId);
    // Either unit's failure reloads the in-game unit; the opening unit is loaded only once.
    Invoke("LoadInterstitial", AdRetryDelay(interstitialRetryAttempt));
    LogEventBeacon("InterstitialAdLoadFailedEvent");
}

void AdsManager::OnInterstitialDisplayedEvent(const std::string&, const AdInfo& adInfo) {
    Debug::Log("Interstitial OnIterstitailDisplayEvent - pause game show ads");
    Debug::Log("InterstitialOnAdDisplayedEvent AdInfo :" + adInfo.ToString());
    Debug::Log("InterstitialOnAdDisplayedEvent AdInfo revenue :" + RevenueText(adInfo.revenue));
    PauseGameShowAds(true);
}

void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                                      const AdErrorInfo& errorInfo, const AdInfo&) {
    Debug::Log("Interstitial failed to display with error code: " + errorInfo.ToString());
    RunFullAdsAction();
    Debug::Log("Show AdInter Fail:" + adUnitId);
    // Schedules the in-game unit whichever unit failed; LoadInterstitial makes no request if that
    // unit still holds an ad.
    Invoke("LoadInterstitial", 1.0f);
    PauseGameShowAds(false);
    LogEventBeacon("InterstitialAdShowFailedEvent");
    SendAdStatus(AdStatus::ACTION_NAME::_force_ads, forceAdsPosition,
                 AdStatus::STATUS_RESULT::_fail, AdStatus::STATUS_INTERNET::_yes);
}

void AdsManager::OnInterstitialClickedEvent(const std::string&, const AdInfo&) {
    LogEventBeacon("InterstitialAdClickEvent");
    LogEventBeacon("InterstitialAdClickEvent_" + forceAdsPosition.value_or(""));
}

void AdsManager::OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    Debug::Log("Interstitial dismissed - end pause game");
    // The pause is lifted before the completion action runs, so the action doesn't start under the
    // ad's pause.
    PauseGameShowAds(false);
    RunFullAdsAction();
    Debug::Log("Show AdInter Success:" + adUnitId);
    Debug::Log("Show AdInter Success AdInfo :" + adInfo.ToString());
    Invoke("LoadInterstitial", 1.0f);
    LogEventBeacon("InterstitialAdClosedEvent");
    LogEventBeacon("InterstitialAdClosedEvent_" + forceAdsPosition.value_or(""));
    CountClosedAd();
    SendAdStatus(AdStatus::ACTION_NAME::_force_ads, forceAdsPosition,
                 AdStatus::STATUS_RESULT::_succeed, AdStatus::STATUS_INTERNET::NONE);
}

// Counts closed ads of both units, but not ads that failed to display. A first run starts from 0
// closed ads and session 1; without a login screen the login day is 0.
void AdsManager::CountClosedAd() {
    const int closedBefore = PlayerPrefs::GetInt(Constant::CPA_COUNT_FULLADS, 0);
    const int session = PlayerPrefs::GetInt(Constant::CPA_COUNT_SESION, 1);
    UILogin7Day* login = UILogin7Day::instance.get();
    const int loginDay = login ? login->countLogin : 0;
    // The event and attribution checks below take the count from before this ad, so closedBefore
    // must stay the value read above and not be read again after this store.
    PlayerPrefs::SetInt(Constant::CPA_COUNT_FULLADS, ClosedAdCountAfter(closedBefore));
    for (const std::string& event : ClosedAdEvents(closedBefore, session, loginDay))
        LogEventBeacon(event);
    if (ClosedAdReachesAttribution(closedBefore, session))
        if (Services* services = GameServices())
            services->Attribution().TrackEvent(AttributionToken());
}

}  // namespace pr
