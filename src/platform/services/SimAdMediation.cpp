/*
 * Simulates an ad SDK in memory: calls change the state at once, while most answers are posted on
 * the service loop and reach the subscribers later. A full-screen ad is loaded, becomes ready, is
 * shown, counts down and is hidden; interstitial and rewarded ads share one `showing_` record, so
 * a single ad is on screen at a time. A banner may be loaded and shown in either order, and its
 * impression waits for both. Countdown and banner tasks carry a number that must still match the
 * current ad, so a late task leaves a newer ad alone. Loads succeed only after SetSdkKey and
 * InitializeSdk.
 */
#include "platform/services/SimAdMediation.h"

#include <algorithm>

#include "platform/services/MaskSecret.h"

namespace pr {

namespace {

const char* KindWord(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value outside the three enumerators, so the log line still has a word.
    return "ad";
}

// Drops the entry with this id and keeps the order of the others. A list without the id stays as
// it was, which lets Unsubscribe try every list.
template <class List>
void EraseId(List& list, int id) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [id](const auto& entry) { return entry.first == id; }),
               list.end());
}

// Subscribers are copied before calling, so a callback may subscribe or unsubscribe.
template <class Callbacks>
std::vector<Callbacks> Copy(const std::vector<std::pair<int, Callbacks>>& list) {
    std::vector<Callbacks> out;
    for (const auto& entry : list) out.push_back(entry.second);
    return out;
}

// Calls one callback, chosen by member pointer, on each subscriber in subscription order. It
// should be given a copied list, since a callback may change the member list while the loop runs.
template <class Callbacks, class Member, class... Args>
void Emit(const std::vector<Callbacks>& subscribers, Member member, const Args&... args) {
    for (const Callbacks& callbacks : subscribers) {
        // A subscriber may fill in just the callbacks it wants; calling an empty std::function
        // would throw.
        if (callbacks.*member) (callbacks.*member)(args...);
    }
}

}  // namespace

SimAdMediation::SimAdMediation(ServiceLoop& loop, const SimConfig& sim,
                               const ServicesConfig& config, ServiceLog log, bool autoClose)
    : loop_(loop), sim_(sim), config_(config), log_(std::move(log)), autoClose_(autoClose) {}

// --- subscriptions and start ---

IAdMediation::SubscriptionId SimAdMediation::SubscribeSdkInitialized(
    std::function<void()> handler) {
    // The entry takes the current number and the return statement then advances it, so the stored
    // and returned ids agree: the first subscriber gets 1, the next 2. The four lists share the
    // counter, so an id names one entry across all of them.
    initSubscribers_.emplace_back(nextSubscription_, std::move(handler));
    return nextSubscription_++;
}

IAdMediation::SubscriptionId SimAdMediation::SubscribeInterstitialCallbacks(
    FullscreenAdCallbacks callbacks) {
    interstitialSubscribers_.emplace_back(nextSubscription_, std::move(callbacks));
    return nextSubscription_++;
}

IAdMediation::SubscriptionId SimAdMediation::SubscribeRewardedCallbacks(
    FullscreenAdCallbacks callbacks) {
    rewardedSubscribers_.emplace_back(nextSubscription_, std::move(callbacks));
    return nextSubscription_++;
}

IAdMediation::SubscriptionId SimAdMediation::SubscribeBannerCallbacks(BannerCallbacks callbacks) {
    bannerSubscribers_.emplace_back(nextSubscription_, std::move(callbacks));
    return nextSubscription_++;
}

// The id does not tell which list it came from, so all four are searched. A round of callbacks
// already in progress works on its own copy and can still call the removed subscriber.
void SimAdMediation::Unsubscribe(SubscriptionId id) {
    EraseId(initSubscribers_, id);
    EraseId(interstitialSubscribers_, id);
    EraseId(rewardedSubscribers_, id);
    EraseId(bannerSubscribers_, id);
}

void SimAdMediation::SetSdkKey(const std::string& sdkKey) {
    sdkKey_ = sdkKey;
    Log("SDK key set to " + MaskSecret(sdkKey));
    // A differing key is only reported. It stays stored, and InitializeSdk accepts it as long as
    // it is not empty.
    if (sdkKey != config_.sdkKey) Log("warning: the SDK key is not the configured one");
}

// Starts the SDK once: a repeated call while the start is pending or after it is done does
// nothing. SetSdkKey has to come first, but a call without a key leaves both flags false, so it
// can be repeated after the key is set.
void SimAdMediation::InitializeSdk() {
    if (initialized_ || initializing_) return;
    if (sdkKey_.empty()) {
        Log("initialise asked without an SDK key; the SDK stays uninitialised");
        return;
    }
    initializing_ = true;
    loop_.Post(sim_.ads.initDelay, [this] {
        initializing_ = false;
        // Set before the handlers run, so a handler can request its first ad and pass the
        // initialised check.
        initialized_ = true;
        Log("SDK initialised");
        // The handlers are copied out first because one of them may subscribe or unsubscribe,
        // which would invalidate the iteration. A handler subscribed after this point is not
        // called, so late subscribers have to ask IsInitialized.
        std::vector<std::function<void()>> handlers;
        for (const auto& entry : initSubscribers_) handlers.push_back(entry.second);
        for (const auto& handler : handlers) {
            if (handler) handler();
        }
    });
}

// --- units ---

std::optional<SimAdMediation::Slot> SimAdMediation::SlotOf(const std::string& adUnitId) const {
    // The first match wins, so if two slots were configured with the same id, the earlier one here
    // would take all its requests.
    if (adUnitId == config_.interstitialAdUnitId) return Slot::Interstitial;
    if (adUnitId == config_.interstitialStartAdUnitId) return Slot::InterstitialStart;
    if (adUnitId == config_.rewardedAdUnitId) return Slot::Rewarded;
    if (adUnitId == config_.bannerAdUnitId) return Slot::Banner;
    return std::nullopt;
}

const SimConfig::AdUnit& SimAdMediation::UnitConfig(Slot slot) const {
    switch (slot) {
        case Slot::Interstitial:
            return sim_.ads.interstitial;
        case Slot::InterstitialStart:
            return sim_.ads.interstitialStart;
        case Slot::Rewarded:
            return sim_.ads.rewarded;
        case Slot::Banner:
            return sim_.ads.banner;
    }
    return sim_.ads.interstitial;
}

AdInfo SimAdMediation::MakeInfo(Slot slot, const std::string& adUnitId,
                                const std::string& placement) const {
    const SimConfig::AdUnit& unit = UnitConfig(slot);
    // Both interstitial slots report the same kind but keep their own network and revenue:
    // InterstitialStart gives AdKind::Interstitial with the values of `interstitialStart`.
    const AdKind kind = slot == Slot::Rewarded ? AdKind::Rewarded
                        : slot == Slot::Banner ? AdKind::Banner
                                               : AdKind::Interstitial;
    return AdInfo{adUnitId, kind, unit.network, placement, unit.revenue};
}

std::vector<FullscreenAdCallbacks> SimAdMediation::Subscribers(AdKind kind) const {
    // Every kind except Rewarded falls to the interstitial list, so banner events must not come
    // through here; they copy `bannerSubscribers_` themselves.
    return Copy(kind == AdKind::Rewarded ? rewardedSubscribers_ : interstitialSubscribers_);
}

// Gives the first reason a load fails, or nothing if it succeeds. The order decides which error is
// seen: with the network off and `fill` false, the answer is kNoNetwork. It is asked when the load
// delay is over, so a knob changed during the wait counts.
std::optional<AdErrorInfo> SimAdMediation::LoadError(const SimConfig::AdUnit& unit) const {
    if (!initialized_) return AdErrorInfo{AdErrorInfo::kNotInitialized, "SDK not initialised"};
    if (!sim_.network) return AdErrorInfo{AdErrorInfo::kNoNetwork, "No network connection"};
    if (!unit.fill) return AdErrorInfo{AdErrorInfo::kNoFill, "No fill"};
    return std::nullopt;
}

void SimAdMediation::Log(const std::string& line) const {
    if (log_) log_("[ads] " + line);
}

// --- interstitial and rewarded ---

void SimAdMediation::LoadInterstitial(const std::string& adUnitId) {
    LoadFullscreen(AdKind::Interstitial, adUnitId);
}

bool SimAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
    return IsFullscreenReady(AdKind::Interstitial, adUnitId);
}

void SimAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    ShowFullscreen(AdKind::Interstitial, adUnitId, placement);
}

void SimAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    LoadFullscreen(AdKind::Rewarded, adUnitId);
}

bool SimAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsFullscreenReady(AdKind::Rewarded, adUnitId);
}

void SimAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    ShowFullscreen(AdKind::Rewarded, adUnitId, placement);
}

bool SimAdMediation::IsFullscreenReady(AdKind kind, const std::string& adUnitId) const {
    const std::optional<Slot> slot = SlotOf(adUnitId);
    // The last test refuses a unit used through the wrong call. A rewarded unit asked for as an
    // interstitial gives true != false and is refused, while InterstitialStart gives false !=
    // false and passes.
    if (!slot || slot == Slot::Banner || (slot == Slot::Rewarded) != (kind == AdKind::Rewarded)) {
        return false;
    }
    return units_[static_cast<std::size_t>(*slot)].ready;
}

// Starts a load whose result arrives through the loop. Even errors known right away are posted, so
// a caller never gets its failure callback from inside its own load call.
void SimAdMediation::LoadFullscreen(AdKind kind, const std::string& adUnitId) {
    const std::optional<Slot> slot = SlotOf(adUnitId);
    if (!slot || slot == Slot::Banner || (slot == Slot::Rewarded) != (kind == AdKind::Rewarded)) {
        Log(std::string("load of an unknown ") + KindWord(kind) + " unit " + MaskSecret(adUnitId));
        PostLoadFailed(kind, adUnitId, {AdErrorInfo::kInvalidAdUnit, "Invalid ad unit"});
        return;
    }
    if (!initialized_) {
        PostLoadFailed(kind, adUnitId, {AdErrorInfo::kNotInitialized, "SDK not initialised"});
        return;
    }
    UnitState& state = units_[static_cast<std::size_t>(*slot)];
    // A repeated request gets no callback of its own; whoever waits for one hears the answer of
    // the load in progress, or can ask whether the ad is ready.
    if (state.loading || state.ready) return;  // one ad per unit at a time
    state.loading = true;
    // The id and slot are captured by value because the caller's string may be gone by then. The
    // task also holds `this`, so this object has to outlive the tasks it has posted.
    loop_.Post(UnitConfig(*slot).loadDelay,
               [this, kind, slot = *slot, adUnitId] { FinishLoad(kind, slot, adUnitId); });
}

void SimAdMediation::FinishLoad(AdKind kind, Slot slot, const std::string& adUnitId) {
    UnitState& state = units_[static_cast<std::size_t>(slot)];
    // Cleared before either outcome is reported, so an onLoadFailed handler can start the next
    // attempt directly instead of being ignored as a repeat.
    state.loading = false;
    if (const std::optional<AdErrorInfo> error = LoadError(UnitConfig(slot))) {
        Log(std::string(KindWord(kind)) + " " + MaskSecret(adUnitId) +
            " failed to load: " + error->ToString());
        Emit(Subscribers(kind), &FullscreenAdCallbacks::onLoadFailed, adUnitId, *error);
        return;
    }
    // Set before onLoaded is sent, so a handler may show the ad from inside the callback.
    state.ready = true;
    Log(std::string(KindWord(kind)) + " " + MaskSecret(adUnitId) + " loaded");
    Emit(Subscribers(kind), &FullscreenAdCallbacks::onLoaded, adUnitId,
         MakeInfo(slot, adUnitId, ""));
}

// The subscribers are looked up when the task runs, so one added between the request and the
// delivery hears the failure too.
void SimAdMediation::PostLoadFailed(AdKind kind, const std::string& adUnitId, AdErrorInfo error) {
    loop_.Post(0.0, [this, kind, adUnitId, error] {
        if (kind == AdKind::Banner) {
            Emit(Copy(bannerSubscribers_), &BannerCallbacks::onLoadFailed, adUnitId, error);
        } else {
            Emit(Subscribers(kind), &FullscreenAdCallbacks::onLoadFailed, adUnitId, error);
        }
    });
}

void SimAdMediation::PostDisplayFailed(AdKind kind, const std::string& adUnitId, AdErrorInfo error,
                                       AdInfo info) {
    Log(std::string(KindWord(kind)) + " " + MaskSecret(adUnitId) +
        " failed to display: " + error.ToString());
    loop_.Post(0.0, [this, kind, adUnitId, error, info] {
        Emit(Subscribers(kind), &FullscreenAdCallbacks::onDisplayFailed, adUnitId, error, info);
    });
}

// Checks readiness first, then whether the screen is free, then the `display` knob. Each refusal
// is posted as onDisplayFailed; otherwise the ad takes the screen immediately and Displayed
// follows through the loop.
void SimAdMediation::ShowFullscreen(AdKind kind, const std::string& adUnitId,
                                    const std::string& placement) {
    const std::optional<Slot> slot = SlotOf(adUnitId);
    // Used for the not-ready answer, where the unit may be unknown and so has no network or
    // revenue to report.
    AdInfo info{adUnitId, kind, "", placement, 0.0};
    if (!IsFullscreenReady(kind, adUnitId)) {
        PostDisplayFailed(kind, adUnitId, {AdErrorInfo::kFullscreenNotReady, "No ad ready"}, info);
        return;
    }
    // `slot` holds a value here, because IsFullscreenReady returns false for an unknown unit.
    info = MakeInfo(*slot, adUnitId, placement);
    // This comes before the ready flag is cleared, so an ad refused because another is on screen
    // stays loaded and can be shown later.
    if (showing_) {
        PostDisplayFailed(kind, adUnitId,
                          {AdErrorInfo::kFullscreenAlreadyShowing, "Another ad is showing"}, info);
        return;
    }
    // Showing uses up the ad, also when the display fails just below; the unit needs a new load
    // before it can be shown again.
    units_[static_cast<std::size_t>(*slot)].ready = false;
    const SimConfig::AdUnit& unit = UnitConfig(*slot);
    if (unit.display == SimConfig::AdUnit::Display::Fail) {
        PostDisplayFailed(kind, adUnitId, {AdErrorInfo::kDisplayFailed, "Ad failed to display"},
                          info);
        return;
    }
    const std::uint64_t id = nextShowId_++;
    // Occupies the screen before Displayed has run, so a second show in the same step is refused.
    // The end time is provisional: Displayed sets it again, so that the countdown starts when the
    // ad is reported as displayed.
    showing_ = Showing{*slot, ShownAd{adUnitId, kind, placement, 0.0, false}, info,
                       loop_.Now() + unit.duration, id};
    Log(std::string(KindWord(kind)) + " " + MaskSecret(adUnitId) + " shown at '" + placement + "'");
    loop_.Post(0.0, [this, kind, slot = *slot, adUnitId, info, id] {
        Displayed(kind, slot, adUnitId, info, id);
    });
}

void SimAdMediation::Displayed(AdKind kind, Slot slot, const std::string& adUnitId,
                               const AdInfo& info, std::uint64_t id) {
    // onDisplayed is called directly, while the revenue and click callbacks are posted afterwards,
    // so they come after every onDisplayed handler has returned.
    const std::vector<FullscreenAdCallbacks> subscribers = Subscribers(kind);
    Emit(subscribers, &FullscreenAdCallbacks::onDisplayed, adUnitId, info);
    loop_.Post(0.0, [this, kind, adUnitId, info] {
        Emit(Subscribers(kind), &FullscreenAdCallbacks::onRevenuePaid, adUnitId, info);
    });
    const SimConfig::AdUnit& unit = UnitConfig(slot);
    if (unit.clicked) {
        loop_.Post(0.0, [this, kind, adUnitId, info] {
            Emit(Subscribers(kind), &FullscreenAdCallbacks::onClicked, adUnitId, info);
        });
    }
    // A handler may have closed the ad by now, and another may already be on screen. If ad 1 was
    // closed and ad 2 shown, the ids 2 and 1 differ and no countdown is started for ad 1.
    if (showing_ && showing_->id == id) {
        showing_->endReal = loop_.Now() + unit.duration;
        loop_.Post(unit.duration, [this, id] { CountdownOver(id); });
    }
}

// Runs when the ad's time is over. An ad closed earlier no longer matches the id and returns here,
// which is why closing a rewarded ad too soon grants nothing.
void SimAdMediation::CountdownOver(std::uint64_t id) {
    if (!showing_ || showing_->id != id) return;
    // With the outcome Close, a rewarded ad runs its full time and still grants nothing.
    const bool rewards = showing_->slot == Slot::Rewarded &&
                         UnitConfig(Slot::Rewarded).outcome == SimConfig::AdUnit::Outcome::Reward;
    if (rewards && !showing_->ad.rewardGranted) {
        showing_->ad.rewardGranted = true;
        // Copied because a reward handler may call CloseShownAd, which resets `showing_` while the
        // remaining subscribers still need these values.
        const std::string adUnitId = showing_->ad.adUnitId;
        const AdInfo info = showing_->info;
        Log("rewarded " + MaskSecret(adUnitId) + " granted its reward");
        Emit(Subscribers(AdKind::Rewarded), &FullscreenAdCallbacks::onRewardReceived, adUnitId,
             AdReward{"reward", 1}, info);
    }
    // The ad is checked again because a reward handler may have closed it. Without auto-close it
    // stays on screen until CloseShownAd.
    if (autoClose_ && showing_ && showing_->id == id) CloseNow();
}

std::optional<ShownAd> SimAdMediation::CurrentShownAd() const {
    if (!showing_) return std::nullopt;
    ShownAd ad = showing_->ad;
    // Computed for the copy on each call, never below zero: an end at 12.0 gives 1.5 at time 10.5
    // and 0 at time 13.0.
    ad.secondsLeft = std::max(0.0, showing_->endReal - loop_.Now());
    return ad;
}

void SimAdMediation::CloseShownAd() {
    if (showing_) CloseNow();
}

// `showing_` must hold an ad. It is copied and then reset before onHidden is posted, so the screen
// is already free for another show when the handlers run.
void SimAdMediation::CloseNow() {
    const Showing closed = *showing_;
    showing_.reset();
    Log(std::string(KindWord(closed.ad.kind)) + " " + MaskSecret(closed.ad.adUnitId) + " closed" +
        (closed.ad.rewardGranted ? " after its reward" : ""));
    loop_.Post(0.0, [this, closed] {
        Emit(Subscribers(closed.ad.kind), &FullscreenAdCallbacks::onHidden, closed.ad.adUnitId,
             closed.info);
    });
}

// --- banner ---

BannerState* SimAdMediation::BannerOf(const std::string& adUnitId, const char* operation) {
    // The pointer leads into `banner_`, so it is meant for use within the calling method;
    // CreateBanner replaces the object behind it.
    if (banner_ && banner_->adUnitId == adUnitId) return &*banner_;
    Log(std::string(operation) + ": no banner was created for unit " + MaskSecret(adUnitId));
    return nullptr;
}

// Starts a new banner in place of the current one, dropping its settings and its paid impression.
// The SDK need not be initialised yet; that is checked when the load finishes.
void SimAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (SlotOf(adUnitId) != Slot::Banner) {
        Log("create banner of an unknown unit " + MaskSecret(adUnitId));
        PostLoadFailed(AdKind::Banner, adUnitId, {AdErrorInfo::kInvalidAdUnit, "Invalid ad unit"});
        return;
    }
    banner_ = BannerState{};
    banner_->adUnitId = adUnitId;
    banner_->position = position;
    bannerImpressionPaid_ = false;
    // Creating twice gives generations 1 and 2; the load task of the first finds 2 and does
    // nothing.
    const std::uint64_t generation = ++bannerGeneration_;
    loop_.Post(sim_.ads.banner.loadDelay, [this, generation] { FinishBannerLoad(generation); });
}

void SimAdMediation::FinishBannerLoad(std::uint64_t generation) {
    if (generation != bannerGeneration_ || !banner_) return;
    // Copied because a callback may create another banner, which would replace the string while it
    // is in use.
    const std::string adUnitId = banner_->adUnitId;
    if (const std::optional<AdErrorInfo> error = LoadError(sim_.ads.banner)) {
        Log("banner " + MaskSecret(adUnitId) + " failed to load: " + error->ToString());
        Emit(Copy(bannerSubscribers_), &BannerCallbacks::onLoadFailed, adUnitId, *error);
        // Nothing retries a failed load; the banner stays unloaded until CreateBanner is called
        // again.
        return;
    }
    banner_->loaded = true;
    Log("banner " + MaskSecret(adUnitId) + " loaded");
    Emit(Copy(bannerSubscribers_), &BannerCallbacks::onLoaded, adUnitId,
         MakeInfo(Slot::Banner, adUnitId, ""));
    // Covers ShowBanner having been called before the load was done. If a handler has just shown
    // the banner, the impression is already marked and this call adds none.
    if (banner_ && banner_->shown) PayBannerImpression();
}

// One impression per loaded banner, paid once it is both loaded and shown.
void SimAdMediation::PayBannerImpression() {
    if (bannerImpressionPaid_ || !banner_) return;
    // Marked when the payment is posted, not when it is delivered, so hiding and showing again in
    // between cannot post a second one.
    bannerImpressionPaid_ = true;
    const std::string adUnitId = banner_->adUnitId;
    const std::uint64_t generation = bannerGeneration_;
    loop_.Post(0.0, [this, adUnitId, generation] {
        // A banner created in the meantime cancels this payment. Hiding the banner does not.
        if (generation != bannerGeneration_) return;
        Emit(Copy(bannerSubscribers_), &BannerCallbacks::onRevenuePaid, adUnitId,
             MakeInfo(Slot::Banner, adUnitId, ""));
    });
}

void SimAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& name,
                                             const std::string& value) {
    BannerState* banner = BannerOf(adUnitId, "set banner extra parameter");
    if (!banner) return;
    auto& params = banner->extraParameters;
    // Keeps one entry per name: a known name gets the new value in its old place, a new one goes
    // to the end.
    auto it = std::find_if(params.begin(), params.end(),
                           [&name](const auto& entry) { return entry.first == name; });
    if (it != params.end()) {
        it->second = value;
    } else {
        params.emplace_back(name, value);
    }
}

void SimAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) {
    if (BannerState* banner = BannerOf(adUnitId, "set banner background colour")) {
        banner->backgroundColor = color;
    }
}

void SimAdMediation::SetBannerWidth(const std::string& adUnitId, float widthPixels) {
    if (BannerState* banner = BannerOf(adUnitId, "set banner width")) {
        banner->widthPixels = widthPixels;
    }
}

void SimAdMediation::ShowBanner(const std::string& adUnitId) {
    BannerState* banner = BannerOf(adUnitId, "show banner");
    if (!banner) return;
    banner->shown = true;
    if (banner->loaded) PayBannerImpression();
}

// The banner stays loaded, so ShowBanner brings it back without a new load or impression.
void SimAdMediation::HideBanner(const std::string& adUnitId) {
    if (BannerState* banner = BannerOf(adUnitId, "hide banner")) banner->shown = false;
}

}  // namespace pr
