/*
 * Registers `EnemySnakeControl` under its name as a Behaviour during static initialisation.
 */
#include "puzzles/scripted/EnemySnakeControl.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<EnemySnakeControl, Behaviour>("EnemySnakeControl");
}

}  // namespace pr
