/*
 * Fails the live level through CollisionWall when a collider tagged "line" enters the wall's
 * trigger; other colliders are ignored.
 */
#include "puzzles/draw/Wall.h"

#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "puzzles/LevelManager.h"

namespace pr {

namespace {
const bool registered = RegisterType<Wall, Behaviour>("Wall");
}

void Wall::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("line")) return;
    if (LevelManager* level = LevelManager::Live()) level->CollisionWall();
}

}  // namespace pr
