#include "puzzles/draw/Wall.h"

#include "platform/object/TypeRegistry.h"
#include "puzzles/LevelManager.h"

namespace pr {

namespace {
const bool registered = RegisterType<Wall, Behaviour>("Wall");
}

void Wall::OnTriggerEnter2D(Collider2D*) {}

}  // namespace pr
