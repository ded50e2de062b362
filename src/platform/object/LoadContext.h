#pragma once
#include <functional>
#include <optional>
#include <string>

namespace pr {

class GameObject;

// What a field reader may ask of the file being loaded: references inside the same file are
// resolved after the whole tree exists; assets are found under the asset roots.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // Runs after every object of the file exists; a returned text is an error.
    virtual void AddFixup(std::function<std::optional<std::string>()> fixup) = 0;
    // An object by path from the file's root ("Hint/P1"); nullptr when nothing is there.
    virtual GameObject* FindByPath(const std::string& path) = 0;
};

}  // namespace pr
