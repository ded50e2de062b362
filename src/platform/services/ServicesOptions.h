#pragma once

#include <functional>
#include <string>

#include "platform/services/ServiceLog.h"

namespace pr {

// How the host runs the simulated services.
struct ServicesOptions {
    // Where analytics.jsonl, attribution.jsonl and device-id go; created if missing. "" keeps
    // every record in memory only (tests).
    std::string dataDir{};
    // Another copy holds the data folder: read the device id kept there, write nothing.
    bool readOnlyDataDir = false;
    ServiceLog log{};
    // Opens store links; empty records them only (headless, tests). The window host passes
    // SimApplication::OpenUrlWithSdl.
    std::function<bool(const std::string&)> urlOpener{};
    // Headless: shown full-screen ads close by themselves after their duration. The window host
    // turns this off and closes them through SimAdMediation::CloseShownAd.
    bool autoCloseAds = true;
};

}  // namespace pr
