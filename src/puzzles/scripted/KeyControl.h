#pragma once
#include <cstdint>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "puzzles/scripted/TypeKey.h"

namespace pr {

class AudioSource;

// A key piece of a level template: the first time the pointer rests on it while the level is
// being played, it plays its sound and slides 10 world units away in its direction over 2 s.
// The test runs every frame on the pointer's position, pressed or not.
class KeyControl : public Behaviour {
  public:
    TypeKey typeKey = TypeKey::Left;
    // The layers the touch test searches: the key's own layer.
    std::int32_t _layer = 0;
    Ref<AudioSource> _audioSource;
    bool done = false;

    void Start() override;
    void Update() override;

    void OnMouseDownEvent();

    // The slide of a key of this type, in world units.
    static Vec2 SlideOf(TypeKey type);

    template <class B>
    static void Reflect(B& t) {
        t.Field("typeKey", &KeyControl::typeKey)
            .Field("_layer", &KeyControl::_layer)
            .Field("_audioSource", &KeyControl::_audioSource)
            .Field("done", &KeyControl::done);
        t.Operation("OnMouseDownEvent", &KeyControl::OnMouseDownEvent);
    }

  private:
    // Whether the collider at the pointer, on the key's layer, is this key's own.
    bool PointerOnKey() const;
};

}  // namespace pr
