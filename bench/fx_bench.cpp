// Per-frame cost of the tween, animation and particle steps under a busy win screen.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/AnimationModule.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenModule.h"

namespace pr {

// 200 endless tweens (moves, scales, shakes) stepped once.
static void BM_TweenStep200(benchmark::State& state) {
    World world;
    auto* tweens = world.AddModule(std::make_unique<TweenModule>(&world));
    for (int i = 0; i < 200; ++i) {
        Transform* t = GameObject::Create("T" + std::to_string(i))->transform();
        // The remainder picks the kind: over 200 objects that gives 67 moves, 67 scales and 66
        // shakes.
        Tween tw = i % 3 == 0   ? Tween::MoveLocal(t, {5, 5, 0}, 1.0f)
                   : i % 3 == 1 ? Tween::Scale(t, 2.0f, 1.0f)
                                : Tween::ShakeScale(t, 1.0f);
        // Without endless loops the one-second tweens would run out after about 50 steps of 0.02
        // s, and the loop would time an idle module.
        tw.SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        // No world frame runs here, so the clock is moved by hand, by the same 0.02 s that the
        // module is given.
        world.time().time += 0.02;
        tweens->AfterUpdate(0.02f);
    }
}
BENCHMARK(BM_TweenStep200);

// 50 animators, each a looping state with position, scale and colour tracks over children.
static void BM_AnimatorStep50(benchmark::State& state) {
    World world;
    auto* anims = world.AddModule(std::make_unique<AnimationModule>());
    const TypeInfo* type = TypeRegistry::Get().Find("Animator");
    const FieldInfo* states = type->FindField("states");
    const FieldInfo* def = type->FindField("defaultState");
    // Each key is a time followed by a value. Position and scale address the child "A"; the empty
    // path of the rotation track names no child.
    auto clip = nlohmann::json::parse(R"([{"name": "PointAnimation", "loop": true, "clip": {
        "tracks": [{"path": "A", "property": "position", "keys": [[0, [0, 0]], [1, [1, 1]]]},
                   {"path": "A", "property": "scale", "keys": [[0, 1], [0.5, 1.3], [1, 1]]},
                   {"path": "", "property": "rotation", "keys": [[0, 0], [1, 360]]}]}}])");
    // The clip and the state name refer to no other objects, so fixups are dropped and lookups
    // find nothing.
    struct NoRefs : LoadContext {
        void AddFixup(std::function<std::optional<std::string>()>) override {}
        GameObject* FindByPath(const std::string&) override { return nullptr; }
    } ctx;
    for (int i = 0; i < 50; ++i) {
        // Created dormant so that the child and both fields are in place before Wake; the child's
        // name must match the path in the clip.
        GameObject* go = GameObject::CreateDormant("P" + std::to_string(i));
        GameObject::CreateDormant("A", go);
        auto* a = go->AddComponent<Animator>();
        states->read(*a, clip, ctx);
        def->read(*a, "PointAnimation", ctx);
        world.Wake(go);
    }
    for (auto _ : state) {
        // Advance is called outside a world frame, so the frame number is moved on by hand to make
        // each step a new frame.
        world.time().frameCount++;
        anims->Advance(0.02f);
    }
}
BENCHMARK(BM_AnimatorStep50);

// One looping emitter holding about 1000 live particles.
static void BM_Particles1000(benchmark::State& state) {
    World world;
    world.AddModule(std::make_unique<AnimationModule>());
    GameObject* go = GameObject::CreateDormant("fxWin");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->duration = 0.5f;
    // With a burst every 0.5 s and a life of 2 s, four bursts overlap: 4 x 250 = 1000 particles,
    // well under the cap of 2000.
    ps->burstCount = 250;
    ps->startLifetime = 2.0f;
    ps->gravity = {0, -9.8f};
    ps->maxParticles = 2000;
    world.Wake(go);
    // 200 steps of 0.02 s make 4 s, twice a particle's life, so births and deaths balance before
    // timing starts.
    for (int i = 0; i < 200; ++i) ps->Simulate(0.02f);
    for (auto _ : state) ps->Simulate(0.02f);
    state.counters["particles"] = static_cast<double>(ps->particleCount());
}
BENCHMARK(BM_Particles1000);

}  // namespace pr
