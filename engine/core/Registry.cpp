/*
 * Checks and converts JSON values for component fields, and looks up component types, their fields
 * and their methods. The registry owns each ComponentType and indexes it by name and by C++ type,
 * and both indexes must change together. Codecs report a mismatch by filling the error text and
 * returning false, and they write their output only on success.
 */
#include "engine/core/Registry.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

bool isNull(const nlohmann::json& j) { return j.is_null(); }
// A number written as 3.0 is stored as floating point and is not an integer here, though
// isNumber() accepts it.
bool isInteger(const nlohmann::json& j) { return j.is_number_integer(); }
bool isNumber(const nlohmann::json& j) { return j.is_number(); }
// The conversions throw on a value such as a text, so the kind has to be checked first.
std::int64_t integerOf(const nlohmann::json& j) { return j.get<std::int64_t>(); }
float floatOf(const nlohmann::json& j) { return j.get<float>(); }
double doubleOf(const nlohmann::json& j) { return j.get<double>(); }

bool arraySize(const nlohmann::json& j, std::size_t& size) {
    if (!j.is_array()) return false;
    size = j.size();
    return true;
}

// The index is not checked: j must be an array and index below its size.
const nlohmann::json& itemOf(const nlohmann::json& j, std::size_t index) { return j[index]; }

std::string dump(const nlohmann::json& j) { return j.dump(); }

// Needs exactly n numbers, neither more nor fewer. Items are written as they are read, so a bad
// third item leaves the first two in out; the vector codecs therefore read into a local array.
bool readFloats(const nlohmann::json& j, float* out, std::size_t n, std::string& error) {
    if (!j.is_array() || j.size() != n) return error = "expected an array of " + std::to_string(n) + " numbers", false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return error = "expected an array of " + std::to_string(n) + " numbers", false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace detail

bool FieldCodec<bool>::read(const nlohmann::json& j, bool& out, const FieldContext&, std::string& error) {
    if (!j.is_boolean()) return error = "expected true or false", false;
    out = j.get<bool>();
    return true;
}

bool FieldCodec<std::string>::read(const nlohmann::json& j, std::string& out, const FieldContext&, std::string& error) {
    if (!j.is_string()) return error = "expected a text", false;
    out = j.get<std::string>();
    return true;
}

bool FieldCodec<Vector2>::read(const nlohmann::json& j, Vector2& out, const FieldContext&, std::string& error) {
    float v[2];
    if (!detail::readFloats(j, v, 2, error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vector3>::read(const nlohmann::json& j, Vector3& out, const FieldContext&, std::string& error) {
    float v[3];
    if (!detail::readFloats(j, v, 3, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// A linear search in which the first field of that name wins. The pointer refers into this type
// and must not outlive it.
const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const Method* ComponentType::method(std::string_view methodName) const {
    auto it = methods.find(methodName);
    return it == methods.end() ? nullptr : &it->second;
}

// Adds a type, or replaces the one with the same name. Each type is allocated on its own, so the
// returned reference and the index pointers stay valid as types_ grows.
ComponentType& Registry::insert(ComponentType type) {
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType* raw = owned.get();
    if (auto it = byName_.find(raw->name); it != byName_.end()) {
        // The type index entry goes first, because its key is read from the old type that the next
        // line destroys. Pointers obtained earlier to that old type dangle afterwards.
        byType_.erase(it->second->type);
        std::erase_if(types_, [&](const auto& t) { return t.get() == it->second; });
    }
    types_.push_back(std::move(owned));
    // On a replacement this overwrites the entry that still points at the destroyed type.
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    return *raw;
}

const ComponentType* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    out.reserve(byName_.size());
    for (const auto& [name, type] : byName_) out.push_back(name);
    return out;
}

// Finds only the exact type registered; a derived class does not lead to its base.
const ComponentType* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// True means that the method ran, whatever it did. An unregistered component and a missing method
// both log an error and return false.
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
