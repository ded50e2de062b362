/*
 * Registers `GamePlayManagerModeCut` under its name as a Behaviour during static initialisation.
 */
#include "puzzles/scripted/GamePlayManagerModeCut.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<GamePlayManagerModeCut, Behaviour>("GamePlayManagerModeCut");
}

}  // namespace pr
