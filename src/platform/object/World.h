#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/Module.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneManager.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TimeState.h"

namespace pr {

class Behaviour;
class Component;
class GameObject;
class PrefStore;

// One running engine: scenes, behaviours, time, input, routines, delayed calls, the
// preference store and the modules. Exactly one is current; the static facades (Time, Input,
// PlayerPrefs, SceneManager operations) reach it through Current().
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // One frame of the given real duration (the headless host passes exactly 0.02 s).
    void Frame(double realDt);

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    PrefStore& prefs() { return *prefs_; }

    template <class M>
    M* AddModule(std::unique_ptr<M> m) {
        M* raw = m.get();
        modules_.push_back(std::move(m));
        moduleByType_[typeid(M)] = raw;
        return raw;
    }
    template <class M>
    M* GetModule() const {
        auto it = moduleByType_.find(typeid(M));
        return it == moduleByType_.end() ? nullptr : static_cast<M*>(it->second);
    }
    const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }

    // Destruction takes effect at the end of the frame (children and components with it).
    void Destroy(Object* obj);
    // Destroys now rather than at the end of the frame. Only objects that had their Awake get
    // OnDisable/OnDestroy, so a dormant tree that failed to load goes without lifecycle calls.
    void DestroyImmediate(Object* obj);
    // Runs Awake/OnEnable for a dormant tree (a template that is now complete).
    void Wake(GameObject* root);
    void DontDestroyOnLoad(GameObject* obj);
    // Loads a scene now rather than at the end of the frame (the start scene).
    void LoadSceneNow(const std::string& name);

    // Lifecycle bookkeeping used by GameObject and Behaviour.
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void WakeBehaviour(Behaviour* b);   // Awake once, then OnEnable when active and enabled
    void SleepBehaviour(Behaviour* b);  // OnDisable, and its routines end
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    void ApplicationPause(bool paused);
    void ApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Immediately destroys every object of every scene (shutdown and tests).
    void DestroyAll();

  private:
    void RunPendingStarts();
    void RunFixedSteps();
    void LoadPendingScene();
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);
    void RunStartAndUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void DestroyNow(Object* obj);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CompactBehaviours();

    TimeState time_;
    InputState input_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::unique_ptr<PrefStore> prefs_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::unordered_map<std::type_index, Module*> moduleByType_;
    std::vector<Behaviour*> behaviours_;  // creation order; nullptr where one has gone
    std::vector<Ref<Object>> destroyQueue_;
    bool quitRequested_ = false;
    World* previous_ = nullptr;
};

// Shorthands in the engine's style.
void Destroy(Object* obj);
// Defined where GameObject is complete: here its pointer would not convert to Object*, and the
// call would pick this overload again.
void Destroy(const Ref<GameObject>& obj);
void DontDestroyOnLoad(GameObject* obj);

// The first live, active component of type T, in creation order for behaviours.
template <class T>
T* FindObjectOfType();

}  // namespace pr

#include "platform/object/FindObject.h"
