/*
 * Names the start scene and hooks in the testers' start options.
 */
#include "game/GameSetup.h"

#include "game/TesterStart.h"

namespace pr {

GameConfig MakeGameConfig() {
    GameConfig config;
    config.startScene = "Splash";
    config.start = &ApplyTesterStart;
    return config;
}

}  // namespace pr
