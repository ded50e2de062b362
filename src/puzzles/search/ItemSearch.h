#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"

namespace pr {

// Marks a search item of a level template (tagged "ObjectSearch", with a collider); `done`
// once the lens has found it. A decoy (template option) is a look-alike: finding it is a
// wrong answer (see GlassAnswer).
class ItemSearch : public Behaviour {
  public:
    bool done = false;
    bool decoy = false;

    void Start() override;

    // Where the item stood and how large it was when the level started, to go back to when a
    // wrong answer undoes the finds.
    Vec3 home() const { return home_; }
    Vec3 homeScale() const { return homeScale_; }

    template <class B>
    static void Reflect(B& t) {
        t.Field("done", &ItemSearch::done).Field("decoy", &ItemSearch::decoy);
    }

  private:
    Vec3 home_, homeScale_{1, 1, 1};
};

}  // namespace pr
