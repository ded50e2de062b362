#pragma once

#include <string>

#include "platform/services/ServiceLoop.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/ServicesOptions.h"
#include "platform/services/SimAdMediation.h"
#include "platform/services/SimAnalytics.h"
#include "platform/services/SimApplication.h"
#include "platform/services/SimAttribution.h"
#include "platform/services/SimConfig.h"
#include "platform/services/SimDevice.h"
#include "platform/services/SimLocalClock.h"
#include "platform/services/SimRandom.h"
#include "platform/services/SimRemoteConfig.h"

namespace pr {

// Owns every simulated outside service, their loop and their knobs. The engine calls Tick once
// a frame; SDK answers are delivered from there, on the main thread.
class Services {
  public:
    Services(ServicesConfig config, SimConfig sim, ServicesOptions options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // realNow: seconds of real time since start (headless: 1/50 s a frame); gameTime: the
    // engine's scaled game time, stamped on records.
    void Tick(double realNow, double gameTime);

    // The automation command `sim KNOB VALUE`; "" on success, else the error.
    std::string SetKnob(const std::string& name, const std::string& value);

    SimAnalytics& Analytics() { return analytics_; }
    SimRemoteConfig& RemoteConfig() { return remoteConfig_; }
    SimAdMediation& Ads() { return ads_; }
    SimAttribution& Attribution() { return attribution_; }
    SimDevice& Device() { return device_; }
    SimApplication& Application() { return application_; }
    SimLocalClock& Clock() { return clock_; }
    SimRandom& Random() { return random_; }

    ServiceLoop& Loop() { return loop_; }
    const SimConfig& Sim() const { return sim_; }
    const ServicesConfig& Config() const { return config_; }
    const std::string& DataDir() const { return dataDir_; }

  private:
    std::string dataDir_;
    ServiceLog log_;
    ServicesConfig config_;
    SimConfig sim_;
    ServiceLoop loop_;
    SimLocalClock clock_;
    SimRandom random_;
    SimAnalytics analytics_;
    SimRemoteConfig remoteConfig_;
    SimAdMediation ads_;
    SimAttribution attribution_;
    SimDevice device_;
    SimApplication application_;
};

}  // namespace pr
