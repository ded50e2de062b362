#pragma once
#include <string>

#include "platform/object/SceneManager.h"

namespace pr {

class Scene;

// Scenes from files: "GamePlay" is assets/scenes/GamePlay.json, {"objects": [...]} in the
// scene/template format (docs/levels.md). Installed as the scene manager's builder.
struct SceneLoader {
    // Builds the scene's objects into the active scene (the one being loaded) and wakes them.
    // False when there is no such file, or, with one log line, when it is not valid (then
    // nothing of it is left).
    static bool Build(const std::string& name, Scene& scene);
    static SceneBuilder Builder();
    // Whether the asset folders hold a scene file of that name.
    static bool Exists(const std::string& name);
};

}  // namespace pr
