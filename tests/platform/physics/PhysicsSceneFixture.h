#pragma once
// A headless world with the physics module, and a behaviour that writes down the trigger
// messages its object receives.
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsModule.h"

namespace pr::test {

class TriggerLog : public Behaviour {
  public:
    std::vector<std::string> lines;  // "enter Other" / "exit Other"

    void OnTriggerEnter2D(Collider2D* other) override { lines.push_back("enter " + other->name()); }
    void OnTriggerExit2D(Collider2D* other) override { lines.push_back("exit " + other->name()); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class PhysicsScene {
  public:
    TestWorld tw;
    PhysicsModule* physics = tw.world.AddModule(std::make_unique<PhysicsModule>());

    explicit PhysicsScene(Vec2 gravity = {0, 0}) { physics->SetGravity(gravity); }

    GameObject* Make(const std::string& name, Vec2 at = {}, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->localPosition = at;
        return go;
    }
    void Frame(int n = 1) { tw.Frame(n); }
};

using Lines = std::vector<std::string>;

}  // namespace pr::test
