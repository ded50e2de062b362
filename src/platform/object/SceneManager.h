#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Scene.h"

namespace pr {

// Builds a scene's objects by name; false when no such scene exists or it cannot be read.
using SceneBuilder = std::function<bool(const std::string& name, Scene& scene)>;
// Whether a scene of that name exists (a load of any other name is refused).
using SceneExists = std::function<bool(const std::string& name)>;

// The loaded scenes: the active one and the scene of objects that survive loads.
class SceneManager {
  public:
    SceneManager();
    ~SceneManager();
    void SetBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    void SetExists(SceneExists exists) { exists_ = std::move(exists); }
    // False only when a test of existence is set and says no.
    bool Exists(const std::string& name) const { return !exists_ || exists_(name); }
    // Asks for a load at the end of the frame; the last request of a frame wins.
    void LoadScene(const std::string& name) { pending_ = name; }
    const std::optional<std::string>& pendingLoad() const { return pending_; }
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    // Every loaded scene, the surviving objects' scene last.
    std::vector<Scene*> loaded() const;

  private:
    friend class World;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    SceneBuilder builder_;
    SceneExists exists_;
};

// Engine-style shorthands for the current world.
namespace SceneManagement {
void LoadScene(const std::string& name);
std::string ActiveSceneName();
}  // namespace SceneManagement

}  // namespace pr
