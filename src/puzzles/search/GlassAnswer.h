#pragma once
// What the lens of the search or X-ray glass has found, as the level's rules take it: an item
// (reported to the level, which counts it or wins) or a decoy, a look-alike that is a wrong
// answer. With the level's findAtRelease the lens answers only when the glass is let go, with
// what lies under it then; otherwise at its first touch of each item, as it always did.
#include <vector>

namespace pr {

class GameObject;
class LevelManager;

class GlassAnswer {
  public:
    // The lens touched this object (tagged "ObjectSearch", with an ItemSearch) while the
    // glass was moving; nothing with findAtRelease.
    static void Touched(GameObject* object);
    // The glass was let go with these objects under its lens; nothing without findAtRelease.
    // A decoy among them makes the answer wrong, whatever else is there.
    static void LetGo(const std::vector<GameObject*>& under);

    // A wrong answer: the decoy wobbles, and in a search level every item found so far goes
    // back to where it started and must be found again.
    static void Wrong(LevelManager& level, GameObject* decoy);
};

}  // namespace pr
