// Building a level-sized template (61 objects: 6 groups of 10 markers, a controller holding 60
// references) from its parsed file, and copying the live tree: the work of one level load.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"

namespace pr {

class BenchLinks : public Behaviour {
  public:
    std::vector<Ref<GameObject>> points;
    float speed = 0;
    template <class B>
    static void Reflect(B& t) {
        // These names must match the keys that LevelSizedTemplate writes for the component.
        t.Field("points", &BenchLinks::points).Field("speed", &BenchLinks::speed);
    }
};
// The constant exists so that registration runs during static initialisation, before a template is
// built. The text is what the template's "type" entry names.
static const bool benchLinksRegistered = RegisterType<BenchLinks, Behaviour>("BenchLinks");

static nlohmann::json LevelSizedTemplate() {
    using nlohmann::json;
    // The explicit json::array() matters, since empty braces would make a null instead of an empty
    // list.
    json root{{"name", "Level"}, {"children", json::array()}};
    json refs = json::array();
    for (int g = 0; g < 6; ++g) {
        std::string groupName = "Group";
        groupName.append(std::to_string(g));
        json group{{"name", groupName}, {"children", json::array()}};
        for (int i = 0; i < 10; ++i) {
            std::string name = "P";
            name.append(std::to_string(i));
            group["children"].push_back(
                {{"name", name}, {"tag", "line"}, {"transform", {{"position", {i, g, 0}}}}});
            std::string path = groupName;
            path.append("/").append(name);
            // Marker names repeat in each group, so the path needs both parts, such as
            // "Group2/P7". It starts below the root and leaves "Level" out.
            refs.push_back({{"ref", path}});
        }
        // This copies the group, so it must come after the markers are added.
        root["children"].push_back(group);
    }
    root["components"] = json::array({{{"type", "BenchLinks"}, {"points", refs}, {"speed", 2}}});
    return root;
}

static void BM_InstantiateLevelTemplate(benchmark::State& state) {
    World world;
    Prefab prefab("bench/Level", "bench/Level.json", LevelSizedTemplate());
    for (auto _ : state) {
        GameObject* go = Instantiate(prefab);
        benchmark::DoNotOptimize(go);
        // Destroying each tree keeps the world from growing between passes, and its cost is part
        // of the measured time.
        world.DestroyImmediate(go);
    }
}
BENCHMARK(BM_InstantiateLevelTemplate)->Unit(benchmark::kMicrosecond);

static void BM_CopyLiveLevel(benchmark::State& state) {
    World world;
    Prefab prefab("bench/Level", "bench/Level.json", LevelSizedTemplate());
    GameObject* original = Instantiate(prefab);
    for (auto _ : state) {
        GameObject* go = Instantiate(original);
        benchmark::DoNotOptimize(go);
        // Only the copy goes. The original must stay alive as the source of the next pass.
        world.DestroyImmediate(go);
    }
}
BENCHMARK(BM_CopyLiveLevel)->Unit(benchmark::kMicrosecond);

}  // namespace pr
