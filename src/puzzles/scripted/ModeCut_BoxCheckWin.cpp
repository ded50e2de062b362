/*
 * Registers the type and latches `check` when a collider tagged `itemCut` leaves; nothing here
 * clears it again.
 */
#include "puzzles/scripted/ModeCut_BoxCheckWin.h"

#include "platform/object/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

namespace pr {

namespace {
const bool registered = RegisterType<ModeCut_BoxCheckWin, Behaviour>("ModeCut_BoxCheckWin");
}

void ModeCut_BoxCheckWin::OnTriggerExit2D(Collider2D* other) {
    if (other && other->CompareTag("itemCut")) check = true;
}

}  // namespace pr
