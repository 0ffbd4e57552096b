/*
 * Runs method calls that were written as data. The codec turns a JSON object into a MethodCall,
 * and invoke() later resolves the target handle and the current engine and looks the method up in
 * that engine's registry. Without a component name the call goes through sendMessage() to every
 * component that has the method; with one, it goes to the first component of exactly that type.
 */
#include "engine/core/MethodCall.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int sendMessage(GameObject& object, std::string_view method, const MethodArg& arg) {
    Engine* e = Engine::current();
    if (!e) return 0;
    // A snapshot: a called method may add or remove components.
    std::vector<Ref<Component>> targets;
    // Components whose type is unregistered or lacks the method are left out here, so the loop
    // below can look the method up again without a null check.
    for (const auto& c : object.components())
        if (const ComponentType* type = e->registry().typeOf(*c); type && type->method(method))
            targets.emplace_back(c.get());
    int called = 0;
    // The handles are read again before each call: a component destroyed by an earlier call reads
    // empty and is neither called nor counted.
    for (const auto& ref : targets)
        if (Component* c = ref.get()) {
            (*e->registry().typeOf(*c)->method(method))(*c, arg);
            ++called;
        }
    return called;
}

bool MethodCall::invoke() const {
    GameObject* g = target.get();
    Engine* e = Engine::current();
    if (!g || !e) {
        Log::error("call of \"", method, "\": its target is gone");
        return false;
    }
    if (component.empty()) {
        if (sendMessage(*g, method, arg) > 0) return true;
        Log::error("no component of \"", g->name(), "\" has a method \"", method, "\"");
        return false;
    }
    // The type must match exactly, so a component of a derived class does not answer to its base's
    // name. Only the first match is called, and its result is returned even if later components
    // share the type.
    const ComponentType* type = e->registry().find(component);
    if (type)
        for (const auto& c : g->components())
            if (std::type_index(typeid(*c)) == type->type) return e->registry().call(*c, method, arg);
    Log::error("\"", g->name(), "\" has no component ", component, " for a call of \"", method, "\"");
    return false;
}

bool FieldCodec<MethodCall>::read(const nlohmann::json& j, MethodCall& out, const FieldContext& ctx,
                                  std::string& error) {
    if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
        return error =
                   "a call is {\"target\": id, \"method\": name} with an optional \"component\", \"int\" or \"text\"",
               false;
    // Filled apart from out, which therefore stays unchanged when any key is rejected.
    MethodCall call;
    for (const auto& [key, value] : j.items()) {
        if (key == "target") {
            if (!FieldCodec<Ref<GameObject>>::read(value, call.target, ctx, error)) return false;
        } else if (key == "method") {
            call.method = value.get<std::string>();
        } else if (key == "component") {
            if (!value.is_string()) return error = "\"component\" is a type name", false;
            call.component = value.get<std::string>();
        } else if (key == "int") {
            // The kind is still None only while no argument was read, so "int" and "text" together
            // fail in whichever order they come.
            if (!value.is_number_integer() || call.arg.kind != MethodArg::Kind::None)
                return error = "a call has one argument: a whole number \"int\" or a \"text\"", false;
            call.arg = MethodArg::of(value.get<int>());
        } else if (key == "text") {
            if (!value.is_string() || call.arg.kind != MethodArg::Kind::None)
                return error = "a call has one argument: a whole number \"int\" or a \"text\"", false;
            call.arg = MethodArg::of(value.get<std::string>());
        } else {
            return error = "unknown key \"" + key + "\" in a call", false;
        }
    }
    out = std::move(call);
    return true;
}

}  // namespace engine
