#include "engine/core/Registry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const Method* ComponentType::method(std::string_view methodName) const {
    auto it = methods.find(methodName);
    return it == methods.end() ? nullptr : &it->second;
}

ComponentType& Registry::insert(ComponentType type) {
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType* raw = owned.get();
    if (auto it = byName_.find(raw->name); it != byName_.end()) {
        byType_.erase(it->second->type);
        std::erase_if(types_, [&](const auto& t) { return t.get() == it->second; });
    }
    types_.push_back(std::move(owned));
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    return *raw;
}

const ComponentType* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

bool Registry::call(Component& component, std::string_view method, const MethodArg& arg) const {
    const ComponentType* type = typeOf(component);
    const Method* m = type ? type->method(method) : nullptr;
    if (!m) {
        Log::error("no method \"", method, "\" on ", type ? type->name : std::string("an unregistered component"),
                   " of \"", component.name(), "\"");
        return false;
    }
    (*m)(component, arg);
    return true;
}

}  // namespace engine
