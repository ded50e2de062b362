#pragma once
#include <memory>
#include <optional>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace pr {

class Image;
class Material;
class SpriteRenderer;

// A repeating shine sweep over the UI image or sprite on the same object: "_TimeController"
// runs from 0 to 1 over shiningTime seconds with a band of half-width "_Width", then the band
// rests for a second (width 0) and sweeps again. Runs while the object is enabled.
class Shining : public Behaviour {
  public:
    float width = 0.2f;
    float shiningTime = 1.0f;
    Ref<Image> image;
    Ref<SpriteRenderer> sprite;
    std::optional<WaitForSeconds> waitForSeconds;

    void Awake() override;
    void OnEnable() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("width", &Shining::width).Field("shiningTime", &Shining::shiningTime);
    }

  private:
    Routine Sweep(std::shared_ptr<Material> material);
    // The image's own material: a copy of a shared one, or a fresh shine material.
    std::shared_ptr<Material> OwnImageMaterial();

    std::shared_ptr<Material> ownImageMaterial_;
};

}  // namespace pr
