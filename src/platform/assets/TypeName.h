#pragma once
#include <string>
#include <typeindex>

namespace pr {

// A C++ type's readable name for messages ("Sprite", "test::Mover"), without the pr:: prefix.
std::string ReadableTypeName(std::type_index type);

}  // namespace pr
