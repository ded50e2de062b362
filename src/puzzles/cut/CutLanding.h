#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class LevelManager;
class Transform;

// A landing zone of a cut level (a bowl, a basket, a mouth): the box of the BoxCollider2D on
// the same object (a trigger, so nothing bumps into it). Its `landers` are what the question
// says must land there: a cuttable item (then every piece cut from it, which keep its name
// under its parent) or anything that falls once something is cut. A level with landing zones
// is won when every lander of every zone has come to rest inside its zone: the win line no
// longer decides, and a lander that falls elsewhere never wins.
class CutLanding : public Behaviour {
  public:
    std::vector<Ref<GameObject>> landers;
    // A piece counts as at rest below this speed (world units a second).
    float restSpeed = 0.2f;

    void Start() override;

    // Every lander (each of its pieces) is inside the zone and at rest; false without landers.
    bool Landed() const;
    // The level has active landing zones and they decide its win: every one has Landed().
    static bool Decides(LevelManager& level, bool& landed);

    template <class B>
    static void Reflect(B& t) {
        t.Field("landers", &CutLanding::landers).Field("restSpeed", &CutLanding::restSpeed);
    }

  private:
    // Found by name under their parent, so the pieces of a cut lander count as it.
    struct Lander {
        std::string name;
        Ref<Transform> parent;
    };
    std::vector<Lander> named_;
};

}  // namespace pr
