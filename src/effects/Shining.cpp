#include "effects/Shining.h"

#include "platform/object/GameObject.h"
#include "platform/object/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace pr {

namespace {
const bool registered = RegisterType<Shining, Behaviour>("Shining");

constexpr const char* kWidth = "_Width";
constexpr const char* kTimeController = "_TimeController";
}  // namespace

void Shining::Awake() {
    image = GetComponent<Image>();
    sprite = GetComponent<SpriteRenderer>();
    waitForSeconds.emplace(1.0f);
}

void Shining::OnEnable() {
    if (image) {
        StartCoroutine(Sweep(OwnImageMaterial()));
    } else if (sprite) {
        // The renderer's own instance; the sweep holds a non-owning view, since a routine ends
        // with the object that carries both.
        Material* own = sprite->material();
        if (own) StartCoroutine(Sweep(std::shared_ptr<Material>(own, [](Material*) {})));
    }
}

std::shared_ptr<Material> Shining::OwnImageMaterial() {
    // Images share material assets; each shining image sweeps its own copy so that cards
    // sharing one material do not drive each other's sweep.
    if (!ownImageMaterial_ || image->material != ownImageMaterial_) {
        ownImageMaterial_ = image->material ? std::make_shared<Material>(*image->material)
                                            : std::make_shared<Material>(Material::kShineShader);
        image->material = ownImageMaterial_;
    }
    return ownImageMaterial_;
}

Routine Shining::Sweep(std::shared_ptr<Material> material) {
    for (;;) {
        material->SetFloat(kWidth, width);
        float t = 0;
        const float speed = 1.0f / shiningTime;
        while (t <= shiningTime) {
            t += Time::deltaTime();
            material->SetFloat(kTimeController, Mathf::Clamp01(t * speed));
            co_await NextFrame{};
        }
        co_await *waitForSeconds;
        material->SetFloat(kWidth, 0);
    }
}

}  // namespace pr
