/*
 * Plays one state's clip at a time on an object and the objects below it. Each Advance takes at
 * most one transition, moves the state time, fires the events passed and then writes the pose.
 * State changes all go through Enter, which raises a counter and drops the track bindings; the
 * next pose finds its targets again. Events can call any operation, including one that plays
 * another state, so the code compares that counter after firing and gives up the old step if it
 * has moved.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/tween/AnimationModule.h"
#include "platform/ui/RectTransform.h"

namespace pr {

namespace {

using Property = AnimationClip::Property;
// currentStateName returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;
// A looping clip crosses at most this many loops in one step (events of skipped loops drop).
constexpr int kMaxLoopsPerStep = 4;
// State time adds up frame steps: the margin absorbs their rounding, as for the clocks.
constexpr double kTimeEpsilon = 1e-6;

// Field values written at run time: references resolve against the animator's tree, at once.
class RuntimeContext : public LoadContext {
  public:
    explicit RuntimeContext(GameObject* root) : root_(root) {}
    void AddFixup(std::function<std::optional<std::string>()> fixup) override {
        fixups_.push_back(std::move(fixup));
    }
    GameObject* FindByPath(const std::string& path) override {
        if (!root_) return nullptr;
        Transform* t = root_->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Fields are read first and this runs afterwards, as reading may queue references to resolve.
    // The first failure ends it and is returned.
    FieldError Finish() {
        for (auto& f : fixups_)
            if (auto err = f()) return err;
        return std::nullopt;
    }

  private:
    GameObject* root_;
    std::vector<std::function<std::optional<std::string>()>> fixups_;
};

FieldError TextOf(const json& j, const char* key, std::string& out) {
    if (!j.contains(key)) return std::nullopt;
    if (!j[key].is_string()) return std::string(key) + ": expected a text";
    out = j[key].get<std::string>();
    return std::nullopt;
}

// Null both for a component of an unregistered type and for a type that lacks the field.
const FieldInfo* FieldOf(const Component& c, const char* field) {
    const TypeInfo* type = TypeRegistry::Get().TypeOf(c);
    return type ? type->FindField(field) : nullptr;
}

}  // namespace

// Built on first use, so a registration made during static initialisation works whatever the order
// of the source files. Targets are only appended, which keeps the indices stored in bindings
// valid.
std::vector<Animator::ColorTarget>& Animator::ColorTargets() {
    static std::vector<ColorTarget> targets;
    return targets;
}

void Animator::OnEnable() {
    if (auto* m = AnimationModule::Current()) m->Add(this);
    // From here on Play no longer marks its state as pending. An unknown default state gives -1,
    // which leaves the animator without a state.
    registered_ = true;
    // Each switch-on starts over in the default state, unless a state was asked for already.
    if (!playPending_) Enter(FindState(defaultState), 0);
    playPending_ = false;
}

void Animator::OnDisable() {
    // The current state and its time are left as they are. A Play made while switched off is
    // marked pending and so survives the next OnEnable.
    registered_ = false;
    if (auto* m = AnimationModule::Current(false)) m->Remove(this);
}

void Animator::OnDestroy() {
    OnDisable();
}

// The first state with the name wins when there are duplicates; -1 means none.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(const std::string& name) const {
    return FindState(name) >= 0;
}

const std::string& Animator::currentStateName() const {
    // The upper bound is checked because `states` is public and may have been shortened since the
    // state was entered.
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name
                                                                       : kEmpty;
}

float Animator::normalizedTime() const {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return 0;
    float len = states[current_].clip.length;
    // A clip of no length counts as played once, so a transition without a parameter can leave it
    // at once. The margin makes a time of 0.9999995 in a one-second clip count as complete.
    return len > 0 ? static_cast<float>((time_ + kTimeEpsilon) / len) : 1.0f;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int index = FindState(state);
    if (index < 0) {
        Debug::LogWarning("Animator on \"" + name() + "\" has no state \"" + state + "\".");
        return;
    }
    // A start of 0.5 in a two-second clip enters at one second, and a negative start counts as 0.
    // A start past the end is not limited here: Advance pulls a non-looping state back to its
    // length.
    Enter(index, std::max(0.0f, normalizedTime) * states[index].clip.length);
    if (!registered_) playPending_ = true;
}

// Entering the state that is already playing restarts it and counts as a new entry. A state of -1
// means none, and is never fresh.
void Animator::Enter(int state, float time) {
    current_ = state;
    time_ = time;
    fresh_ = state >= 0;
    World* w = World::Current();
    enteredFrame_ = w ? w->time().frameCount : 0;
    finished_ = false;
    ++entries_;
    // Also forgets the last sprite key written, so the new entry writes its first sprite even if
    // the same state is entered again.
    bindings_.clear();
}

Animator::Parameter* Animator::FindParameter(const std::string& name) {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = FindParameter(name)) {
        p->value = value;
        return;
    }
    // A parameter that only transitions name is still a parameter.
    for (auto& t : transitions)
        if (t.parameter == name) {
            // Declares the parameter on first use, so later SetBool and GetBool calls find it in
            // the list.
            parameters.push_back({name, value});
            return;
        }
    // Warns once per name. The same list also holds the event and path warnings, whose keys carry
    // a prefix to keep them apart from parameter names.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Debug::LogWarning("Animator on \"" + this->name() + "\" has no parameter \"" + name +
                          "\".");
    }
}

bool Animator::GetBool(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return p.value;
    // An unknown parameter reads as false, so a transition that waits for false on an undeclared
    // parameter fires.
    return false;
}

// List order is priority: the first transition that fires and has an existing target is taken, and
// the rest wait for a later step. Parameters are not reset by firing.
bool Animator::TryTransition() {
    const std::string& now = currentStateName();
    for (auto& t : transitions) {
        // Skipping the current state keeps an "any" transition from restarting its target on each
        // step while its parameter stays set, such as isWin staying true during Win.
        if (t.to == now || (t.from != "any" && t.from != now)) continue;
        // For a looping state this becomes true after the first loop and stays true.
        bool fire = t.parameter.empty() ? current_ >= 0 && normalizedTime() >= 1.0f
                                        : GetBool(t.parameter) == t.value;
        if (!fire) continue;
        int to = FindState(t.to);
        if (to < 0) continue;
        Enter(to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    // Fields set after the animator was switched on (made in code) still pick the default.
    if (current_ < 0 && !defaultState.empty()) Enter(FindState(defaultState), 0);
    // Runs before time moves, so a clip that ends in one step shows its last pose, and a
    // transition waiting for that end fires in the next step.
    TryTransition();
    if (current_ < 0) return;
    const State& st = states[current_];
    float len = st.clip.length;
    double from = time_;
    bool includeFrom = fresh_;
    // Entered during this frame: this step shows the start. Entered before it (between
    // frames): a frame of time has already passed, as for tweens.
    World* w = World::Current();
    bool enteredNow = fresh_ && w && enteredFrame_ == w->time().frameCount;
    // Both speeds multiply: an animator speed of 2 and a state speed of 0.5 cancel out. A looping
    // state's time keeps growing here and is wrapped only when sampled.
    if (!enteredNow) time_ += dt * speed * st.speed;
    fresh_ = false;
    // Snaps to the exact length, so a sum that stops at 0.9999999 of one second still reaches the
    // last key and passes the end test below.
    if (!st.loop && time_ + kTimeEpsilon >= len) time_ = len;
    uint64_t entry = entries_;
    // A step in which no time passes fires nothing unless the state is fresh, so a paused or
    // finished state does not repeat its events.
    if (time_ > from || includeFrom) FireEvents(from, time_, includeFrom);
    if (entry != entries_ || current_ < 0) return;  // an event played another state
    // The last pose is already written, so the clip no longer overrides what other code does to
    // these objects. Transitions are still tried above.
    if (finished_) return;
    ApplyPose();
    if (!st.loop && time_ >= len) finished_ = true;
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
    const State& st = states[current_];
    const auto& events = st.clip.events;
    if (events.empty()) return;
    float len = st.clip.length;
    // Remembered so the loop can tell that an event entered a state, even the same one again. The
    // remaining events then belong to a playback that is over and are dropped.
    uint64_t entry = entries_;
    Ref<Animator> self(this);
    auto fire = [&](double at, bool first) {
        for (auto& e : events) {
            double t = at + e.time;
            // The window leaves out its start and includes its end, so neighbouring steps never
            // share an event: one at 0.5 fires in the step from 0.4 to 0.5, not in the next. The
            // first step of a state includes its start, otherwise an event at time 0 would be
            // lost.
            bool after = first ? t + kTimeEpsilon >= from : t > from + kTimeEpsilon;
            if (!after || t > to + kTimeEpsilon) continue;
            CallEvent(e);
            if (!self || entry != entries_) return false;
        }
        return true;
    };
    if (!st.loop || len <= 0) {
        fire(0, includeFrom);
        return;
    }
    // Loop k places an event at k times the length plus its own time. With a length of 1, a step
    // from 0.9 to 2.1 covers loops 0 to 2, and an event at 0.5 fires once, at 1.5.
    long long firstLoop = static_cast<long long>(std::floor((from - kTimeEpsilon) / len));
    long long lastLoop = static_cast<long long>(std::floor((to + kTimeEpsilon) / len));
    // Keeps the latest loops: a step from 0 to 10 with a length of 1 tries only loops 7 to 10.
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep + 1);
    for (long long k = firstLoop; k <= lastLoop; ++k)
        if (!fire(static_cast<double>(k) * len, includeFrom)) return;
}

// Calls the operation on components of the animator's own object only, whichever objects the
// tracks move. One success is enough: failures are reported only when no component took the call.
void Animator::CallEvent(const AnimationClip::Event& e) {
    GameObject* go = gameObject();
    if (!go) return;
    bool called = false;
    std::string error;
    const TypeInfo* wanted = e.component.empty() ? nullptr : TypeRegistry::Get().Find(e.component);
    if (!e.component.empty() && !wanted) error = "no component type " + e.component;
    // Copy the list: an operation may add components.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        // An operation called earlier in this loop may have removed this component.
        if (!c) continue;
        const TypeInfo* type = TypeRegistry::Get().TypeOf(*c);
        if (!type || !type->FindOperation(e.function)) continue;
        // A component type given by the event also matches types derived from it. An unknown type
        // name matches nothing, rather than falling back to every component.
        if (!e.component.empty() && (!wanted || !type->IsA(*wanted))) continue;
        if (auto err = CallOperation(*c, e.function, e.arg)) {
            error = *err;
            continue;
        }
        called = true;
    }
    if (called) return;
    std::string key = "event:" + e.function;
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Debug::LogWarning("Animation event \"" + e.function + "\" on \"" + name() +
                      "\": " + (error.empty() ? "no component has that operation" : error) + ".");
}

void Animator::Bind() {
    const State& st = states[current_];
    // A track with no target still gets an empty entry, so the sizes match and ApplyPose does not
    // search again each step. An object that appears at the path later is picked up only after the
    // next Enter.
    bindings_.assign(st.clip.tracks.size(), Binding{});
    for (size_t i = 0; i < st.clip.tracks.size(); ++i) {
        const auto& track = st.clip.tracks[i];
        Binding& b = bindings_[i];
        Transform* t = track.path.empty() ? transform() : transform()->Find(track.path);
        if (!t) {
            std::string key = "path:" + track.path;
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                warned_.push_back(key);
                Debug::LogWarning("Animator on \"" + name() + "\": nothing at \"" + track.path +
                                  "\".");
            }
            continue;
        }
        b.object = t->gameObject();
        bool colour = track.property == Property::Color || track.property == Property::Alpha;
        // Position, scale, rotation and active tracks need only the object.
        if (!colour && track.property != Property::Sprite) continue;
        // The first component that can take the value wins. For colours, registered targets are
        // tried before the component's "color" field.
        for (auto& c : t->gameObject()->components()) {
            if (colour) {
                auto& targets = ColorTargets();
                for (size_t k = 0; k < targets.size() && !b.component; ++k)
                    if (targets[k].is(*c))
                        b.component = c.get(), b.colorTarget = static_cast<int>(k);
            }
            if (b.component) break;
            if (const FieldInfo* f = FieldOf(*c, colour ? "color" : "sprite")) {
                b.component = c.get();
                b.field = f;
                break;
            }
        }
    }
}

void Animator::ApplyPose() {
    const State& st = states[current_];
    // Enter empties the list, so a size mismatch means the state has not been bound yet. A clip
    // without tracks matches at zero and needs no binding.
    if (bindings_.size() != st.clip.tracks.size()) Bind();
    for (size_t i = 0; i < st.clip.tracks.size(); ++i) ApplyTrack(st.clip.tracks[i], bindings_[i]);
}

void Animator::ApplyTrack(const AnimationClip::Track& track, Binding& b) {
    GameObject* go = b.object.get();
    if (!go) return;
    Transform* t = go->transform();
    const State& st = states[current_];
    float len = st.clip.length;
    // At 2.5 seconds, a looping one-second clip is sampled at 0.5, while a non-looping one is held
    // at 1. A loop at an exact multiple of its length shows the start, not the end.
    float at = static_cast<float>(st.loop && len > 0 ? std::fmod(time_, len)
                                                     : std::min<double>(time_, len));
    auto v = AnimationClip::Sample(track, at);
    switch (track.property) {
        case Property::Position:
            // A UI object's position keys are anchored positions, so that the motion keeps to
            // its anchors on every screen shape.
            if (auto* rt = dynamic_cast<RectTransform*>(t)) {
                rt->SetAnchoredPosition({v[0], v[1]});
                rt->localPosition.z = v[2];
            } else {
                t->localPosition = Vec3{v[0], v[1], v[2]};
            }
            return;
        case Property::Scale:
            t->localScale = Vec3{v[0], v[1], v[2]};
            return;
        case Property::Rotation:
            t->localRotation = v[0];
            return;
        case Property::Active:
            // Called on a change only, since the pose is written again on every step.
            if (go->activeSelf() != (v[0] > 0.5f)) go->SetActive(v[0] > 0.5f);
            return;
        default:
            break;
    }
    Component* c = b.component.get();
    if (!c) return;
    RuntimeContext ctx(gameObject());
    if (track.property == Property::Sprite) {
        size_t key = AnimationClip::KeyIndexAt(track, at);
        // A sprite is written only when the key in force changes, so other code can replace it
        // between keys. The initial index matches no key, so the first pose writes one.
        if (key == b.lastKey || !b.field) return;
        // Set before reading, so a key that fails warns once and not on every step.
        b.lastKey = key;
        // References are resolved only if the read itself succeeded.
        if (auto err = b.field->read(*c, track.keys[key].raw, ctx); err || (err = ctx.Finish()))
            Debug::LogWarning("Animator on \"" + name() + "\": sprite key: " + *err);
        return;
    }
    Color now;
    if (b.colorTarget >= 0) {
        now = ColorTargets()[b.colorTarget].get(*c);
    } else if (b.field) {
        ReadColor(b.field->write(*c), now);
    }
    // An alpha track keeps the current red, green and blue, so it works on top of a colour track
    // listed before it. A colour track listed after it overwrites the alpha with its own.
    Color next = track.property == Property::Alpha ? Color{now.r, now.g, now.b, v[0]}
                                                   : Color{v[0], v[1], v[2], v[3]};
    if (b.colorTarget >= 0) {
        ColorTargets()[b.colorTarget].set(*c, next);
    } else if (b.field) {
        b.field->read(*c, FieldCodec<Color>::Write(next), ctx);
    }
}

// Field codecs of the template form.

FieldError FieldCodec<Animator::State>::Read(const json& j, Animator::State& v, LoadContext&) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        return "a state needs a \"name\"";
    // Resets every field first, so those absent from the JSON get their defaults: no loop, speed 1
    // and an empty clip of length 0.
    v = Animator::State{};
    v.name = j["name"].get<std::string>();
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return "state \"" + v.name + "\": loop is true or false";
        v.loop = j["loop"].get<bool>();
    }
    if (j.contains("speed")) {
        if (!j["speed"].is_number()) return "state \"" + v.name + "\": speed is a number";
        v.speed = j["speed"].get<float>();
    }
    if (j.contains("clip"))
        if (auto err = AnimationClip::Read(j["clip"], v.clip))
            return "state \"" + v.name + "\": " + *err;
    return std::nullopt;
}

json FieldCodec<Animator::State>::Write(const Animator::State& v) {
    return {{"name", v.name}, {"loop", v.loop}, {"speed", v.speed}, {"clip", v.clip.Write()}};
}

FieldError FieldCodec<Animator::Parameter>::Read(const json& j, Animator::Parameter& v,
                                                 LoadContext&) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        return "a parameter needs a \"name\"";
    v.name = j["name"].get<std::string>();
    v.value = false;
    if (j.contains("value")) {
        if (!j["value"].is_boolean()) return "parameter \"" + v.name + "\": value is true or false";
        v.value = j["value"].get<bool>();
    }
    return std::nullopt;
}

json FieldCodec<Animator::Parameter>::Write(const Animator::Parameter& v) {
    return {{"name", v.name}, {"value", v.value}};
}

FieldError FieldCodec<Animator::Transition>::Read(const json& j, Animator::Transition& v,
                                                  LoadContext&) {
    if (!j.is_object() || !j.contains("to") || !j["to"].is_string())
        return "a transition needs a \"to\" state";
    // The defaults set here stay when keys are missing: from any state, no parameter, and a value
    // of true.
    v = Animator::Transition{};
    v.to = j["to"].get<std::string>();
    if (auto err = TextOf(j, "from", v.from)) return "transition to \"" + v.to + "\": " + *err;
    if (auto err = TextOf(j, "parameter", v.parameter))
        return "transition to \"" + v.to + "\": " + *err;
    if (j.contains("value")) {
        if (!j["value"].is_boolean())
            return "transition to \"" + v.to + "\": value is true or false";
        v.value = j["value"].get<bool>();
    }
    return std::nullopt;
}

json FieldCodec<Animator::Transition>::Write(const Animator::Transition& v) {
    json out = {{"from", v.from}, {"to", v.to}, {"value", v.value}};
    // Left out when empty; reading it back gives an empty parameter again, which means the
    // transition waits for its state to have played once.
    if (!v.parameter.empty()) out["parameter"] = v.parameter;
    return out;
}

// The variable exists to run the registration during static initialisation, which lets templates
// name the type "Animator".
static const bool registered = RegisterType<Animator, Behaviour>("Animator");

}  // namespace pr
