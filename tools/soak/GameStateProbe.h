#pragma once
// What a soak driver needs to know about the screen in front of the player, as one JSON object:
//   scene, frame, time               the active scene, frames run, game time
//   ad                               the full-screen ad on screen ({kind, placement, left}) or null
//   maxLevel                         the stored "MaxLevel" (null when not stored)
//   gameplay (GamePlay scene)        gameState, chapter, level, hasLevel (a live level template
//                                    under the level parent), levelCopies (children of the level
//                                    parent), activeSetting, showTutLv2, and the active flags of
//                                    its popups and buttons
//   menu (Menu1 scene)               the active flags of its popups
//   memory                           VmRSS and VmHWM of this process in kB
#include <nlohmann/json.hpp>

namespace pr {
class App;
}

namespace pr::soak {

nlohmann::json ProbeGameState(App& app);

}  // namespace pr::soak
