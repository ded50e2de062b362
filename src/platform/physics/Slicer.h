#pragma once
// Cutting the pictures of cut levels. An item is an object with a SpriteRenderer showing a
// sprite; its outline is the PolygonCollider2D on it when it has one, otherwise the outline
// of its picture's opaque pixels (traced once per sprite and kept). A swipe cuts it into two
// or more pieces (more when a concave outline is crossed several times), each a new object
// under the item's parent with the item's name, tag, layer and pose, a SpriteRenderer showing
// only its own part of the picture, a PolygonCollider2D of its outline and a dynamic
// Rigidbody2D. The item is switched off and destroyed. Pieces can be cut again.
#include <vector>

#include "platform/object/Math.h"

namespace pr {

class GameObject;

class Slicer {
  public:
    // Cuts `item` along the world segment a->b. Nothing (and the item left alone) when the
    // segment does not cross the item all the way, or the item is not an active,
    // sprite-backed object.
    static std::vector<GameObject*> Slice(GameObject* item, Vec2 a, Vec2 b);
    // The outline a cut would use, in the item's local units (counter-clockwise); empty for
    // an item that cannot be cut.
    static std::vector<Vec2> OutlineOf(const GameObject* item);
    // Forgets the traced outlines of pictures.
    static void ClearCache();
};

}  // namespace pr
