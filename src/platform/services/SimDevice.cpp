/*
 * Simulates a device's vibrator, toasts and identity by keeping lists and answering from the
 * simulation knobs. Vibrator calls all go through Record, which appends to a history and logs a
 * line if it is given text. Toasts are laid end to end on the loop's clock, and CurrentToast finds
 * the one whose span holds the present moment. A kept device id is settled on first need and then
 * reused.
 */
#include "platform/services/SimDevice.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "platform/base/FileOps.h"

namespace pr {

namespace {

// Accepts 1 to 128 visible ASCII characters; spaces, control characters and bytes above 126 are
// turned down whether char is signed or not.
bool IsValidDeviceId(const std::string& id) {
    return !id.empty() && id.size() <= 128 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 127; });
}

std::string NewDeviceId() {
    std::random_device entropy;
    std::ostringstream out;
    out << std::hex;
    for (int i = 0; i < 4; ++i) {
        // The stream drops the width after each number, so it is set on every turn; four padded
        // groups of 8 hex digits make 32 characters.
        out.width(8);
        out.fill('0');
        out << entropy();
    }
    return out.str();
}

}  // namespace

SimDevice::SimDevice(const ServiceLoop& loop, const SimConfig& sim, std::string deviceIdPath,
                     ServiceLog log, bool keepNewId)
    : loop_(loop),
      sim_(sim),
      deviceIdPath_(std::move(deviceIdPath)),
      log_(std::move(log)),
      keepNewId_(keepNewId) {}

void SimDevice::Vibrate(std::int64_t milliseconds) {
    Record({.kind = VibrationCall::Kind::Duration, .milliseconds = milliseconds},
           "vibrate " + std::to_string(milliseconds) + " ms");
}

void SimDevice::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    // The platform rejects a repeat index outside the pattern; the call is still recorded.
    if (repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
        Log("warning: repeat index " + std::to_string(repeat) + " is outside the pattern");
    }
    Record({.kind = VibrationCall::Kind::Pattern, .pattern = pattern, .repeat = repeat},
           "vibrate a pattern of " + std::to_string(pattern.size()) + " steps");
}

void SimDevice::Vibrate() {
    Record({.kind = VibrationCall::Kind::Default}, "vibrate");
}

void SimDevice::CancelVibration() {
    Record({.kind = VibrationCall::Kind::Cancel}, "cancel vibration");
}

bool SimDevice::HasVibrator() {
    Record({.kind = VibrationCall::Kind::HasVibrator}, "");
    return sim_.hasVibrator;
}

void SimDevice::Record(VibrationCall call, const std::string& text) {
    vibrations_.push_back(std::move(call));
    if (!text.empty()) Log(text);
}

void SimDevice::ShowToast(const std::string& message) {
    // With a duration of 2.0, two toasts shown at 10.0 get the spans 10 to 12 and 12 to 14.
    const double start =
        toasts_.empty() ? loop_.Now() : std::max(loop_.Now(), toasts_.back().endReal);
    toasts_.push_back({message, start, start + sim_.toastDuration});
    Log("toast \"" + message + "\"");
}

std::optional<SimDevice::ToastView> SimDevice::CurrentToast() const {
    const double now = loop_.Now();
    // At 11.0 this walk passes the toast of 12 to 14, which has not started, and returns the one
    // of 10 to 12 with 1.0 second left.
    for (auto it = toasts_.rbegin(); it != toasts_.rend(); ++it) {
        if (it->endReal <= now) break;  // later toasts never end earlier
        if (it->startReal <= now) return ToastView{it->text, it->endReal - now};
    }
    return std::nullopt;
}

std::string SimDevice::DeviceUniqueIdentifier() {
    return sim_.deviceId.empty() ? KeptDeviceId() : sim_.deviceId;
}

std::string SimDevice::KeptDeviceId() {
    if (keptId_) return *keptId_;
    if (!deviceIdPath_.empty()) {
        std::string text, why;
        if (ReadWholeFile(deviceIdPath_, text, why, 4096) == ReadStatus::Ok) {
            std::istringstream in(text);
            // Reading one word drops the line break written after the id. If that word fails the
            // check, the file counts as absent and a new id is made.
            std::string id;
            in >> id;
            if (IsValidDeviceId(id)) return *(keptId_ = id);
        }
    }
    keptId_ = NewDeviceId();
    if (!deviceIdPath_.empty() && keepNewId_) {
        std::string why;
        RemoveLeftoverTemps(deviceIdPath_);
        if (!ReplaceFile(deviceIdPath_, *keptId_ + "\n", false, why))
            Log("cannot write " + deviceIdPath_ + " (" + why +
                "); the device id lasts for this run only");
    }
    return *keptId_;
}

void SimDevice::Log(const std::string& line) const {
    if (log_) log_("[device] " + line);
}

}  // namespace pr
