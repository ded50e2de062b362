// One frame of the engine under a typical scene load: 300 objects with a trivial Update,
// 100 routines waiting and 100 delayed calls pending.
#include <benchmark/benchmark.h>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/store/PrefStore.h"

namespace pr {

class BenchSpinner : public Behaviour {
  public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void Noop() {}
    // At 0.02 s a frame, 1e6 s takes 50 million frames, so the routine stays waiting; the delayed
    // calls below use the same figure.
    Routine LongWait() { co_await WaitForSeconds(1e6f); }
    template <class B>
    static void Reflect(B& t) {
        // Invoke names its method by text, so this name must match the one passed to it below.
        t.Operation("Noop", &BenchSpinner::Noop);
    }
};
static const bool benchSpinnerRegistered = RegisterType<BenchSpinner, Behaviour>("BenchSpinner");

static void BM_Frame300Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 300; ++i) {
        auto* s = GameObject::Create("Obj" + std::to_string(i))->AddComponent<BenchSpinner>();
        // Objects 0-99 hold a waiting routine, 100-199 a delayed call, and 200-299 just update.
        if (i < 100) s->StartCoroutine(s->LongWait());
        if (i >= 100 && i < 200) s->Invoke("Noop", 1e6f);
    }
    // One untimed frame keeps the objects' first-frame work out of the measurement.
    world.Frame(0.02);
    for (auto _ : state) world.Frame(0.02);
    state.counters["saves"] = world.prefs().saveCount();
}
BENCHMARK(BM_Frame300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace pr
