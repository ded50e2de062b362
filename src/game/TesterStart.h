#pragma once
// The testers' start at a given level or chapter (--level N, --chapter NAME). The level must
// exist in its sequence; the run then moves that sequence's saved current level there, as the
// developer level jump does, and a chapter becomes the game manager's current chapter once the
// game manager has started, so the start-up screen leads into it.
#include <optional>
#include <string>

#include "core/Chapter.h"
#include "platform/host/CommandLine.h"
#include "platform/object/Behaviour.h"

namespace pr {

class World;

// An error text (the run is refused) for a chapter that is not offered or a level that is not
// there; nothing without --level or --chapter.
std::optional<std::string> ApplyTesterStart(World& world, const CommandLine& cmd);

// Survives the start-up scene's load; sets the chapter in the first frame after the game
// manager's start, then goes.
class TesterStart : public Behaviour {
  public:
    Chapter chapter = Chapter::Max;

    void Update() override;

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace pr
