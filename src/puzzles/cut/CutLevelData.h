#pragma once
#include "platform/object/Ref.h"

namespace pr {

class Transform;

// The cut mode's part of the level component: the win line, the items' parent and the check's
// cooldown.
struct CutLevelData {
    Ref<Transform> modeCut_posWin;
    Ref<Transform> modeCut_parentItems;
    // A check waits for its cooldown; stays set after the win.
    bool modeCut_check = false;
    float modeCut_posWin_Y = 0;
    float modeCut_timeCheckWin = 0;
};

}  // namespace pr
