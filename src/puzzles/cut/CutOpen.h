#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class GameObject;

// On a cuttable item that opens or bursts when cut (a piñata, a gift, a balloon). When the
// blade cuts it, its `contents` (what was inside, switched off until then) are switched on;
// with a Rigidbody2D they fall from where they are placed. With `opened` set, the item opens
// instead of falling apart: its pieces are removed and `opened` (its opened picture, switched
// off until then) is switched on in its place. Without `opened` it bursts: its pieces fall as
// any cut item's do.
class CutOpen : public Behaviour {
  public:
    Ref<GameObject> opened;
    std::vector<Ref<GameObject>> contents;

    // `item` was cut into `pieces`: what the cut leaves in play. Without a CutOpen on the item,
    // the pieces themselves.
    static std::vector<GameObject*> Cut(GameObject& item, std::vector<GameObject*> pieces);

    template <class B>
    static void Reflect(B& t) {
        t.Field("opened", &CutOpen::opened).Field("contents", &CutOpen::contents);
    }
};

}  // namespace pr
