/*
 * Picks the event for the third and fifth hint; other counts give nullptr.
 */
#include "gameplay/HintTally.h"

#include "core/Constant.h"

namespace pr {

const char* HintTallyEvent(int hintsBefore) {
    if (hintsBefore == 2) return Constant::TALLY_EVENT_SUCCESS_REWARD_3;
    if (hintsBefore == 4) return Constant::TALLY_EVENT_SUCCESS_REWARD_5;
    return nullptr;
}

}  // namespace pr
