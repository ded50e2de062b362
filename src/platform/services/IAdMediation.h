#pragma once

#include <functional>
#include <string>

#include "platform/services/AdColor.h"
#include "platform/services/BannerCallbacks.h"
#include "platform/services/BannerPosition.h"
#include "platform/services/FullscreenAdCallbacks.h"

namespace pr {

// The ad mediation SDK: interstitial, rewarded and banner ads of configured ad units. Calls
// return at once; every callback runs on the main thread in a later frame, never inside the
// call that caused it.
class IAdMediation {
  public:
    using SubscriptionId = int;

    virtual ~IAdMediation() = default;

    virtual SubscriptionId SubscribeSdkInitialized(std::function<void()> handler) = 0;
    virtual SubscriptionId SubscribeInterstitialCallbacks(FullscreenAdCallbacks callbacks) = 0;
    virtual SubscriptionId SubscribeRewardedCallbacks(FullscreenAdCallbacks callbacks) = 0;
    virtual SubscriptionId SubscribeBannerCallbacks(BannerCallbacks callbacks) = 0;
    virtual void Unsubscribe(SubscriptionId id) = 0;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    // Loading answers onLoaded or onLoadFailed. A shown ad is used up; load the unit again.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    // Creating a banner starts loading it; it appears once shown and loaded.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& name,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float widthPixels) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

}  // namespace pr
