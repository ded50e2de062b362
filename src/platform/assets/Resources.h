#pragma once
#include <memory>
#include <string>

#include "platform/assets/Assets.h"

namespace pr {

// Loading by resource path in the engine's style: Resources::Load<Prefab>("Levels/Level12").
struct Resources {
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return Assets::Load<T>(path);
    }
};

}  // namespace pr
