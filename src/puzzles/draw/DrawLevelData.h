#pragma once
#include <cstdint>
#include <vector>

#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class Transform;

// The draw mode's part of the level component: markers of the hint points, their parent, the
// points made, the four walls (left, right, bottom, top) and the stroke's counters.
struct DrawLevelData {
    Ref<Transform> hint;
    Ref<Transform> hintInstan;
    std::vector<Ref<GameObject>> listHint;
    std::vector<Ref<Transform>> listWall;
    std::int32_t totalpoint = 0;
    std::int32_t presentcount = 0;
    bool collisionWall = false;
    // Margin in world units between the box of the points and the walls.
    float distance = 3.5f;
    float posX_left = 0;
    float posX_right = 0;
    float posY_bottom = 0;
    float posY_top = 0;

    // Template option: more whole answers, each a parent of markers like `hint`. A stroke that
    // meets every point of `hint`, or every point of any one of these, wins; the walls fence
    // the points of all of them. The hint shows `hint`'s points only.
    std::vector<Ref<Transform>> hintAlternatives;
    // Template option, parallel to hintAlternatives: the solved picture of each alternative,
    // shown at the win in place of `success` when that alternative won (a missing or null
    // entry shows `success`), so the payoff follows the answer drawn.
    std::vector<Ref<GameObject>> successAlternatives;
    // Which answer won: 0 `hint`, k hintAlternatives[k - 1]; -1 before a win.
    std::int32_t wonAnswer = -1;
    // Per alternative: its points, and the current stroke's contacts with them.
    std::vector<std::int32_t> alternativeTotals;
    std::vector<std::int32_t> alternativeCounts;
};

}  // namespace pr
