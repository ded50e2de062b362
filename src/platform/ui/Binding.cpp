/*
 * Resolves a call stored by name in a scene file when it is used, and converts it to and from
 * JSON. Read checks the JSON's shape and that the component type is registered, but not the
 * operation's name or whether the target carries that component. Invoke therefore looks up the
 * object and component again on each call and returns an error text when that fails.
 */
#include "platform/ui/Binding.h"

#include "platform/object/TypeRegistry.h"

namespace pr {

std::optional<std::string> Binding::Invoke(GameObject* self) const {
    GameObject* obj = targetIsSelf ? self : target.get();
    if (!obj) return "the binding's target is gone";
    const TypeInfo* type = TypeRegistry::Get().Find(component);
    if (!type) return "no component type " + component;
    // The first component the type accepts takes the call, even if several on the object would
    // match.
    for (auto& c : obj->components())
        if (type->isInstance(*c)) return CallOperation(*c, operation, arg);
    return obj->name + " has no " + component;
}

FieldError FieldCodec<Binding>::Read(const json& j, Binding& b, LoadContext& ctx) {
    if (!j.is_object()) return "expected {\"target\", \"component\", \"operation\"}";
    if (!j.contains("component") || !j["component"].is_string())
        return "a binding needs \"component\"";
    if (!j.contains("operation") || !j["operation"].is_string())
        return "a binding needs \"operation\"";
    b.component = j["component"].get<std::string>();
    b.operation = j["operation"].get<std::string>();
    if (!TypeRegistry::Get().Find(b.component)) return "no component type " + b.component;
    // Clears what a reused binding held, so a missing or null "arg" means no argument.
    b.arg = std::monostate{};
    if (j.contains("arg")) {
        const json& a = j["arg"];
        // Integers are tested first because is_number is true for them too: 3 is stored as an int,
        // 3.0 as a float.
        if (a.is_number_integer()) {
            b.arg = a.get<int>();
        } else if (a.is_number()) {
            b.arg = a.get<float>();
        } else if (a.is_string()) {
            b.arg = a.get<std::string>();
        } else if (!a.is_null()) {
            return "a binding's \"arg\" is a number or a text";
        }
    }
    b.targetIsSelf = !j.contains("target") || j["target"].is_null();
    if (b.targetIsSelf) return std::nullopt;
    return FieldCodec<Ref<GameObject>>::Read(j["target"], b.target, ctx);
}

json FieldCodec<Binding>::Write(const Binding& b) {
    json j{{"component", b.component}, {"operation", b.operation}};
    j["target"] = b.targetIsSelf ? json(nullptr) : FieldCodec<Ref<GameObject>>::Write(b.target);
    // At most one of these holds; without an argument the key is left out, which Read takes as no
    // argument.
    if (auto* i = std::get_if<int>(&b.arg)) j["arg"] = *i;
    if (auto* f = std::get_if<float>(&b.arg)) j["arg"] = *f;
    if (auto* s = std::get_if<std::string>(&b.arg)) j["arg"] = *s;
    return j;
}

}  // namespace pr
