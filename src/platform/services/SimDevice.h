#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/IDevice.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/SimConfig.h"
#include "platform/services/VibrationCall.h"

namespace pr {

// Records vibrator calls and toasts; network and vibrator presence come from the knobs. The
// device id is the `deviceId` knob, else the id kept in `deviceIdPath` (made on first need and
// written there unless `keepNewId` is false: then a new id lasts for the run only).
class SimDevice : public IDevice {
  public:
    struct Toast {
        std::string text;
        double startReal = 0.0;  // toasts queue: each starts when the previous one ends
        double endReal = 0.0;
    };
    struct ToastView {
        std::string text;
        double secondsLeft = 0.0;
    };

    SimDevice(const ServiceLoop& loop, const SimConfig& sim, std::string deviceIdPath,
              ServiceLog log, bool keepNewId = true);

    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Vibrate() override;
    void CancelVibration() override;
    bool HasVibrator() override;
    void ShowToast(const std::string& message) override;
    bool IsNetworkReachable() const override { return sim_.network; }
    std::string DeviceUniqueIdentifier() override;
    void SetSleepTimeout(int seconds) override { sleepTimeout_ = seconds; }
    int SleepTimeout() const override { return sleepTimeout_; }

    const std::vector<VibrationCall>& VibrationCalls() const { return vibrations_; }
    const std::vector<Toast>& Toasts() const { return toasts_; }
    // The toast on screen now, if any.
    std::optional<ToastView> CurrentToast() const;

  private:
    void Record(VibrationCall call, const std::string& text);
    std::string KeptDeviceId();
    void Log(const std::string& line) const;

    const ServiceLoop& loop_;
    const SimConfig& sim_;
    std::string deviceIdPath_;
    ServiceLog log_;
    bool keepNewId_;
    std::vector<VibrationCall> vibrations_;
    std::vector<Toast> toasts_;
    std::optional<std::string> keptId_;
    int sleepTimeout_ = kSleepSystemSetting;
};

}  // namespace pr
