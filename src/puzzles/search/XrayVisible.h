#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class CheckMask;
class SpriteRenderer;

// The hidden item of an X-ray level, drawn above its covers: it shows only where the X-ray
// glass's lens is over it, fading out toward the lens's rim, and shows whole once the level is
// solved.
class XrayVisible : public Behaviour {
  public:
    Ref<SpriteRenderer> sprite;
    // Lens-centre distance (world units) within which the item shows fully, and the width of
    // the fade beyond it.
    float reach = 0.9f;
    float fade = 0.6f;

    void Start() override;
    void Update() override;

    // The item's alpha for a lens at distance d.
    float AlphaAt(float d) const;

    template <class B>
    static void Reflect(B& t) {
        t.Field("sprite", &XrayVisible::sprite)
            .Field("reach", &XrayVisible::reach)
            .Field("fade", &XrayVisible::fade);
    }

  private:
    Ref<CheckMask> lens_;
};

}  // namespace pr
