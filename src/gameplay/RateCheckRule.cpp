/*
 * Decides on the rate popup from stored stars and a level schedule without 50.
 */
#include "gameplay/RateCheckRule.h"

namespace pr {

bool IsRateLevel(int level) {
    return level == 10 || level == 28 || level == 63 || (level >= 100 && level % 50 == 0);
}

bool ShouldOfferRating(int storedStars, int level) {
    return storedStars <= 4 && IsRateLevel(level);
}

}  // namespace pr
