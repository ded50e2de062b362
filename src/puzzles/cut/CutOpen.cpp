/*
 * Turns the pieces of a fresh cut into what stays in play, swapping them for the opened object
 * when there is one and adding the contents.
 */
#include "puzzles/cut/CutOpen.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr {

namespace {
const bool registered = RegisterType<CutOpen, Behaviour>("CutOpen");
}

std::vector<GameObject*> CutOpen::Cut(GameObject& item, std::vector<GameObject*> pieces) {
    const CutOpen* open = item.GetComponent<CutOpen>();
    if (!open) return pieces;
    std::vector<GameObject*> left;
    if (open->opened) {
        World* world = World::Current();
        for (GameObject* piece : pieces) {
            // Switched off first, so the piece leaves play even when no World is there to destroy
            // it.
            piece->SetActive(false);
            if (world) world->Destroy(piece);
        }
        open->opened->SetActive(true);
        left.push_back(open->opened.get());
    } else {
        left = std::move(pieces);
    }
    // Contents follow in both cases; empty references are skipped.
    for (const Ref<GameObject>& content : open->contents)
        if (content) {
            content->SetActive(true);
            left.push_back(content.get());
        }
    return left;
}

}  // namespace pr
