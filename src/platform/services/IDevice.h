#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pr {

// The device: vibrator, short toasts, network reachability, its unique id, screen sleep.
class IDevice {
  public:
    static constexpr int kSleepNever = -1;
    static constexpr int kSleepSystemSetting = -2;

    virtual ~IDevice() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Vibrate() = 0;
    virtual void CancelVibration() = 0;
    virtual bool HasVibrator() = 0;

    // Shown for the system's short toast duration; toasts queue behind each other.
    virtual void ShowToast(const std::string& message) = 0;

    virtual bool IsNetworkReachable() const = 0;
    // Stable across runs of one install.
    virtual std::string DeviceUniqueIdentifier() = 0;

    // Seconds of inactivity before the screen sleeps, kSleepNever or kSleepSystemSetting.
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual int SleepTimeout() const = 0;
};

}  // namespace pr
