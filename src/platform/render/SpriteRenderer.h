#pragma once
#include <memory>

#include "platform/assets/AssetField.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace pr {

// Draws a sprite at its object's transform, in the world, sorted by sortingOrder and then by
// scene order. A renderer that is not enabled draws nothing.
class SpriteRenderer : public Behaviour {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Shared until first written through material(); then this renderer's own copy.
    std::shared_ptr<Material> sharedMaterial;
    // A background: the sprite's edge pixels are stretched out to the edges of the screen, so
    // a picture drawn for one shape leaves no strip of another uncovered. Upright sprites only.
    bool extendToFill = false;

    Material* material();
    // The world-space box the sprite covers (axis-aligned, rotation included).
    Rect bounds() const;

    template <class B>
    static void Reflect(B& t) {
        t.Field("sprite", &SpriteRenderer::sprite)
            .Field("material", &SpriteRenderer::sharedMaterial)
            .Field("color", &SpriteRenderer::color)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("extendToFill", &SpriteRenderer::extendToFill);
    }

  private:
    bool ownsMaterial_ = false;
};

}  // namespace pr
