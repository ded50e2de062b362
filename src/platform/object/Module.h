#pragma once

namespace pr {

class Object;
class Scene;

// An engine part that joins the frame at fixed places (physics, tweens, animators, audio,
// rendering, services). Hooks run in the order the modules were added.
class Module {
  public:
    virtual ~Module() = default;
    virtual void BeginFrame() {}               // after input is sampled
    virtual void FixedStep(float /*dt*/) {}    // after FixedUpdate, once per fixed step
    virtual void AfterUpdate(float /*dt*/) {}  // with routines and delayed calls: tweens
    virtual void Advance(float /*dt*/) {}      // animators and particles
    virtual void Render() {}
    virtual void EndFrame() {}                     // after destruction and scene loads
    virtual void OnDestroying(Object& /*obj*/) {}  // an object or component is going
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
};

}  // namespace pr
