// The draw hint: the hint points light up one after another in child order, for ever.
#include "platform/render/SpriteRenderer.h"
#include "puzzles/LevelManager.h"
#include "puzzles/draw/Point.h"

namespace pr {

namespace {
constexpr float kPulseStep = 0.25f;
}

void LevelManager::ShowHintDraw() {
    const float n = static_cast<float>(listHint.size());
    for (size_t i = 0; i < listHint.size(); ++i) {
        GameObject* point = listHint[i].get();
        if (!point) continue;
        if (auto* sprite = point->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
        if (auto* pulse = point->GetComponent<Point>())
            pulse->CallAnim(static_cast<float>(i) * kPulseStep, n * kPulseStep);
    }
}

}  // namespace pr
