#pragma once
#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class Transform;

// The drag mode's part of the level component: the item, its target and the goal's kind.
struct DragLevelData {
    Ref<Transform> posSuccessDrag;
    Ref<GameObject> itemDrag;
    // Hide the item at the win.
    bool hideItem = true;
    // The goal is to move the item away from the target rather than onto it.
    bool moveOut = false;
};

}  // namespace pr
