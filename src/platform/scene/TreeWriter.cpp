/*
 * Turns a live object tree into JSON by depth-first recursion: WriteTree writes an object's
 * header, then its components through WriteComponent, then its children. The first component
 * without a registered type ends the whole walk: the empty result passes up through each recursive
 * call, and error keeps the reason.
 */
#include "platform/scene/TreeWriter.h"

#include "platform/assets/TypeName.h"
#include "platform/object/Behaviour.h"
#include "platform/object/FieldCodec.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"

namespace pr {

using nlohmann::json;

namespace {

std::optional<json> WriteComponent(const Component& c, std::string& error) {
    const TypeInfo* type = TypeRegistry::Get().Find(std::type_index(typeid(c)));
    if (!type) {
        error = PathOf(c.gameObject()) + " has a component of the unregistered type " +
                ReadableTypeName(typeid(c));
        return std::nullopt;
    }
    json entry{{"type", type->name}};
    // Goes from the most derived type towards its bases, so when two levels register the same
    // field name the derived one is kept. Fields without a write function are left out.
    for (const TypeInfo* t = type; t; t = t->base())
        for (const FieldInfo& f : t->fields)
            if (f.write && !entry.contains(f.name)) entry[f.name] = f.write(c);
    // Assigned after the fields, so it replaces a registered field called "enabled".
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) entry["enabled"] = b->enabled();
    return entry;
}

}  // namespace

std::optional<json> WriteTree(const GameObject& go, std::string& error) {
    json j{{"name", go.name}, {"tag", go.tag}, {"layer", go.layer}, {"active", go.activeSelf()}};
    if (go.transform()->isRect()) j["rect"] = json::object();
    json components = json::array();
    for (auto& c : go.components()) {
        auto entry = WriteComponent(*c, error);
        if (!entry) return std::nullopt;
        components.push_back(std::move(*entry));
    }
    j["components"] = std::move(components);
    json children = json::array();
    for (auto& child : go.children()) {
        auto sub = WriteTree(*child, error);
        if (!sub) return std::nullopt;
        children.push_back(std::move(*sub));
    }
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

}  // namespace pr
