/*
 * Keeps the registered component types and answers questions about them by name, by C++ type or
 * from a live component. Derived types store only their own fields and operations, so the lookups
 * on a TypeInfo climb the base chain through the registry, nearest type first. CallOperation joins
 * the parts: it finds the component's type, then the operation, coerces and checks the argument,
 * and only then calls.
 */
#include "platform/object/TypeRegistry.h"

#include "platform/object/Component.h"

namespace pr {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// Each TypeInfo has its own heap allocation, so the pointers in both maps and the returned
// reference survive growth of types_. A repeated name or type redirects its map entry to the newer
// info.
TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    types_.push_back(std::move(owned));
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Component& c) const {
    const TypeInfo* exact = Find(typeid(c));
    if (exact) return exact;
    // An unregistered subclass: the deepest registered type it is an instance of.
    const TypeInfo* best = nullptr;
    int bestDepth = -1;
    for (auto& t : types_) {
        if (!t->isInstance || !t->isInstance(c)) continue;
        // Depth counts registered bases. An unregistered subclass of BoxCollider2D matches
        // Collider2D too, but BoxCollider2D lies one deeper and wins.
        int depth = 0;
        for (const TypeInfo* b = t->base(); b; b = b->base()) ++depth;
        if (depth > bestDepth) best = t.get(), bestDepth = depth;
    }
    return best;
}

const TypeInfo* TypeInfo::base() const {
    // A type that is its own base is a root; without this test the walks up the chain would never
    // end.
    if (baseType == type) return nullptr;
    return TypeRegistry::Get().Find(baseType);
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& op) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

std::optional<std::string> ArgMismatch(ArgKind want, const OpArg& got) {
    bool ok = (want == ArgKind::None && std::holds_alternative<std::monostate>(got)) ||
              (want == ArgKind::Int && std::holds_alternative<int>(got)) ||
              (want == ArgKind::Float && std::holds_alternative<float>(got)) ||
              (want == ArgKind::String && std::holds_alternative<std::string>(got));
    if (ok) return std::nullopt;
    // Indexed by the numeric value of ArgKind, so the order must follow the enum.
    static const char* names[] = {"no argument", "a whole number", "a number", "a text"};
    return std::string("takes ") + names[static_cast<int>(want)];
}

// Coerces a loosely typed argument (an int where a float is wanted, text from a script).
static OpArg Coerce(ArgKind want, const OpArg& got) {
    // Only widening is done: 3 becomes 3.0f, but a float for an int operation stays a float and is
    // rejected.
    if (want == ArgKind::Float && std::holds_alternative<int>(got))
        return static_cast<float>(std::get<int>(got));
    if (want == ArgKind::String && std::holds_alternative<std::monostate>(got))
        return std::string();
    return got;
}

std::optional<std::string> CallOperation(Component& c, const std::string& op, const OpArg& arg) {
    const TypeInfo* type = TypeRegistry::Get().TypeOf(c);
    if (!type) return "the component's type is not registered";
    const OperationInfo* info = type->FindOperation(op);
    if (!info) return type->name + " has no operation " + op;
    OpArg a = Coerce(info->arg, arg);
    if (auto err = ArgMismatch(info->arg, a)) return type->name + "." + op + " " + *err;
    info->call(c, a);
    return std::nullopt;
}

}  // namespace pr
