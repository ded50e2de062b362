#pragma once

#include <cstdint>
#include <random>

#include "platform/services/IRandom.h"

namespace pr {

// A seeded generator, so that a run with the same seed draws the same numbers.
class SimRandom : public IRandom {
  public:
    explicit SimRandom(std::uint32_t seed) : engine_(seed) {}

    int Range(int minInclusive, int maxExclusive) override;
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};

}  // namespace pr
