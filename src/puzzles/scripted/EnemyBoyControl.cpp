/*
 * Registers `EnemyBoyControl` under its name as a Behaviour during static initialisation.
 */
#include "puzzles/scripted/EnemyBoyControl.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<EnemyBoyControl, Behaviour>("EnemyBoyControl");
}

}  // namespace pr
