/*
 * Registers TutorialControl by name as a Behaviour and does nothing more.
 */
#include "puzzles/tutorials/TutorialControl.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<TutorialControl, Behaviour>("TutorialControl");
}

}  // namespace pr
