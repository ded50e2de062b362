/*
 * Turns a list of sprite specs into level JSON and picture files, and finds the resulting
 * ObjectEraser again by name. Tests write the level first and run frames before the lookup,
 * because Erasable searches the live level rather than the specs.
 */
#pragma once
// Erase levels for tests: erasable sprites of one-colour pictures under the level's "first".
#include <string>
#include <vector>

#include "puzzles/ModesWorld.h"
#include "puzzles/erase/ObjectEraser.h"

namespace pr::test {

struct ErasableSpec {
    std::string name;
    Vec2 at;
    int w = 100, h = 100;
    bool target = true;
    float ratio = 0.5f;
    bool hint = false;
};

// The collider matches the picture at 100 pixels per unit, so the default 100 × 100 gives a 1 × 1
// box.
inline json ErasableObject(const ErasableSpec& s) {
    json components = json::array(
        {{{"type", "SpriteRenderer"}, {"sprite", "art/erase/" + s.name + ".png"}},
         {{"type", "BoxCollider2D"}, {"size", {s.w / 100.0f, s.h / 100.0f}}, {"isTrigger", true}},
         {{"type", "ObjectEraser"}, {"_isAccept", s.target}, {"_ratio", s.ratio}}});
    if (s.hint) {
        // The Animator starts disabled, so a test can tell from its enabled flag whether the hint
        // was called.
        components.push_back({{"type", "Animator"}, {"enabled", false}});
        components.push_back({{"type", "HintObject"}});
    }
    return Obj(s.name, components, json::array(), {s.at.x, s.at.y, 0});
}

// Writes Levels/Level1 as an erase level of these sprites and their pictures.
inline void WriteEraseLevel(ModesWorld& w, const std::vector<ErasableSpec>& sprites) {
    json level = LevelTemplate("Delete");
    json kids = json::array();
    for (const ErasableSpec& s : sprites) {
        // The name is also the picture's file name: two specs sharing one would write the same
        // file.
        w.assets.WritePicture("art/erase/" + s.name + ".png", s.w, s.h);
        kids.push_back(ErasableObject(s));
    }
    level["children"][0]["children"] = kids;
    w.assets.Write("Levels/Level1", level);
}

inline ObjectEraser* Erasable(ModesWorld& w, const std::string& name) {
    std::vector<ObjectEraser*> all;
    w.screen->parentLevel->gameObject()->GetComponentsInChildren<ObjectEraser>(all, true);
    // A sprite already marked for destruction may share its name with a live one, so it is passed
    // over. No match gives null.
    for (ObjectEraser* e : all)
        if (e->gameObject()->name == name && !e->pendingDestroy()) return e;
    return nullptr;
}

}  // namespace pr::test
