#pragma once

namespace pr {

// The levels whose win offers the rate popup: 10, 28, 63, and every multiple of 50 from 100.
bool IsRateLevel(int level);

// The rate popup opens after winning `level` while the stored rating is at most 4 stars.
bool ShouldOfferRating(int storedStars, int level);

}  // namespace pr
