#pragma once
#include <memory>

#include "platform/assets/AssetField.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace pr {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A UI picture: a sprite stretched over the rect, optionally filled only in part.
class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;

    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    template <class B>
    static void Reflect(B& t) {
        t.Field("sprite", &Image::sprite)
            .Field("material", &Image::material)
            .Field("imageType", &Image::type)  // "type" already names the component in files
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillAmount", &Image::fillAmount)
            .Field("preserveAspect", &Image::preserveAspect);
    }
};

}  // namespace pr
