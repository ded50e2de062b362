// The bottom banner: created 2 s after the SDK starts, re-created with back-off after each load
// failure, and shown whatever the remote banner switch says.
#include <utility>

#include "monetisation/AdRetryDelay.h"
#include "monetisation/AdsManager.h"
#include "platform/base/Debug.h"
#include "platform/render/Camera.h"

namespace pr {

void AdsManager::InitializeBannerAds() {
    IAdMediation* sdk = Sdk();
    if (!sdk) return;
    BannerCallbacks c;
    c.onLoaded = WhileAlive(&AdsManager::OnBannerAdLoadedEvent);
    c.onLoadFailed = WhileAlive(&AdsManager::OnBannerAdLoadFailedEvent);
    c.onRevenuePaid = WhileAlive(&AdsManager::OnAdRevenuePaidEvent);
    subscriptions_.push_back(sdk->SubscribeBannerCallbacks(std::move(c)));
    Invoke("DelayInitBanner", 2.0f);
}

void AdsManager::DelayInitBanner() {
    IAdMediation* sdk = Sdk();
    if (!sdk) return;
    const std::string unit = BannerAdUnitId();
    sdk->CreateBanner(unit, BannerPosition::BottomCenter);
    sdk->SetBannerExtraParameter(unit, "adaptive_banner", "false");
    sdk->SetBannerBackgroundColor(unit, AdColor{0.0f, 0.0f, 0.0f, 1.0f});
    // The game lays itself out on the reference screen, so that is the screen's width.
    sdk->SetBannerWidth(unit, Camera::kReferenceWidth);
    ShowBanner();
}

void AdsManager::ShowBanner() {
    if (IAdMediation* sdk = Sdk()) sdk->ShowBanner(BannerAdUnitId());
}

void AdsManager::HideBanner() {
    if (IAdMediation* sdk = Sdk()) sdk->HideBanner(BannerAdUnitId());
}

void AdsManager::ToggleBannerVisibility() {
    if (isBannerShowing)
        HideBanner();
    else
        ShowBanner();
    isBannerShowing = !isBannerShowing;
}

void AdsManager::OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo&) {
    bannerRetryAttempt = 0;
    Debug::Log("Banner Loaded:" + adUnitId);
    LogEventBeacon("BannerAdLoadedEvent");
}

void AdsManager::OnBannerAdLoadFailedEvent(const std::string& adUnitId,
                                           const AdErrorInfo& errorInfo) {
    ++bannerRetryAttempt;
    Debug::Log("Banner failed to load with error code: " + errorInfo.ToString());
    Debug::Log("Load Banner Fail:" + adUnitId);
    Invoke("DelayInitBanner", AdRetryDelay(bannerRetryAttempt));
    LogEventBeacon("BannerAdLoadFailedEvent");
}

}  // namespace pr
