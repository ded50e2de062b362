/*
 * Registers `Demo` under its name as a Behaviour during static initialisation.
 */
#include "puzzles/scripted/Demo.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<Demo, Behaviour>("Demo");
}

}  // namespace pr
