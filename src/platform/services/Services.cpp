#include "platform/services/Services.h"

#include <filesystem>
#include <system_error>

#include "platform/services/MaskSecret.h"

namespace pr {

namespace {

// The data directory exists before any service writes to it; "" stays "".
std::string PrepareDataDir(const std::string& dir, bool readOnly, const ServiceLog& log) {
    if (dir.empty() || readOnly) return dir;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error && log)
        log("[services] cannot create data directory " + dir + ": " + error.message());
    return dir;
}

// Every service line passes through here, so that no account value reaches the log whole
// (the ad revenue event, for one, carries an ad unit id).
ServiceLog MaskingLog(ServiceLog log, const ServicesConfig& config) {
    if (!log) return log;
    return [log = std::move(log), values = config.AccountValues()](const std::string& line) {
        log(MaskSecretsIn(line, values));
    };
}

std::string InDir(const std::string& dir, const char* file) {
    return dir.empty() ? std::string() : (std::filesystem::path(dir) / file).string();
}

}  // namespace

Services::Services(ServicesConfig config, SimConfig sim, ServicesOptions options)
    : dataDir_(PrepareDataDir(options.dataDir, options.readOnlyDataDir, options.log)),
      log_(MaskingLog(options.log, config)),
      config_(std::move(config)),
      sim_(std::move(sim)),
      loop_(log_),
      clock_(loop_, sim_),
      random_(sim_.seed),
      analytics_(
          loop_,
          JsonlWriter(InDir(options.readOnlyDataDir ? std::string() : dataDir_, "analytics.jsonl"),
                      log_),
          log_),
      remoteConfig_(loop_, sim_, clock_, log_),
      ads_(loop_, sim_, config_, log_, options.autoCloseAds),
      attribution_(
          loop_,
          JsonlWriter(
              InDir(options.readOnlyDataDir ? std::string() : dataDir_, "attribution.jsonl"), log_),
          log_),
      device_(loop_, sim_, InDir(dataDir_, "device-id"), log_, !options.readOnlyDataDir),
      application_(sim_, config_, std::move(options.urlOpener), log_) {}

void Services::Tick(double realNow, double gameTime) {
    loop_.SetGameTime(gameTime);
    loop_.Tick(realNow);
}

std::string Services::SetKnob(const std::string& name, const std::string& value) {
    const std::uint32_t seedBefore = sim_.seed;
    const std::string clockBefore = sim_.clock;
    const std::string error = sim_.SetKnob(name, value);
    if (!error.empty()) return error;
    // Setting the seed or the clock again restarts them, even with the same value.
    if (name == "seed" || sim_.seed != seedBefore) random_.Seed(sim_.seed);
    if (name == "clock" || sim_.clock != clockBefore) clock_.Restart();
    if (log_) log_("[services] sim " + name + " = " + value);
    return "";
}

}  // namespace pr
