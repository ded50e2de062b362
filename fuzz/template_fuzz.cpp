// Level templates and prefabs as the game loads them (Resources::Load<Prefab>): the file read,
// the trial build that checks types, fields and references, and then a live copy that wakes,
// runs a few frames and goes, as a level does under the gameplay screen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzGame.h"
#include "platform/assets/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pr::fuzz::FuzzGame& game = pr::fuzz::FuzzGame::Get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    pr::AssetFile file{"Levels/Fuzz", game.Write("Levels/Fuzz.json", text)};
    std::string error;
    std::shared_ptr<pr::Prefab> prefab = pr::Prefab::FromFile(file, error);
    if (!prefab) {
        if (error.empty()) {
            std::fprintf(stderr, "template fuzz: refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    pr::GameObject* live = pr::Instantiate(prefab);
    game.Frames(3);
    if (live) pr::Destroy(live);
    game.Frames(1);
    game.Reset();
    return 0;
}
