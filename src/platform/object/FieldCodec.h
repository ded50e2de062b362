#pragma once
// Reading and writing component fields as JSON, by C++ type. Other engine parts add
// specialisations for their own types (sprites, clips, materials) next to those types.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/EnumRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/LoadContext.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

using json = nlohmann::json;
using FieldError = std::optional<std::string>;

template <class V, class Enable = void>
struct FieldCodec;

// Whether a JSON number converts to a float without leaving its range (a conversion that does is
// undefined).
bool FitsFloat(const json& j);

template <>
struct FieldCodec<bool> {
    static FieldError Read(const json& j, bool& v, LoadContext&) {
        if (!j.is_boolean()) return "expected true or false";
        v = j.get<bool>();
        return std::nullopt;
    }
    static json Write(const bool& v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static FieldError Read(const json& j, V& v, LoadContext&) {
        if (!j.is_number()) return "expected a number";
        if constexpr (std::is_integral_v<V>) {
            if (!j.is_number_integer()) return "expected a whole number";
        } else {
            if (!FitsFloat(j)) return "a number beyond the float range";
        }
        v = j.get<V>();
        return std::nullopt;
    }
    static json Write(const V& v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static FieldError Read(const json& j, V& v, LoadContext&) {
        if (j.is_number_integer()) {
            v = static_cast<V>(j.get<int>());
            return std::nullopt;
        }
        if (!j.is_string()) return "expected an enumerator name";
        auto value = EnumRegistry::Get().Value(typeid(V), j.get<std::string>());
        if (!value) return "unknown enumerator \"" + j.get<std::string>() + "\"";
        v = static_cast<V>(*value);
        return std::nullopt;
    }
    static json Write(const V& v) { return EnumRegistry::NameOf(v); }
};

template <>
struct FieldCodec<std::string> {
    static FieldError Read(const json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) return "expected a string";
        v = j.get<std::string>();
        return std::nullopt;
    }
    static json Write(const std::string& v) { return v; }
};

FieldError ReadFloats(const json& j, float* out, int n, const char* what);

template <>
struct FieldCodec<Vec2> {
    static FieldError Read(const json& j, Vec2& v, LoadContext&) {
        return ReadFloats(j, &v.x, 2, "expected [x, y]");
    }
    static json Write(const Vec2& v) { return json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static FieldError Read(const json& j, Vec3& v, LoadContext&) {
        if (j.is_array() && j.size() == 2) return ReadFloats(j, &v.x, 2, "expected [x, y, z]");
        return ReadFloats(j, &v.x, 3, "expected [x, y, z]");
    }
    static json Write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};

// Colours are [r, g, b, a] in 0..1 or "#rrggbb" / "#rrggbbaa".
FieldError ReadColor(const json& j, Color& c);

template <>
struct FieldCodec<Color> {
    static FieldError Read(const json& j, Color& v, LoadContext&) { return ReadColor(j, v); }
    static json Write(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static FieldError Read(const json& j, std::vector<V>& v, LoadContext& ctx) {
        if (!j.is_array()) return "expected a list";
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (auto err = FieldCodec<V>::Read(j[i], v[i], ctx))
                return "item " + std::to_string(i) + ": " + *err;
        }
        return std::nullopt;
    }
    static json Write(const std::vector<V>& v) {
        json out = json::array();
        for (auto& item : v) out.push_back(FieldCodec<V>::Write(item));
        return out;
    }
};

std::string PathOf(const GameObject* obj);

// How a reference is written: {"ref": path} by default. Cloning installs its own writer so a
// copy keeps each reference's identity; returns the writer it replaces.
using RefWriter = std::function<json(const GameObject* target)>;
RefWriter SetRefWriter(RefWriter writer);
json WriteRef(const GameObject* target);

// {"ref": "Path/Inside/File"} or null. A reference to a component names the object that
// carries it; the first component of the field's type on that object is taken.
template <class T>
struct FieldCodec<Ref<T>> {
    static FieldError Read(const json& j, Ref<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return std::nullopt;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
            return "expected {\"ref\": \"path\"} or null";
        std::string path = j["ref"].get<std::string>();
        Ref<T>* slot = &v;
        ctx.AddFixup([slot, path, &ctx]() -> FieldError {
            GameObject* obj = ctx.FindByPath(path);
            if (!obj) return "reference to nothing: \"" + path + "\"";
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = obj;
            } else {
                T* c = obj->GetComponent<T>();
                if (!c) return "\"" + path + "\" has no component of the field's type";
                *slot = c;
            }
            return std::nullopt;
        });
        return std::nullopt;
    }
    static json Write(const Ref<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return WriteRef(v.get());
        } else {
            return WriteRef(v->gameObject());
        }
    }
};

}  // namespace pr
