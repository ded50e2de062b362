#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DependencyStatus.h"

namespace pr {

// The knobs of the simulated services (`--sim FILE`, automation `sim KNOB VALUE`); see
// docs/simulation.md. Every default lets everything work: network on, ads fill, fetch succeeds.
struct SimConfig {
    struct AdUnit {
        enum class Display { Ok, Fail };
        enum class Outcome { Reward, Close };  // rewarded units only

        bool fill = true;
        double loadDelay = 1.0;
        Display display = Display::Ok;  // full-screen units only
        double duration = 3.0;          // full-screen units only: seconds on screen
        Outcome outcome = Outcome::Reward;
        bool clicked = false;  // full-screen units only: the player taps the ad
        double revenue = 0.001;
        std::string network = "SimNetwork";
    };
    struct Ads {
        double initDelay = 0.5;
        AdUnit interstitial;
        AdUnit interstitialStart;
        AdUnit rewarded{.duration = 5.0, .revenue = 0.01};
        AdUnit banner{.revenue = 0.0001};
    };
    struct RemoteConfig {
        enum class Fetch { Success, Error, Throttled, Pending, Canceled, Faulted };

        Fetch fetch = Fetch::Success;
        double delay = 0.5;
        double throttleSeconds = 3600.0;       // throttled: the throttle ends this long after
        std::map<std::string, double> values;  // what the server defines
    };
    struct Analytics {
        bool available = true;
        DependencyStatus reason = DependencyStatus::UnavailableOther;  // when not available
        double delay = 0.1;                                            // of the start-up check
    };

    // The parts of the screen a notch, a rounded corner or a home bar hides, in screen pixels.
    struct SafeArea {
        double left = 0, right = 0, top = 0, bottom = 0;
    };

    bool network = true;
    std::string clock;              // local "YYYY-MM-DDTHH:MM:SS" at start; "" = the host's
    std::string culture = "en-US";  // BCP 47 tag known to ICU
    std::string deviceId;           // "" = made once and kept in <data dir>/device-id
    std::string applicationId;      // "" = the one of the services configuration
    std::uint32_t seed = 0;         // of the random integers
    bool hasVibrator = true;
    double toastDuration = 2.0;
    SafeArea safeArea;
    Analytics analytics;
    RemoteConfig remoteConfig;
    Ads ads;

    // On failure: nothing, and `error` holds one line naming the knob and what is wrong.
    static std::optional<SimConfig> Parse(const std::string& text, std::string& error);
    static std::optional<SimConfig> LoadFile(const std::string& path, std::string& error);

    // `name` is dotted as in the file ("ads.rewarded.fill", "remoteConfig.values.level_noads");
    // `value` is JSON or a bare word ("false", "2.5", "throttled", "de-DE"). A group name takes
    // a JSON object. Returns "" on success, else the error; on error nothing changes.
    std::string SetKnob(const std::string& name, const std::string& value);

    static std::vector<std::string> KnobNames();
};

}  // namespace pr
