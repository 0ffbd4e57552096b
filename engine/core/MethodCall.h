#pragma once
// MethodCall: a call of a registered component method written in data, for button clicks
// and animation events:
//   { "target": "panel", "component": "lerp_move_ani_public", "method": "CloseButPro" }
//   { "target": "panel", "method": "PlaySound", "int": 3 }       // every component that has it
//   { "target": "panel", "method": "Say", "text": "早安" }
// "target" is the local id of an object of the same file. A list of them is a std::vector<MethodCall> field.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class GameObject;

struct MethodCall {
    Ref<GameObject> target;
    std::string component;  // "" : every component of the target that has the method
    std::string method;
    MethodArg arg;

    // Runs the call; false (logged) when the target is gone or nothing had the method.
    bool invoke() const;
};

// Calls `method` on every component of the object whose registered type has it (in
// component order); returns how many were called.
int sendMessage(GameObject& object, std::string_view method, const MethodArg& arg = {});

template <> struct FieldCodec<MethodCall> {
    static bool read(const nlohmann::json& j, MethodCall& out, const FieldContext& ctx, std::string& error);
    static void remap(MethodCall& call, const RefRemap& map) { FieldCodec<Ref<GameObject>>::remap(call.target, map); }
};

}  // namespace engine
