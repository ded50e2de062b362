/*
 * Hides by deactivating the whole object that carries the behaviour; nothing is destroyed here.
 */
#include "effects/BoxGiftProcess.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<BoxGiftProcess, Behaviour>("BoxGiftProcess");
}  // namespace

void BoxGiftProcess::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace pr
