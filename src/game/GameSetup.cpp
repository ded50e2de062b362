#include "game/GameSetup.h"

namespace pr {

GameConfig MakeGameConfig() {
    GameConfig config;
    config.startScene = "Splash";
    return config;
}

}  // namespace pr
