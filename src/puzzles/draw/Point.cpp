/*
 * Counts each entry of a collider tagged "line" into the live level, in presentcount or in one
 * slot of alternativeCounts, and replays the pulse animation on the timer that CallAnim starts.
 */
#include "puzzles/draw/Point.h"

#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "puzzles/LevelManager.h"

namespace pr {

namespace {
const bool registered = RegisterType<Point, Behaviour>("Point");
}

void Point::Start() {
    anim = GetComponent<Animator>();
}

void Point::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("line")) return;
    LevelManager* level = LevelManager::Live();
    if (!level) return;
    if (answer == 0) {
        level->presentcount += 1;
        return;
    }
    // Alternatives are numbered from 1, so answer 2 adds to alternativeCounts[1]; an index past
    // the end is dropped.
    const auto k = static_cast<size_t>(answer - 1);
    if (k < level->alternativeCounts.size()) level->alternativeCounts[k] += 1;
}

void Point::CallAnim(float time, float timeloop) {
    InvokeRepeating("PlayAnim", time, timeloop);
}

void Point::PlayAnim() {
    if (!gameObject()->activeInHierarchy() || !anim) return;
    anim->Play("PointAnimation", 0);
}

}  // namespace pr
