/*
 * Declares an ad service that keeps its whole state in one object and answers through a service
 * loop. Load and show calls lead to callbacks for the subscribers, while the host polls
 * CurrentShownAd and IsBannerVisible to know what to draw. The ready flags, the ad on screen and
 * the current banner are separate pieces of state, so a banner can be visible under a full-screen
 * ad.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/services/BannerState.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/ShownAd.h"
#include "platform/services/SimConfig.h"

namespace pr {

// Ads of the four configured units, behaving as the `ads` knobs say (read when an answer is
// delivered). A shown full-screen ad stays on screen for its `duration`; then a rewarded ad
// with outcome "reward" grants its reward, and with auto-close (headless) the ad hides itself.
// Without auto-close the host's close button calls CloseShownAd.
class SimAdMediation : public IAdMediation {
  public:
    // The loop and both configurations are kept by reference and must outlive this object. That
    // also lets a later change to `sim` affect ads without building the service again.
    SimAdMediation(ServiceLoop& loop, const SimConfig& sim, const ServicesConfig& config,
                   ServiceLog log, bool autoClose);

    // The ids come from one counter, so Unsubscribe takes an id from any of these four.
    SubscriptionId SubscribeSdkInitialized(std::function<void()> handler) override;
    SubscriptionId SubscribeInterstitialCallbacks(FullscreenAdCallbacks callbacks) override;
    SubscriptionId SubscribeRewardedCallbacks(FullscreenAdCallbacks callbacks) override;
    SubscriptionId SubscribeBannerCallbacks(BannerCallbacks callbacks) override;
    void Unsubscribe(SubscriptionId id) override;

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& name,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) override;
    void SetBannerWidth(const std::string& adUnitId, float widthPixels) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // For the host and tests.
    std::optional<ShownAd> CurrentShownAd() const;
    // The player closes the shown ad: a rewarded ad closed before its time grants nothing.
    void CloseShownAd();
    // Needs both flags, so a banner shown before its load is done becomes visible once the load
    // succeeds.
    bool IsBannerVisible() const { return banner_ && banner_->shown && banner_->loaded; }
    // Empty until the first successful CreateBanner call; the settings can be read here even while
    // the banner is hidden or still loading.
    const std::optional<BannerState>& Banner() const { return banner_; }
    // Read when the countdown ends, so turning it on after that moment does not close an ad that
    // is already waiting.
    void SetAutoClose(bool autoClose) { autoClose_ = autoClose; }

  private:
    // The values are used as indexes into `units_`, so a new slot needs a larger array there and a
    // case in UnitConfig.
    enum class Slot { Interstitial, InterstitialStart, Rewarded, Banner };
    // Progress of one unit's ad: neither flag before a load, `loading` during it, `ready` until
    // the ad is shown. The two are not true together.
    struct UnitState {
        bool loading = false;
        bool ready = false;
    };
    struct Showing {
        Slot slot;
        ShownAd ad;
        AdInfo info;
        // Loop time, on the clock of ServiceLoop::Now, at which the countdown ends.
        double endReal = 0.0;
        // Tells this showing from later ones, even of the same unit, for tasks posted earlier.
        std::uint64_t id = 0;
    };

    std::optional<Slot> SlotOf(const std::string& adUnitId) const;
    const SimConfig::AdUnit& UnitConfig(Slot slot) const;
    AdInfo MakeInfo(Slot slot, const std::string& adUnitId, const std::string& placement) const;
    std::vector<FullscreenAdCallbacks> Subscribers(AdKind kind) const;

    void LoadFullscreen(AdKind kind, const std::string& adUnitId);
    void FinishLoad(AdKind kind, Slot slot, const std::string& adUnitId);
    bool IsFullscreenReady(AdKind kind, const std::string& adUnitId) const;
    void ShowFullscreen(AdKind kind, const std::string& adUnitId, const std::string& placement);
    void PostLoadFailed(AdKind kind, const std::string& adUnitId, AdErrorInfo error);
    void PostDisplayFailed(AdKind kind, const std::string& adUnitId, AdErrorInfo error,
                           AdInfo info);
    void Displayed(AdKind kind, Slot slot, const std::string& adUnitId, const AdInfo& info,
                   std::uint64_t id);
    void CountdownOver(std::uint64_t id);
    // Call only while an ad is showing.
    void CloseNow();

    // Null, with a log line naming the operation, if the current banner has another unit or none
    // exists.
    BannerState* BannerOf(const std::string& adUnitId, const char* operation);
    void FinishBannerLoad(std::uint64_t generation);
    void PayBannerImpression();
    // Shared by full-screen and banner loads, so they fail for the same reasons in the same order.
    std::optional<AdErrorInfo> LoadError(const SimConfig::AdUnit& unit) const;
    void Log(const std::string& line) const;

    ServiceLoop& loop_;
    const SimConfig& sim_;
    const ServicesConfig& config_;
    ServiceLog log_;
    bool autoClose_;

    SubscriptionId nextSubscription_ = 1;
    std::vector<std::pair<SubscriptionId, std::function<void()>>> initSubscribers_;
    std::vector<std::pair<SubscriptionId, FullscreenAdCallbacks>> interstitialSubscribers_;
    std::vector<std::pair<SubscriptionId, FullscreenAdCallbacks>> rewardedSubscribers_;
    std::vector<std::pair<SubscriptionId, BannerCallbacks>> bannerSubscribers_;

    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    // One state per Slot value, indexed by it; the banner's entry stays unused because `banner_`
    // holds its state.
    std::array<UnitState, 4> units_{};
    std::optional<Showing> showing_;
    // Grows with each ad put on screen and is not reused after a close.
    std::uint64_t nextShowId_ = 1;
    std::optional<BannerState> banner_;
    // Raised by each accepted CreateBanner; a pending banner task with a lower number is stale.
    std::uint64_t bannerGeneration_ = 0;
    // Belongs to the current banner and is cleared when a new one is created.
    bool bannerImpressionPaid_ = false;
};

}  // namespace pr
