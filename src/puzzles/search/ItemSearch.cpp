#include "puzzles/search/ItemSearch.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

namespace {
const bool registered = RegisterType<ItemSearch, Behaviour>("ItemSearch");
}

}  // namespace pr
