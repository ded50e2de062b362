#pragma once
#include <memory>
#include <string>
#include <vector>

namespace pr {

class GameObject;

// A loaded scene: a name and its root objects, in creation order.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(const std::string& name) const;

  private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace pr
