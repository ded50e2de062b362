#pragma once
// The offsets a shake passes through: from zero, through `vibrato` random kicks a second, back
// to exactly zero at the end. Each kick turns roughly away from the previous one (by 180°
// ± randomness); with fadeOut the kicks shrink linearly towards the end.
#include <cstdint>
#include <vector>

#include "platform/object/Math.h"

namespace pr {

class ShakePath {
  public:
    static ShakePath Make(float duration, Vec3 strength, int vibrato, float randomness,
                          bool fadeOut, uint32_t seed);
    // The offset at progress t in 0..1 (straight lines between the kicks).
    Vec3 Sample(float t) const;
    const std::vector<Vec3>& points() const { return points_; }

  private:
    std::vector<Vec3> points_;  // first and last are zero
};

}  // namespace pr
