#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

class GameObject;
class LevelManager;
class LineRenderer;
class Transform;

// The blade of a cut level: while the finger is held, the segment from where the cut began to
// the finger cuts every cuttable item it crosses all the way (a direct child of the level's
// modeCut_parentItems tagged "itemCut"); its pieces stay under that parent and fall. After a
// cut the next one begins where this one ended. A press over the UI cuts nothing. A cut sounds
// a swipe, and what it leaves in play is drawn only inside the level's picture.
class CutSwipe : public Behaviour {
  public:
    // The blade's trace on screen (optional); shown only during a swipe.
    Ref<LineRenderer> trail;
    // Only a segment at least this long (world units) is tried.
    float minLength = 0.2f;

    void Start() override;
    void Update() override;

    // Cuts the cuttable items under `parent` that the segment crosses; returns what the cuts
    // left in play: the pieces, or what an item that opens shows (see CutOpen).
    static std::vector<GameObject*> CutItems(Transform* parent, Vec2 a, Vec2 b);

    template <class B>
    static void Reflect(B& t) {
        t.Field("trail", &CutSwipe::trail).Field("minLength", &CutSwipe::minLength);
    }

  private:
    bool PointerWorld(Vec2& out) const;
    void Begin(Vec2 at);
    void Extend(Vec2 at);
    void End();
    static void ClipToPicture(const LevelManager& level, const std::vector<GameObject*>& pieces);

    bool swiping_ = false;
    Vec2 from_;
};

}  // namespace pr
