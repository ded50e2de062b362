/*
 * Forwards vibration requests to the device of the running services. Each request goes through
 * Init, which asks for the services again and refreshes the cached handles when the pointer has
 * changed, so a request made while no services run is dropped.
 */
#include "effects/Vibration.h"

#include "platform/services/ServicesModule.h"

namespace pr {

Services* Vibration::korvoPlayer = nullptr;
IDevice* Vibration::currentActivity = nullptr;
IDevice* Vibration::vibrator = nullptr;

bool Vibration::Init() {
    Services* player = GameServices();
    if (player != korvoPlayer) {
        // The three handles change together; without services they all become null.
        korvoPlayer = player;
        currentActivity = player ? &player->Device() : nullptr;
        vibrator = currentActivity;
    }
    return vibrator != nullptr;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (Init()) vibrator->Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (Init()) vibrator->Vibrate(pattern, repeat);
}

void Vibration::Vibrate() {
    if (Init()) vibrator->Vibrate();
}

void Vibration::Cancel() {
    if (Init()) vibrator->CancelVibration();
}

bool Vibration::HasVibrator() {
    return isAndroid();
}

bool Vibration::isAndroid() {
    return true;
}

}  // namespace pr
