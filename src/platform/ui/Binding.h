#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/FieldCodec.h"
#include "platform/object/GameObject.h"
#include "platform/object/OpArg.h"
#include "platform/object/Ref.h"

namespace pr {

// A call a button or field makes when used: an operation of a component on an object, by
// name, with an optional argument. In files: {"target": {"ref": "Path"}, "component":
// "GamePlayManager", "operation": "ClickButtonNext", "arg": 3}. A target of null means the
// object that owns the binding.
struct Binding {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    OpArg arg;
    bool targetIsSelf = false;

    // Runs the call; an error text when the target, component or operation is missing.
    std::optional<std::string> Invoke(GameObject* self) const;
};

template <>
struct FieldCodec<Binding> {
    static FieldError Read(const json& j, Binding& b, LoadContext& ctx);
    static json Write(const Binding& b);
};

}  // namespace pr
