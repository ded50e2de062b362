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
    if (LevelManager* level = LevelManager::Live()) level->presentcount += 1;
}

void Point::CallAnim(float time, float timeloop) {
    InvokeRepeating("PlayAnim", time, timeloop);
}

void Point::PlayAnim() {
    if (!gameObject()->activeInHierarchy() || !anim) return;
    anim->Play("PointAnimation", 0);
}

}  // namespace pr
