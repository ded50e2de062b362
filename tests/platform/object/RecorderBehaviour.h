#pragma once
// A behaviour that writes every lifecycle call it gets into a shared log.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"

namespace pr::test {

class Recorder : public Behaviour {
  public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

  private:
    void Add(const char* hook) { Log().push_back(name() + "." + hook); }
};

}  // namespace pr::test
