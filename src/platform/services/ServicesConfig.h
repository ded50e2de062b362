#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pr {

// The publisher's account values of the outside SDKs and the application's identifier, shipped
// with the game in assets/config/services.json. Never log these whole: use MaskSecret.
struct ServicesConfig {
    std::string applicationId;              // reverse-domain id, e.g. "com.example.game"
    std::string sdkKey;                     // 86 of A-Z a-z 0-9 - _
    std::string interstitialAdUnitId;       // 16 lowercase hex, in-game interstitial
    std::string interstitialStartAdUnitId;  // 16 lowercase hex, opening interstitial
    std::string rewardedAdUnitId;           // 16 lowercase hex
    std::string bannerAdUnitId;             // 16 lowercase hex
    std::string attributionToken;           // 6 lowercase letters or digits

    // The values that log lines must never show whole (all but the application id).
    std::vector<std::string> AccountValues() const {
        return {sdkKey,           interstitialAdUnitId, interstitialStartAdUnitId,
                rewardedAdUnitId, bannerAdUnitId,       attributionToken};
    }

    // On failure: nothing, and `error` holds one line naming the field and what is wrong
    // (without the offending value, which may be a secret).
    static std::optional<ServicesConfig> Parse(const std::string& text, std::string& error);
    static std::optional<ServicesConfig> LoadFile(const std::string& path, std::string& error);
};

}  // namespace pr
