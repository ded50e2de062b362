#pragma once
#include <cstdint>
#include <vector>

#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class Transform;

// The search and X-ray modes' part of the level component.
struct SearchLevelData {
    // Search: the items, the covers removed at the win, the slots and the counts.
    std::vector<Ref<GameObject>> listObjectItem;
    std::vector<Ref<GameObject>> listObjectRemove;
    Ref<Transform> Destination;
    std::vector<Ref<Transform>> listDestination;
    std::int32_t totalItem = 0;
    std::int32_t countItem = 0;

    // X-ray: the covers the glass sees through and where the glass glides at the find.
    Ref<GameObject> itemXray;
    std::vector<Ref<GameObject>> listObjectRemove_Xray;
    Ref<Transform> posSuccessXray;

    // Template option of both: the lens finds only where the glass is let go, so sweeping it
    // over everything finds nothing (see GlassAnswer).
    bool findAtRelease = false;
};

}  // namespace pr
