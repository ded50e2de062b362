#pragma once

namespace pr {

// The once-only flag and event that a hint reaches, given how many hints the install had
// shown before it: "Tally_Event_Success_Reward_3" after 2, "..._5" after 4, else nullptr.
const char* HintTallyEvent(int hintsBefore);

}  // namespace pr
