#pragma once
// A state machine of clips on an object. Templates give its states, the default state, bool
// parameters and transitions:
//
//   "Animator": {"defaultState": "idle",
//                "states": [{"name": "idle", "loop": true, "clip": {...}},
//                           {"name": "Win", "clip": {...}}],
//                "parameters": [{"name": "isWin", "value": false}],
//                "transitions": [{"from": "any", "to": "Win", "parameter": "isWin",
//                                 "value": true}]}
//
// A transition without a parameter fires when its `from` state has played once. Animators
// advance after tweens, on game time, only while active and enabled; a state keeps writing
// its pose while it plays and writes its last pose once when a non-looping clip ends.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/FieldCodec.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/render/AnimationClip.h"

namespace pr {

struct FieldInfo;

class Animator : public Behaviour {
  public:
    struct State {
        std::string name;
        AnimationClip clip;
        bool loop = false;
        float speed = 1;
    };
    struct Parameter {
        std::string name;
        bool value = false;
    };
    struct Transition {
        std::string from = "any";
        std::string to;
        std::string parameter;  // empty: when `from` has played once
        bool value = true;
    };

    std::vector<State> states;
    std::string defaultState;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
    float speed = 1;

    // Enters a state from normalizedTime (0 = its start), also when it is already playing.
    // An unknown name logs a warning and changes nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool HasState(const std::string& name) const;
    // Empty before any state was entered.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    // Time in the state over the clip length; past 1 for a looping state (2.5 = mid third loop).
    float normalizedTime() const;
    float stateTime() const { return static_cast<float>(time_); }

    // One step of dt seconds: a transition, then time, the events passed, the pose.
    void Advance(float dt);

    // How colour tracks reach a component type. Without one, a component whose registered
    // type has a "color" field is used through the type registry.
    template <class T>
    static void RegisterColorTarget(std::function<Color(const T&)> get,
                                    std::function<void(T&, Color)> set) {
        ColorTargets().push_back(
            ColorTarget{[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                        [get](const Component& c) { return get(static_cast<const T&>(c)); },
                        [set](Component& c, Color v) { set(static_cast<T&>(c), v); }});
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("states", &Animator::states)
            .Field("defaultState", &Animator::defaultState)
            .Field("parameters", &Animator::parameters)
            .Field("transitions", &Animator::transitions)
            .Field("speed", &Animator::speed)
            .Operation("Play", &Animator::PlayState);
    }

  private:
    struct ColorTarget {
        std::function<bool(const Component&)> is;
        std::function<Color(const Component&)> get;
        std::function<void(Component&, Color)> set;
    };
    // Where one track of the current state writes.
    struct Binding {
        Ref<GameObject> object;
        Ref<Component> component;  // colour, alpha and sprite tracks
        int colorTarget = -1;      // index into ColorTargets(), else through `field`
        const FieldInfo* field = nullptr;
        size_t lastKey = static_cast<size_t>(-1);  // step tracks write on change only
    };
    static std::vector<ColorTarget>& ColorTargets();

    void PlayState(const std::string& state) { Play(state); }
    int FindState(const std::string& name) const;
    void Enter(int state, float time);
    bool TryTransition();
    void FireEvents(double from, double to, bool includeFrom);
    void CallEvent(const AnimationClip::Event& e);
    void Bind();
    void ApplyPose();
    void ApplyTrack(const AnimationClip::Track& track, Binding& b);
    Parameter* FindParameter(const std::string& name);

    int current_ = -1;
    double time_ = 0;     // seconds of clip time since the state was entered
    bool fresh_ = false;  // entered since the last step
    uint64_t enteredFrame_ = 0;
    bool finished_ = false;     // a non-looping state has written its last pose
    bool registered_ = false;   // advanced by the animation module
    bool playPending_ = false;  // Play came before OnEnable: keep that state
    uint64_t entries_ = 0;      // counts state entries, so events can tell a Play happened
    std::vector<Binding> bindings_;
    std::vector<std::string> warned_;
};

template <>
struct FieldCodec<Animator::State> {
    static FieldError Read(const json& j, Animator::State& v, LoadContext& ctx);
    static json Write(const Animator::State& v);
};
template <>
struct FieldCodec<Animator::Parameter> {
    static FieldError Read(const json& j, Animator::Parameter& v, LoadContext& ctx);
    static json Write(const Animator::Parameter& v);
};
template <>
struct FieldCodec<Animator::Transition> {
    static FieldError Read(const json& j, Animator::Transition& v, LoadContext& ctx);
    static json Write(const Animator::Transition& v);
};

}  // namespace pr
