#pragma once
#include <string>
#include <variant>

namespace pr {

// The optional argument of an operation called by name (button bindings, animation events,
// delayed calls, automation).
using OpArg = std::variant<std::monostate, int, float, std::string>;

enum class ArgKind { None, Int, Float, String };

}  // namespace pr
