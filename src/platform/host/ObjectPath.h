#pragma once
#include <string>

namespace pr {

class GameObject;

// Finds an object by an automation path: "A/B/C" from a root of the loaded scenes (surviving
// objects included), "//name" for the first object of that name at any depth (switched on or
// off), "@Type" for the object carrying the first live component of a registered type. The
// "//" and "@" forms may be followed by "/child/path". nullptr when nothing matches.
GameObject* FindByPath(const std::string& path);

}  // namespace pr
