// Scene files (assets/scenes/<Name>.json) as the scene manager loads them: the file read, the
// top-level check, every root built, references resolved and the scene woken; then a few
// frames of it.
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "platform/object/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pr::fuzz::FuzzGame& game = pr::fuzz::FuzzGame::Get();
    game.Write("scenes/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    game.world().LoadSceneNow("Fuzz");
    game.Frames(3);
    game.Reset();
    return 0;
}
