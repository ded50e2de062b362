/*
 * Records the item's world position and local scale at Start, for `GlassAnswer` to restore after a
 * wrong answer.
 */
#include "puzzles/search/ItemSearch.h"

#include "platform/object/Transform.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<ItemSearch, Behaviour>("ItemSearch");
}

void ItemSearch::Start() {
    home_ = transform()->position();
    homeScale_ = transform()->localScale;
}

}  // namespace pr
