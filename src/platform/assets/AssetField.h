#pragma once
// Component fields that hold an asset: in files a path under the asset roots
// ("art/level12/first.svg") or null. Readable once the asset type has a loader.
#include <memory>

#include "platform/assets/Assets.h"
#include "platform/assets/HeldAssets.h"
#include "platform/object/FieldCodec.h"

namespace pr {

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static FieldError Read(const json& j, std::shared_ptr<T>& v, LoadContext&) {
        if (j.is_null()) {
            v = nullptr;
            return std::nullopt;
        }
        if (j.is_object() && j.size() == 1 && j.contains("held") && HeldAssets::Active()) {
            if (!j["held"].is_number_integer()) return "expected a held asset number";
            v = std::static_pointer_cast<T>(
                HeldAssets::Active()->Get(typeid(T), j["held"].get<int>()));
            return std::nullopt;
        }
        if (!j.is_string()) return "expected an asset path or null";
        std::string error;
        std::shared_ptr<T> asset = Assets::TryLoad<T>(j.get<std::string>(), error);
        if (!asset) return error;
        v = std::move(asset);
        return std::nullopt;
    }
    static json Write(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        if (HeldAssets* held = HeldAssets::Active())
            return json{{"held", held->Hold(typeid(T), v)}};
        std::string path = Assets::PathOf(v);
        return path.empty() ? json(nullptr) : json(path);
    }
};

}  // namespace pr
