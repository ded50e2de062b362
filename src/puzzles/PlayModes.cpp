// The mode table: the one place that names the play modes, maps each GameMode value to its
// mode and gives templates and automation the values' names.
#include "platform/object/EnumRegistry.h"
#include "puzzles/PlayMode.h"
#include "puzzles/cut/CutMode.h"
#include "puzzles/drag/DragMode.h"
#include "puzzles/draw/DrawMode.h"
#include "puzzles/erase/EraseMode.h"
#include "puzzles/scripted/ScriptedModes.h"
#include "puzzles/search/SearchMode.h"
#include "puzzles/search/XrayMode.h"

namespace pr {

namespace {

const DrawMode draw{};
const EraseMode erase{};
const SearchMode search{};
const DragMode drag{};
const XrayMode xray{};
const CutMode cut{};
const CutDualMode cutDual{};
const PullPinMode pullPin{};
// What a value outside the enumeration (a damaged template) plays: nothing.
const PlayMode none{};

const bool names = EnumRegistry::Get().Register<GameMode>({{"Draw", GameMode::Draw},
                                                           {"Delete", GameMode::Delete},
                                                           {"Search", GameMode::Search},
                                                           {"Drag", GameMode::Drag},
                                                           {"Xray", GameMode::Xray},
                                                           {"Cut", GameMode::Cut},
                                                           {"CutDual", GameMode::CutDual},
                                                           {"PullPin", GameMode::PullPin}});

}  // namespace

const PlayMode& PlayModeOf(GameMode mode) {
    switch (mode) {
        case GameMode::Draw:
            return draw;
        case GameMode::Delete:
            return erase;
        case GameMode::Search:
            return search;
        case GameMode::Drag:
            return drag;
        case GameMode::Xray:
            return xray;
        case GameMode::Cut:
            return cut;
        case GameMode::CutDual:
            return cutDual;
        case GameMode::PullPin:
            return pullPin;
    }
    return none;
}

}  // namespace pr
