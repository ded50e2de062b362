#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class Animator;
class Collider2D;

// A hint point of a draw level: counts the drawn line's contacts for the level rules and
// pulses when the draw hint shows the path.
class Point : public Behaviour {
  public:
    Ref<Animator> anim;
    // Which answer the point belongs to: 0 the level's `hint`, k its hintAlternatives[k - 1].
    int answer = 0;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // Pulses first after `time` seconds, then every `timeloop` seconds, while the point exists.
    void CallAnim(float time, float timeloop);
    // Plays "PointAnimation" from its start, only while the point is active in the hierarchy.
    void PlayAnim();

    template <class B>
    static void Reflect(B& t) {
        t.Field("anim", &Point::anim).Operation("PlayAnim", &Point::PlayAnim);
    }
};

}  // namespace pr
