#pragma once
#include <cstdint>

namespace pr {

// The direction in which a key piece slides away.
enum class TypeKey : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace pr
