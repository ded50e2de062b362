/*
 * Starts with two empty scenes, so an active scene exists before any load, and forwards the free
 * functions to the current world's manager. Those functions need a current world.
 */
#include "platform/object/SceneManager.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace pr {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

std::vector<Scene*> SceneManager::loaded() const {
    return {active_.get(), persistent_.get()};
}

namespace SceneManagement {
void LoadScene(const std::string& name) {
    World::Current()->scenes().LoadScene(name);
}
std::string ActiveSceneName() {
    return World::Current()->scenes().activeScene()->name();
}
}  // namespace SceneManagement

}  // namespace pr
