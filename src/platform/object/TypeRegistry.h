#pragma once
// Component types by name: how to make one, its fields (for templates and automation) and its
// public operations (for buttons, animation events, delayed calls and automation).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/FieldCodec.h"
#include "platform/object/OpArg.h"

namespace pr {

class Component;

struct FieldInfo {
    std::string name;
    std::function<FieldError(Component&, const json&, LoadContext&)> read;
    std::function<json(const Component&)> write;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);  // resolved on use: registration order is free
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::function<bool(const Component&)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(const std::string& field) const;
    const OperationInfo* FindOperation(const std::string& op) const;
    bool IsA(const TypeInfo& other) const;
    const TypeInfo* base() const;
};

class TypeRegistry {
  public:
    static TypeRegistry& Get();
    TypeInfo& Add(TypeInfo info);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The most derived registered type of a live component.
    const TypeInfo* TypeOf(const Component& c) const;

  private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// The result of converting an operation argument; Fail carries why.
std::optional<std::string> ArgMismatch(ArgKind want, const OpArg& got);

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V>
    TypeBuilder& Field(const std::string& name, V T::*member) {
        info_.fields.push_back(
            FieldInfo{name,
                      [member](Component& c, const json& j, LoadContext& ctx) {
                          return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx);
                      },
                      [member](const Component& c) {
                          return FieldCodec<V>::Write(static_cast<const T&>(c).*member);
                      }});
        return *this;
    }
    // A field that T inherits from a plain data base: stored and named as T's own.
    template <class V, class P>
    requires(!std::is_same_v<P, T> &&
             std::is_base_of_v<P, T>) TypeBuilder& Field(const std::string& name, V P::*member) {
        return Field<V>(name, static_cast<V T::*>(member));
    }

    TypeBuilder& Operation(const std::string& name, void (T::*fn)()) {
        info_.operations.push_back({name, ArgKind::None, [fn](Component& c, const OpArg&) {
                                        (static_cast<T&>(c).*fn)();
                                    }});
        return *this;
    }
    TypeBuilder& Operation(const std::string& name, void (T::*fn)(int)) {
        info_.operations.push_back({name, ArgKind::Int, [fn](Component& c, const OpArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<int>(a));
                                    }});
        return *this;
    }
    TypeBuilder& Operation(const std::string& name, void (T::*fn)(float)) {
        info_.operations.push_back({name, ArgKind::Float, [fn](Component& c, const OpArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<float>(a));
                                    }});
        return *this;
    }
    TypeBuilder& Operation(const std::string& name, void (T::*fn)(std::string)) {
        info_.operations.push_back({name, ArgKind::String, [fn](Component& c, const OpArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                                    }});
        return *this;
    }
    TypeBuilder& Operation(const std::string& name, void (T::*fn)(const std::string&)) {
        info_.operations.push_back({name, ArgKind::String, [fn](Component& c, const OpArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                                    }});
        return *this;
    }

  private:
    TypeInfo& info_;
};

// Registers T under its name, with Base as the registered base type; T::Reflect(builder)
// adds the fields and operations. Used as: `static const bool reg = RegisterType<Foo,
// Behaviour>("Foo");`
template <class T, class Base>
bool RegisterType(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.baseType = typeid(Base);
    if constexpr (!std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    info.isInstance = [](const Component& c) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&c) != nullptr;
        }
    };
    TypeBuilder<T> builder(TypeRegistry::Get().Add(std::move(info)));
    T::Reflect(builder);
    return true;
}

// Operation lookup and call on a live component, with argument checking; returns an error text.
std::optional<std::string> CallOperation(Component& c, const std::string& op, const OpArg& arg);

}  // namespace pr
