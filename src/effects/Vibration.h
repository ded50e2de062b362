#pragma once
#include <cstdint>
#include <vector>

namespace pr {

class IDevice;
class Services;

// Haptic feedback through the device's vibrator service. The handles stand for the phone's
// classes: the player (the running services), its current activity (the device) and the
// vibrator service it hands out. They are taken at first use, and again when the running
// services change (a new world). Callers check the "VibrateOff" setting; this class never does.
class Vibration {
  public:
    Vibration() = delete;

    static Services* korvoPlayer;
    static IDevice* currentActivity;
    static IDevice* vibrator;

    static void Vibrate(std::int64_t milliseconds);
    // Alternating off and on durations in ms; repeat is the index to repeat from, -1 for none.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Vibrate();
    static void Cancel();
    static bool HasVibrator();
    static bool isAndroid();

  private:
    // False when no services run (nothing to call).
    static bool Init();
};

}  // namespace pr
