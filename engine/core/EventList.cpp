/*
 * Reads calls bound in data and carries them out by name at the moment they are invoked. The codec
 * fills a PersistentCall from JSON, and invokePersistent() later looks for the component on the
 * target through the current engine's registry, so components added since loading count too.
 */
#include "engine/core/EventList.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool invokePersistent(const PersistentCall& call) {
    GameObject* target = call.target.get();
    Engine* engine = Engine::current();
    if (!target || !engine) return false;
    const Registry& registry = engine->registry();
    for (const auto& c : target->components()) {
        const ComponentType* type = registry.typeOf(*c);
        if (!type || (!call.component.empty() && type->name != call.component)) continue;
        // With no component named, the first one whose type has the method takes the call; a named
        // one is chosen by type name alone.
        if (call.component.empty() && !type->method(call.method)) continue;
        return registry.call(*c, call.method, call.arg);
    }
    Log::error("No component ", call.component.empty() ? "with method " + call.method : call.component, " on ",
               target->name(), " for the call ", call.method);
    return false;
}

bool FieldCodec<PersistentCall>::read(const nlohmann::json& j, PersistentCall& out, const FieldContext& ctx,
                                      std::string& error) {
    if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
        return error = "a call needs \"target\" and \"method\"", false;
    if (!FieldCodec<Ref<GameObject>>::read(j["target"], out.target, ctx, error)) return false;
    out.method = j["method"].get<std::string>();
    // out may hold an earlier call, so what the data leaves out is emptied rather than kept.
    out.component.clear();
    if (j.contains("component")) {
        if (!j["component"].is_string()) return error = "\"component\" must be a type name", false;
        out.component = j["component"].get<std::string>();
    }
    out.arg = {};
    if (j.contains("arg")) {
        // 2 passes, while 2.0 is parsed as a float and is refused.
        if (j["arg"].is_number_integer())
            out.arg = MethodArg::of(j["arg"].get<int>());
        else if (j["arg"].is_string())
            out.arg = MethodArg::of(j["arg"].get<std::string>());
        else
            return error = "\"arg\" must be a whole number or a text", false;
    }
    return true;
}

}  // namespace engine
