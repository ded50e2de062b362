/*
 * Carries out script commands against a running App and writes answers as JSON lines. Run parses
 * the script, then calls the function in each command's table row; that function returns nothing
 * on success or an error text, which stops the run. Here the app advances only through Frames, by
 * a fixed step, so commands that do not call it act between two frames. Pointer commands turn
 * script coordinates into input positions with ToInput and inject events into the world's input
 * state. Objects are looked up by path for each command, so no object pointer is kept from one
 * command to the next.
 */
#include "platform/host/AutomationDriver.h"

#include <cmath>
#include <iostream>

#include "platform/audio/AudioModule.h"
#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/host/ObjectPath.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ServiceOverlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pr {

using json = nlohmann::json;

namespace {
// The step handed to the app for each frame, in seconds. Script time counts these steps and not
// the clock, so `wait 1` is 50 frames however long they take to run.
constexpr double kFrame = 1.0 / 50.0;

json Vec(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

// Gives "?" for a component whose type is not registered, so a description still lists it.
std::string TypeName(const Component& c) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(c);
    return t ? t->name : "?";
}

// A component of `go` by registered type name (the type or a subclass of it).
Component* FindComponent(GameObject* go, const std::string& type) {
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    if (!info) return nullptr;
    for (auto& c : go->components())
        if (info->isInstance(*c)) return c.get();
    return nullptr;
}
}  // namespace

json DescribeObject(const GameObject& go) {
    json comps = json::array();
    for (auto& c : go.components()) comps.push_back(TypeName(*c));
    return {{"name", go.name},
            {"activeSelf", go.activeSelf()},
            {"activeInHierarchy", go.activeInHierarchy()},
            {"position", Vec(go.transform()->position())},
            {"localScale", Vec(go.transform()->localScale)},
            {"components", comps}};
}

// Recurses through the children, inactive ones included. "active" is the object's own flag, so a
// child can show true under an inactive parent, and an object without children has no "children"
// key at all.
json DescribeTree(const GameObject& go) {
    json j{{"name", go.name}, {"active", go.activeSelf()}};
    if (go.childCount() > 0) {
        json kids = json::array();
        for (auto& ch : go.children()) kids.push_back(DescribeTree(*ch));
        j["children"] = kids;
    }
    return j;
}

AutomationDriver::AutomationDriver(class App& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

// Parsing finishes before the first command runs, so a script with a parse error returns 2 without
// having touched the game.
int AutomationDriver::Run(std::istream& script) {
    ScriptParseResult parsed = ParseScript(script);
    if (parsed.error) {
        err_ << "script: " << *parsed.error << "\n";
        return 2;
    }
    return Run(parsed.commands);
}

int AutomationDriver::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        // Checked before each command: once the game has asked to quit, the remaining commands are
        // skipped and the result is still 0.
        if (app_.quitRequested()) break;
        // A caller can pass commands that did not go through the reader, and one without a table
        // row has no function to call. Commands before it have already run by then.
        if (!c.verb) {
            err_ << "script: line " << c.line << ": not a checked command\n";
            return 2;
        }
        if (auto err = c.verb->run(*this, c)) {
            err_ << "script: line " << c.line << ": " << *err << "\n";
            return 1;
        }
    }
    return 0;
}

json AutomationDriver::TakeAudio() {
    // An explicit array, since a default json value is null: without an audio module the answer is
    // [] and not null.
    json out = json::array();
    AudioModule* audio = app_.world().GetModule<AudioModule>();
    if (!audio) return out;
    for (const AudioEvent& e : audio->TakeEvents()) {
        json j{{"kind", AudioEventKindName(e.kind)}, {"frame", e.frame}};
        // Source and clip are left out when empty, unlike in TakeSounds, where each entry has the
        // same five keys.
        if (!e.source.empty()) j["source"] = e.source;
        if (!e.clip.empty()) j["clip"] = e.clip;
        j["volume"] = e.volume;
        out.push_back(std::move(j));
    }
    return out;
}

json AutomationDriver::TakeSounds() {
    json out = json::array();
    AudioModule* audio = app_.world().GetModule<AudioModule>();
    if (!audio) return out;
    for (const AudioEvent& e : audio->TakeSounds()) {
        out.push_back({{"clip", e.clip},
                       {"source", e.source},
                       {"volume", e.volume},
                       {"kind", AudioEventKindName(e.kind)},
                       {"frame", e.frame}});
    }
    return out;
}

ScriptOutcome AutomationDriver::Print(const json& j) {
    // dump() without an indent keeps the answer on one line, and the flush lets a program reading
    // through a pipe see it before the next command runs.
    out_ << j.dump() << "\n" << std::flush;
    return std::nullopt;
}

ScriptOutcome AutomationDriver::Frames(long n) {
    // A quit request ends the loop early and still counts as success; Run then stops before the
    // next command. Zero or a negative count runs no frame.
    for (long i = 0; i < n && !app_.quitRequested(); ++i) app_.Frame(kFrame);
    return std::nullopt;
}

// Rounds up, so a wait is never shorter than asked: 0.05 s is 2.5 frames and becomes 3. The small
// subtraction keeps a quotient that lands a hair above a whole number, such as 5.0000000001, from
// costing an extra frame.
long AutomationDriver::FramesOf(double seconds) {
    return static_cast<long>(std::ceil(seconds / kFrame - 1e-9));
}

// Input positions have y going up from the bottom edge, while script points count y down from the
// top. On a canvas 1920 high, the script point (100, 200) becomes (100, 1720). World points
// already have y going up and are not flipped.
Vec2 AutomationDriver::ToInput(double x, double y, bool world) const {
    if (world) {
        Camera* cam = Camera::main();
        if (cam) return cam->WorldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0});
        // Without a main camera the world origin falls on the middle of the canvas. At 100 pixels
        // per unit on a 1080 by 1920 canvas, world (1, -2) gives (640, 760).
        Camera fallback;  // the default camera, centred at the origin
        const Vec2 mid = Screen::fit().canvas * 0.5f;
        return {mid.x + static_cast<float>(x) * fallback.pixelsPerUnit(),
                mid.y + static_cast<float>(y) * fallback.pixelsPerUnit()};
    }
    return {static_cast<float>(x), Screen::fit().canvas.y - static_cast<float>(y)};
}

ScriptOutcome AutomationDriver::Pref(const std::string& key) {
    auto v = app_.world().prefs().Get(key);
    // Stays null for a key that is not stored, so a missing key is an answer and not an error.
    // Otherwise the visit keeps the stored value's own type in the JSON.
    json value = nullptr;
    if (v) std::visit([&](auto& x) { value = x; }, *v);
    return Print({{"key", key}, {"value", value}});
}

ScriptOutcome AutomationDriver::Tree(const std::vector<std::string>& w) {
    json roots = json::array();
    // Two words mean a path was given. Both cases print a list, with a single root for a path and
    // the roots of all loaded scenes without one.
    if (w.size() == 2) {
        GameObject* go = FindByPath(w[1]);
        if (!go) return "nothing at " + w[1];
        roots.push_back(DescribeTree(*go));
    } else {
        for (Scene* s : app_.world().scenes().loaded())
            for (auto& r : s->roots()) roots.push_back(DescribeTree(*r));
    }
    return Print({{"tree", roots}});
}

// Only injects the event and runs no frame, so the script has to step frames itself between down,
// move and up if the game is to see them in separate frames.
ScriptOutcome AutomationDriver::Pointer(const ScriptCommand& c) {
    using K = InputEvent::Kind;
    const bool touch = c.words[0] == "touch";
    const std::string& action = c.words[1];
    InputEvent e{};
    if (action == "up") {
        e.kind = touch ? K::TouchUp : K::PointerUp;
        // `up` takes no coordinates, so the release happens where the input state last has the
        // pointer.
        e.position = app_.world().input().pointerPosition();
    } else {
        // Five words are name, action, X, Y and the optional `world`.
        bool world = c.words.size() == 5;
        e.position = ToInput(c.numbers[2], c.numbers[3], world);
        if (action == "down")
            e.kind = touch ? K::TouchDown : K::PointerDown;
        else
            e.kind = touch ? K::TouchMove : K::PointerMove;
    }
    app_.world().input().Inject(e);
    return std::nullopt;
}

ScriptOutcome AutomationDriver::Drag(const ScriptCommand& c) {
    const std::vector<double>& n = c.numbers;
    bool world = c.words.size() == 7;
    Vec2 a = ToInput(n[1], n[2], world);
    Vec2 b = ToInput(n[3], n[4], world);
    // At least one move step, which also keeps the division below from dividing by zero. A drag of
    // 10 frames runs 12 in all: one for the press, ten for the moves and one for the release.
    long frames = std::max(1L, std::lround(n[5]));
    InputState& in = app_.world().input();
    in.Inject({InputEvent::Kind::PointerDown, a});
    Frames(1);
    for (long i = 1; i <= frames; ++i) {
        // Starting at 1 puts the first move already off the start point and the last one exactly
        // on b, where the release follows.
        in.Inject(
            {InputEvent::Kind::PointerMove, Vec2::Lerp(a, b, static_cast<float>(i) / frames)});
        Frames(1);
    }
    in.Inject({InputEvent::Kind::PointerUp, b});
    Frames(1);
    return std::nullopt;
}

ScriptOutcome AutomationDriver::Click(const std::string& path) {
    GameObject* go = FindByPath(path);
    if (!go) return "nothing at " + path;
    Vec2 at;
    // The position comes from the first that applies: the rectangle's centre, the sprite's centre,
    // then the plain position. A rectangle's centre is used as an input position directly, while
    // the other two are world points and go through ToInput.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        at = rt->WorldRect().center();
    } else if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        Rect b = sr->bounds();
        Vec2 c = b.center();
        at = ToInput(c.x, c.y, true);
    } else {
        Vec3 p = go->transform()->position();
        at = ToInput(p.x, p.y, true);
    }
    InputState& in = app_.world().input();
    in.Inject({InputEvent::Kind::PointerMove, at});
    // Move and press share a frame and the release gets the next, so the game sees the button held
    // for one frame. The object is not used after the first frame, so a click that destroys it
    // does no harm here.
    in.Inject({InputEvent::Kind::PointerDown, at});
    Frames(1);
    in.Inject({InputEvent::Kind::PointerUp, at});
    Frames(1);
    return std::nullopt;
}

ScriptOutcome AutomationDriver::WaitUntil(const ScriptCommand& c) {
    const std::vector<std::string>& w = c.words;
    bool want = w[3] == "true";
    double timeout = c.numbers[4];
    // The state is tested before the time limit, so a timeout of 0 still tests once. With 0.04 it
    // tests at 0, 0.02 and 0.04 and runs two frames before giving up; the 1e-9 absorbs rounding in
    // the summed steps.
    for (double waited = 0;; waited += kFrame) {
        GameObject* go = FindByPath(w[1]);
        if (go && go->activeInHierarchy() == want) return std::nullopt;
        // An object that cannot be found counts as inactive, so waiting for false also ends when
        // it is destroyed.
        if (!go && !want) return std::nullopt;
        if (waited + 1e-9 >= timeout) {
            return "timed out after " + w[4] + " s waiting for " + w[1] + " to be " +
                   (want ? "active" : "inactive");
        }
        if (app_.quitRequested()) return "the game quit while waiting for " + w[1];
        Frames(1);
    }
}

ScriptOutcome AutomationDriver::Call(const ScriptCommand& command) {
    const std::vector<std::string>& w = command.words;
    GameObject* go = FindByPath(w[1]);
    if (!go) return "nothing at " + w[1];
    auto dot = w[2].find('.');
    std::string type = w[2].substr(0, dot), op = w[2].substr(dot + 1);
    Component* c = FindComponent(go, type);
    if (!c) return w[1] + " has no " + type;
    OpArg arg = command.value;
    // A text operation takes whatever was written as text.
    const TypeInfo* info = TypeRegistry::Get().TypeOf(*c);
    const OperationInfo* opInfo = info ? info->FindOperation(op) : nullptr;
    // The reader may have turned the word into a number. For an operation that takes text, the
    // word as written replaces it, so `007` arrives as "007" and not as 7.
    if (opInfo && opInfo->arg == ArgKind::String && w.size() == 4) arg = w[3];
    return CallOperation(*c, op, arg);
}

ScriptOutcome AutomationDriver::Get(const std::vector<std::string>& w) {
    GameObject* go = FindByPath(w[1]);
    if (!go) return "nothing at " + w[1];
    if (w.size() == 2) {
        return Print(DescribeObject(*go));
    }
    auto dot = w[2].find('.');
    std::string type = w[2].substr(0, dot), field = w[2].substr(dot + 1);
    // "Transform" goes straight to the object's transform, whatever its concrete type. The field
    // is then looked up on that concrete type, so a RectTransform's own registered fields can be
    // read under this name too.
    Component* c = type == "Transform" ? go->transform() : FindComponent(go, type);
    if (!c) return w[1] + " has no " + type;
    const TypeInfo* info = TypeRegistry::Get().TypeOf(*c);
    const FieldInfo* f = info ? info->FindField(field) : nullptr;
    if (!f) return type + " has no field " + field;
    return Print({{"path", w[1]}, {"field", w[2]}, {"value", f->write(*c)}});
}

ScriptOutcome AutomationDriver::Text(const std::string& path) {
    GameObject* go = FindByPath(path);
    if (!go) return "nothing at " + path;
    // The pr:: is needed because inside this class the plain name Text means this method. The
    // object's own label wins over one in its children.
    auto* t = go->GetComponent<pr::Text>();
    if (!t) t = go->GetComponentInChildren<pr::Text>(true);
    if (!t) return path + " has no text label";
    return Print({{"path", path}, {"text", t->text}});
}

ScriptOutcome AutomationDriver::AppCommand(const std::string& what) {
    // The final branch takes any other word as quit, relying on the command table to let only
    // pause, resume and quit through.
    if (what == "pause")
        app_.Pause(true);
    else if (what == "resume")
        app_.Pause(false);
    else
        app_.world().RequestQuit();
    return std::nullopt;
}

ScriptOutcome AutomationDriver::Key(const std::string& name) {
    static const std::pair<const char*, KeyCode> keys[] = {{"escape", KeyCode::Escape},
                                                           {"back", KeyCode::Escape},
                                                           {"space", KeyCode::Space},
                                                           {"return", KeyCode::Return},
                                                           {"backspace", KeyCode::Backspace}};
    for (auto& [n, k] : keys)
        if (name == n) {
            // A key the overlay takes is not injected, so the game does not react to it as well;
            // the command still succeeds.
            if (Services* s = GameServices(); s && ServiceOverlay::TakesKey(*s))
                return std::nullopt;  // the ad on screen has it
            InputEvent e{InputEvent::Kind::Key, {}};
            e.key = k;
            app_.world().input().Inject(e);
            return std::nullopt;
        }
    return "unknown key " + name;
}

}  // namespace pr
