#pragma once

#include "platform/services/ILocalClock.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/SimConfig.h"

namespace pr {

// Starts at the `clock` knob (or the host's local time) and advances with the loop's real time;
// the culture is the `culture` knob, read at each call.
class SimLocalClock : public ILocalClock {
  public:
    SimLocalClock(const ServiceLoop& loop, const SimConfig& sim);

    LocalDateTime Now() const override;
    std::string Culture() const override;
    std::string ToText(const LocalDateTime& time) const override;
    std::optional<LocalDateTime> FromText(const std::string& text) const override;
    std::vector<LocalDateTime> FromTextOfAnyCulture(const std::string& text) const override;

    // Takes the `clock` knob again as the time of this moment.
    void Restart();

  private:
    const ServiceLoop& loop_;
    const SimConfig& sim_;
    LocalDateTime start_;
    double startReal_ = 0.0;
};

}  // namespace pr
