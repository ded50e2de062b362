#pragma once
#include "platform/host/App.h"

namespace pr {

// The game's side of the start: its start scene and the parts it adds to a new world.
GameConfig MakeGameConfig();

}  // namespace pr
