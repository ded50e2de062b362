/*
 * Checks the animator from template JSON to moving objects: fields are read through the type
 * registry, the object is woken, and frames of fixed length advance the current state, whose clip
 * writes tracks to objects by path and calls events on the animator's own object. Clip reading and
 * sampling are also tested on their own. Animators that play are built dormant and filled before
 * waking, since waking enters the default state. Expected values come from frame count times frame
 * length, so changing a step or a key time shifts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/render/Animator.h"
#include "platform/tween/AnimationModule.h"

namespace pr::test {

// Receives animation events and carries a colour, as a sprite renderer would.
class AnimProbe : public Behaviour {
  public:
    std::vector<std::string> calls;
    Color color = Color::white();
    std::string sprite;
    int spriteWrites = 0;
    void Hit(int n) { calls.push_back("Hit " + std::to_string(n)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Ping() { calls.push_back("Ping"); }
    template <class B>
    static void Reflect(B& t) {
        // These names are what clips use: tracks reach color and sprite as fields, and events
        // reach Hit, Say and Ping as operations, so renaming one here breaks the JSON below.
        t.Field("color", &AnimProbe::color)
            .Field("sprite", &AnimProbe::sprite)
            .Operation("Hit", &AnimProbe::Hit)
            .Operation("Say", &AnimProbe::Say)
            .Operation("Ping", &AnimProbe::Ping);
    }
};
// Runs during static initialisation, so the type is known before any test builds a probe; the bool
// exists just to trigger the call.
static const bool probeRegistered = RegisterType<AnimProbe, Behaviour>("TestAnimProbe");

namespace {

using json = nlohmann::json;

class NoRefs : public LoadContext {
  public:
    void AddFixup(std::function<std::optional<std::string>()>) override {}
    GameObject* FindByPath(const std::string&) override { return nullptr; }
};

// Reads the animator's fields from template JSON through the type registry.
std::optional<std::string> ReadFields(Animator& a, const json& fields) {
    const TypeInfo* type = TypeRegistry::Get().Find("Animator");
    if (!type) return "Animator is not registered";
    NoRefs ctx;
    // This json type keeps keys sorted, so defaultState is read first, then parameters, states and
    // transitions, whatever the order in the text. Reading stops at the first error; fields read
    // before it keep their new values.
    for (auto& [key, value] : fields.items()) {
        const FieldInfo* f = type->FindField(key);
        if (!f) return "no field " + key;
        if (auto err = f->read(a, value, ctx)) return key + ": " + *err;
    }
    return std::nullopt;
}

// Win gives no length, so it lasts until its latest key, at 1.0 s. The transition from any waits
// for isWin; the one from Win names no parameter and is taken once Win has ended.
const json kTemplate = json::parse(R"({
  "defaultState": "idle",
  "states": [
    {"name": "idle", "loop": true, "clip": {"length": 1.0, "tracks": [
        {"path": "Hand", "property": "rotation", "keys": [[0, 0], [1, 90]]}]}},
    {"name": "Win", "clip": {
        "tracks": [{"path": "Hand", "property": "position", "keys": [[0, [0, 0]], [1, [2, 4]]]},
                   {"path": "Hand", "property": "color",
                    "keys": [[0, [1, 1, 1, 1]], [1, [1, 0, 0, 0.5]]]},
                   {"path": "Star", "property": "active", "keys": [[0, false], [0.5, true]]}],
        "events": [{"time": 0.5, "function": "Hit", "arg": 3},
                   {"time": 1.0, "function": "Say", "arg": "done"}]}},
    {"name": "WinAnimation", "clip": {"length": 0.4}}
  ],
  "parameters": [{"name": "isWin", "value": false}],
  "transitions": [{"from": "any", "to": "Win", "parameter": "isWin", "value": true},
                  {"from": "Win", "to": "WinAnimation"}]
})");

class AnimatorTest : public ::testing::Test {
  protected:
    // The children need these names under root, since track paths start from the animator's
    // object. If the template fails to read, the ASSERT leaves before Wake and the test body is
    // skipped.
    void SetUp() override {
        world.AddModule(std::make_unique<AnimationModule>());
        root = GameObject::CreateDormant("Level");
        hand = GameObject::CreateDormant("Hand", root);
        star = GameObject::CreateDormant("Star", root);
        probe = root->AddComponent<AnimProbe>();
        handProbe = hand->AddComponent<AnimProbe>();
        anim = root->AddComponent<Animator>();
        ASSERT_EQ(ReadFields(*anim, kTemplate), std::nullopt);
        world.Wake(root);
    }
    // Frames of 0.05 s land on the event times exactly.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(0.05);
    }
    World world;
    GameObject* root = nullptr;
    GameObject* hand = nullptr;
    GameObject* star = nullptr;
    AnimProbe* probe = nullptr;
    AnimProbe* handProbe = nullptr;
    Animator* anim = nullptr;
};

// A state entered between frames has run one frame's time at the next frame, as a tween
// made then would; these tests play states between frames.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsIt) {
    EXPECT_EQ(anim->currentStateName(), "idle");
    Run(10);  // 0.5 s in
    EXPECT_NEAR(hand->transform()->localRotation, 45.0f, 1e-3);
    Run(15);  // 1.25 s: wrapped into the second loop
    // normalizedTime counts whole loops as well: 25 frames x 0.05 s = 1.25 lengths. The pose uses
    // the fraction, 0.25 x 90 = 22.5 degrees.
    EXPECT_NEAR(anim->normalizedTime(), 1.25f, 1e-4);
    EXPECT_NEAR(hand->transform()->localRotation, 22.5f, 1e-3);
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsBeginningAndHoldsTheLastPose) {
    Run(3);
    anim->Play("Win");
    EXPECT_EQ(anim->currentStateName(), "Win");
    // 0.45 s is one frame short of Star's key at 0.5 s. The next frame reaches it, and the linear
    // tracks are then halfway: (1, 2) and green at 0.5.
    Run(9);
    EXPECT_FALSE(star->activeSelf());
    Run(1);
    EXPECT_NEAR(hand->transform()->localPosition.x, 1.0f, 1e-4);
    EXPECT_NEAR(hand->transform()->localPosition.y, 2.0f, 1e-4);
    EXPECT_NEAR(handProbe->color.g, 0.5f, 1e-4);
    EXPECT_TRUE(star->activeSelf());
    Run(10);
    EXPECT_EQ(hand->transform()->localPosition, (Vec3{2, 4, 0}));
    EXPECT_EQ(handProbe->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(AnimatorTest, PlayingAgainRestarts) {
    anim->Play("Win");
    Run(15);
    anim->Play("Win");
    // Play resets the time at once, with no frame in between. One frame later x is 0.05 x 2 = 0.1,
    // not a continuation from 0.75 s.
    EXPECT_EQ(anim->stateTime(), 0.0f);
    Run(1);
    EXPECT_NEAR(hand->transform()->localPosition.x, 0.1f, 1e-4);
}

TEST_F(AnimatorTest, UnknownStateChangesNothing) {
    Run(2);
    Debug::ClearCaptured();
    anim->Play("Lose");
    Run(1);
    EXPECT_EQ(anim->currentStateName(), "idle");
    ASSERT_FALSE(Debug::Lines().empty());
    EXPECT_NE(Debug::Lines().back().find("no state \"Lose\""), std::string::npos);
}

TEST_F(AnimatorTest, BoolParameterTransitionsOnceFromAnyState) {
    Run(2);
    EXPECT_FALSE(anim->GetBool("isWin"));
    anim->SetBool("isWin", true);
    EXPECT_TRUE(anim->GetBool("isWin"));
    // SetBool stores the value; the state changes within the next frame. If re-entry were allowed,
    // the transition from any would restart Win in each later frame and hold its time at 0.
    Run(1);
    EXPECT_EQ(anim->currentStateName(), "Win");
    EXPECT_EQ(anim->stateTime(), 0.0f);  // entered inside the frame: it shows its start
    Run(5);                              // the parameter stays true: no re-entry, time goes on
    EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-4);
}

TEST_F(AnimatorTest, TransitionWithoutParameterFollowsTheEndOfItsState) {
    anim->Play("Win");
    // 19 frames make 0.95 s. The end is reached in frame 20, but the transition is taken in frame
    // 21, so the last pose is shown for a frame.
    Run(19);
    EXPECT_EQ(anim->currentStateName(), "Win");
    Run(1);  // 1.0 s: Win ends in this frame
    EXPECT_EQ(anim->currentStateName(), "Win");
    Run(1);
    EXPECT_EQ(anim->currentStateName(), "WinAnimation");
}

TEST_F(AnimatorTest, EventsCallOperationsWithTheirArgumentOnce) {
    anim->Play("Win");
    Run(9);  // 0.45 s
    EXPECT_TRUE(probe->calls.empty());
    Run(1);  // 0.5 s
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit 3"}));
    // Reaches exactly 1.0 s: an event at the very end of a clip has to fire before its state is
    // left.
    Run(10);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit 3", "Say done"}));
    Run(20);
    EXPECT_EQ(probe->calls.size(), 2u);
    EXPECT_TRUE(handProbe->calls.empty());  // only the animator's own object
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    anim->Play("Win");
    Run(5);
    float held = anim->stateTime();
    Vec3 pose = hand->transform()->localPosition;
    anim->SetEnabled(false);
    // Ten more frames would have carried Win from 0.25 s to 0.75 s, past the Hit event at 0.5 s.
    Run(10);
    EXPECT_EQ(anim->stateTime(), held);
    EXPECT_EQ(hand->transform()->localPosition, pose);
    EXPECT_TRUE(probe->calls.empty());
    anim->SetEnabled(true);  // switched on again: back to the default state
    Run(1);
    EXPECT_EQ(anim->currentStateName(), "idle");
}

TEST_F(AnimatorTest, PlayWhileDisabledIsKeptForTheNextSwitchOn) {
    anim->SetEnabled(false);
    // A state chosen while off replaces the default one at the next switch-on; the previous test
    // shows that a state chosen before switching off does not.
    anim->Play("Win");
    anim->SetEnabled(true);
    Run(1);
    EXPECT_EQ(anim->currentStateName(), "Win");
}

TEST(AnimatorLoopEvents, LoopingStateFiresItsEventEveryLoop) {
    World world;
    GameObject* go = GameObject::CreateDormant("Point");
    auto* probe = go->AddComponent<AnimProbe>();
    auto* anim = go->AddComponent<Animator>();
    ASSERT_EQ(ReadFields(*anim, json::parse(R"({"defaultState": "PointAnimation", "states": [
        {"name": "PointAnimation", "loop": true,
         "clip": {"length": 0.2, "events": [{"time": 0, "function": "Ping"}]}}]})")),
              std::nullopt);
    world.Wake(go);
    for (int i = 0; i < 20; ++i) world.Frame(0.02);  // 0.4 s: loop starts at 0, 0.2, 0.4
    EXPECT_EQ(probe->calls.size(), 3u);
}

// A component the type registry knows nothing about: colour reaches it through a hook.
class HookedTint : public Component {
  public:
    Color tint = Color::white();
};

TEST(AnimatorTargets, ColourHookAndSpriteFieldAreWrittenByTracks) {
    // The static makes the registration happen once per process, even when the tests are repeated.
    // It comes before the animator plays, so the alpha track finds a way to the tint.
    static const bool hooked = [] {
        Animator::RegisterColorTarget<HookedTint>([](const HookedTint& h) { return h.tint; },
                                                  [](HookedTint& h, Color c) { h.tint = c; });
        return true;
    }();
    ASSERT_TRUE(hooked);
    World world;
    GameObject* go = GameObject::CreateDormant("Xray");
    GameObject* cover = GameObject::CreateDormant("Cover", go);
    auto* tint = cover->AddComponent<HookedTint>();
    auto* probe = go->AddComponent<AnimProbe>();
    auto* anim = go->AddComponent<Animator>();
    // The sprite track has no path and so targets the animator's own object. After 0.5 s alpha is
    // halfway from 1 to 0, while red stays 1 because an alpha track leaves it alone.
    ASSERT_EQ(ReadFields(*anim, json::parse(R"({"defaultState": "blink", "states": [
        {"name": "blink", "clip": {"tracks": [
          {"path": "Cover", "property": "alpha", "keys": [[0, 1], [1, 0]]},
          {"property": "sprite", "keys": [[0, "art/a.svg"], [0.5, "art/b.svg"]]}]}}]})")),
              std::nullopt);
    world.Wake(go);
    for (int i = 0; i < 10; ++i) world.Frame(0.05);
    EXPECT_NEAR(tint->tint.a, 0.5f, 1e-4);
    EXPECT_EQ(tint->tint.r, 1.0f);
    EXPECT_EQ(probe->sprite, "art/b.svg");
    probe->sprite = "changed by code";
    world.Frame(0.05);  // the key in force did not change: the track leaves it alone
    EXPECT_EQ(probe->sprite, "changed by code");
}

// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores; message needs to be just a part of the error.
struct BadClip {
    const char* name;
    const char* json;
    const char* message;
};

class AnimatorBadData : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimatorBadData, ReportsWhatIsWrong) {
    World world;
    auto* anim = GameObject::Create("A")->AddComponent<Animator>();
    auto err = ReadFields(*anim, json::parse(GetParam().json));
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find(GetParam().message), std::string::npos) << *err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorBadData,
    ::testing::Values(
        BadClip{
            "UnknownProperty",
            R"({"states": [{"name": "s", "clip": {"tracks": [{"property": "size", "keys": [[0, 1]]}]}}]})",
            "unknown property \"size\""},
        BadClip{
            "NoKeys",
            R"({"states": [{"name": "s", "clip": {"tracks": [{"property": "scale", "keys": []}]}}]})",
            "needs a list of keys"},
        BadClip{
            "BadKeyValue",
            R"({"states": [{"name": "s", "clip": {"tracks": [{"property": "color", "keys": [[0, "red"]]}]}}]})",
            "key 0: value"},
        BadClip{
            "NegativeTime",
            R"({"states": [{"name": "s", "clip": {"events": [{"time": -1, "function": "F"}]}}]})",
            "time of 0 or more"},
        BadClip{"StateWithoutName", R"({"states": [{"loop": true}]})", "needs a \"name\""},
        BadClip{"TransitionFromNotText", R"({"transitions": [{"to": "Win", "from": 3}]})",
                "from: expected a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationClipTest, SamplesLinearAndStepTracks) {
    AnimationClip clip;
    // The first track's keys are out of order, so Read has to sort them; the missing length comes
    // from the latest key, 2 s.
    ASSERT_EQ(AnimationClip::Read(json::parse(R"({"tracks": [
        {"property": "rotation", "keys": [[1, 10], [0, 0], [2, 30]]},
        {"property": "rotation", "interpolation": "step", "keys": [[0, 0], [1, 10]]}]})"),
                                  clip),
              std::nullopt);
    EXPECT_EQ(clip.length, 2.0f);
    const auto& lin = clip.tracks[0];
    const auto& step = clip.tracks[1];
    struct Row {
        float t, linear, stepped;
    };
    // Times outside the keys hold the nearest end: -1 gives 0 and 3 gives the last value. At 1.5
    // the linear track is halfway from 10 to 30, while the stepped one keeps 10.
    for (Row r : {Row{-1, 0, 0}, Row{0, 0, 0}, Row{0.5f, 5, 0}, Row{1, 10, 10}, Row{1.5f, 20, 10},
                  Row{3, 30, 10}}) {
        EXPECT_NEAR(AnimationClip::Sample(lin, r.t)[0], r.linear, 1e-4) << "t=" << r.t;
        EXPECT_NEAR(AnimationClip::Sample(step, r.t)[0], r.stepped, 1e-4) << "t=" << r.t;
    }
}

TEST(AnimationClipTest, WritesWhatItReads) {
    AnimationClip clip, again;
    json in = json::parse(R"({"length": 1.5, "tracks": [
        {"path": "A/B", "property": "scale", "keys": [[0, 1], [1, [2, 3, 1]]]},
        {"path": "", "property": "sprite", "keys": [[0, "art/a.svg"], [1, "art/b.svg"]]}],
        "events": [{"time": 0.5, "function": "F", "arg": 2.5, "component": "X"}]})");
    ASSERT_EQ(AnimationClip::Read(in, clip), std::nullopt);
    ASSERT_EQ(AnimationClip::Read(clip.Write(), again), std::nullopt);
    EXPECT_EQ(again.Write(), clip.Write());
    // The JSON gives no interpolation: a sprite track steps by default, as its values are texts
    // that cannot be blended.
    EXPECT_EQ(again.tracks[1].interpolation, AnimationClip::Interpolation::Step);
    EXPECT_EQ(std::get<float>(again.events[0].arg), 2.5f);
}

}  // namespace
}  // namespace pr::test
