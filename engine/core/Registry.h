#pragma once
// Registry: component types by name, so that data can create components, set their fields
// and call their methods. Each component lists what data may touch in a static bind of its
// own, beside its other code; Registry::add<T> calls it:
//
//   // lerp_move_ani_public.h
//   namespace engine { template <class T> class TypeBuilder; }
//   class lerp_move_ani_public : public engine::Component {
//   public:
//       static void bind(engine::TypeBuilder<lerp_move_ani_public>& type);
//
//   // lerp_move_ani_public.cpp
//   void lerp_move_ani_public::bind(engine::TypeBuilder<lerp_move_ani_public>& type) {
//       type.field("speed", &lerp_move_ani_public::speed)
//           .field("move_obj", &lerp_move_ani_public::move_obj)   // Ref<GameObject>
//           .method("set_go_move", &lerp_move_ani_public::set_go_move);  // void(), void(int), void(const std::string&)
//   }
//
// Each folder registers its types in one flat list (engine::registerCoreComponents, ...),
// which app/ calls at start-up: `r.add<lerp_move_ani_public>("lerp_move_ani_public");`.
// Members of a base class bind as they are (`&PlotFields::seed_code` in notian_info's bind),
// and a base's own table comes in with inherit (`type.inherit(&Graphic::bind)`).
//
// Field values come from JSON through FieldCodec<M>; the core knows bool, integers, enums,
// floats, std::string, Vector2, Vector3, Ref<GameObject>, Ref<SomeComponent> (in data: the
// local id of an object of the same file) and std::vector of those. Other layers add
// codecs by specialising FieldCodec for their own value types.
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// The optional argument of a method called from data (a button, an animation event).
struct MethodArg {
    enum class Kind { None, Int, Text };
    Kind kind = Kind::None;
    int number = 0;
    std::string text;
    static MethodArg of(int n) { return {Kind::Int, n, {}}; }
    static MethodArg of(std::string s) { return {Kind::Text, 0, std::move(s)}; }
};

// What a field codec may ask of the loader: the object a local id names.
struct FieldContext {
    // nullptr (with error set) when the id names no object of the file.
    std::function<GameObject*(const nlohmann::json& id, std::string& error)> object;
};

// Maps objects of a copied hierarchy to their copies (Instantiate of a live object).
using RefRemap = std::unordered_map<const Object*, Object*>;

template <class M, class Enable = void> struct FieldCodec;

namespace detail {
template <class C, class M>
concept HasRemap = requires(M& m, const RefRemap& r) {
    C::remap(m, r);
};
}  // namespace detail

namespace detail {
// The JSON reads of the codecs here, out of line: this header reaches nearly every file
// through Engine.h and so declares the JSON type only.
bool isNull(const nlohmann::json& j);
bool isInteger(const nlohmann::json& j);
bool isNumber(const nlohmann::json& j);
std::int64_t integerOf(const nlohmann::json& j);
float floatOf(const nlohmann::json& j);
double doubleOf(const nlohmann::json& j);
// False when j is no array.
bool arraySize(const nlohmann::json& j, std::size_t& size);
const nlohmann::json& itemOf(const nlohmann::json& j, std::size_t index);
std::string dump(const nlohmann::json& j);
bool readFloats(const nlohmann::json& j, float* out, std::size_t n, std::string& error);
}  // namespace detail

template <> struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& out, const FieldContext&, std::string& error);
};

template <class M> struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static bool read(const nlohmann::json& j, M& out, const FieldContext&, std::string& error) {
        if (!detail::isInteger(j)) return error = "expected a whole number", false;
        out = static_cast<M>(detail::integerOf(j));
        return true;
    }
};

template <class M> struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
    static bool read(const nlohmann::json& j, M& out, const FieldContext&, std::string& error) {
        if (!detail::isInteger(j)) return error = "expected the enumeration's number", false;
        out = static_cast<M>(static_cast<std::underlying_type_t<M>>(detail::integerOf(j)));
        return true;
    }
};

template <class M> struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static bool read(const nlohmann::json& j, M& out, const FieldContext&, std::string& error) {
        if (!detail::isNumber(j)) return error = "expected a number", false;
        if constexpr (std::is_same_v<M, float>)
            out = detail::floatOf(j);
        else
            out = static_cast<M>(detail::doubleOf(j));
        return true;
    }
};

template <> struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& out, const FieldContext&, std::string& error);
};

template <> struct FieldCodec<Vector2> {
    static bool read(const nlohmann::json& j, Vector2& out, const FieldContext&, std::string& error);
};

template <> struct FieldCodec<Vector3> {
    static bool read(const nlohmann::json& j, Vector3& out, const FieldContext&, std::string& error);
};

// Ref<GameObject> or Ref<SomeComponent>: the local id of an object of the same file (for a
// component, the first component of that type on it); null for an empty handle.
template <class T> struct FieldCodec<Ref<T>> {
    static bool read(const nlohmann::json& j, Ref<T>& out, const FieldContext& ctx, std::string& error) {
        if (detail::isNull(j)) {
            out.reset();
            return true;
        }
        GameObject* g = ctx.object ? ctx.object(j, error) : nullptr;
        if (!g) {
            if (error.empty()) error = "no object with id " + detail::dump(j);
            return false;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            out = g;
        } else {
            T* c = g->getComponent<T>();
            if (!c) return error = "object " + detail::dump(j) + " has no component of the field's type", false;
            out = c;
        }
        return true;
    }
    static void remap(Ref<T>& ref, const RefRemap& map) {
        if (T* t = ref.get()) {
            auto it = map.find(t);
            if (it != map.end()) ref = static_cast<T*>(it->second);
        }
    }
};

template <class M> struct FieldCodec<std::vector<M>> {
    static bool read(const nlohmann::json& j, std::vector<M>& out, const FieldContext& ctx, std::string& error) {
        std::size_t size = 0;
        if (!detail::arraySize(j, size)) return error = "expected an array", false;
        std::vector<M> values(size);
        for (std::size_t i = 0; i < size; ++i) {
            if (!FieldCodec<M>::read(detail::itemOf(j, i), values[i], ctx, error)) {
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
    static void remap(std::vector<M>& values, const RefRemap& map) {
        if constexpr (detail::HasRemap<FieldCodec<M>, M>)
            for (M& v : values) FieldCodec<M>::remap(v, map);
    }
};

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, const FieldContext&, std::string& error)> read;
    // Set for fields holding handles: points them at the copies after Instantiate.
    std::function<void(Component&, const RefRemap&)> remap;
};

using Method = std::function<void(Component&, const MethodArg&)>;

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // Copy of a live component (nullptr when the type is not copyable).
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::map<std::string, Method, std::less<>> methods;

    const FieldInfo* field(std::string_view fieldName) const;
    const Method* method(std::string_view methodName) const;
};

// Members may be T's own or any base class's.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class M, class B> TypeBuilder& field(std::string name, M B::*member) requires std::derived_from<T, B> {
        FieldInfo info;
        info.name = std::move(name);
        info.read = [member](Component& c, const nlohmann::json& j, const FieldContext& ctx, std::string& error) {
            return FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx, error);
        };
        if constexpr (detail::HasRemap<FieldCodec<M>, M>)
            info.remap = [member](Component& c, const RefRemap& map) {
                FieldCodec<M>::remap(static_cast<T&>(c).*member, map);
            };
        type_.fields.push_back(std::move(info));
        return *this;
    }

    // A value set through a setter (for types that keep other state in step with it).
    template <class V, class B>
    TypeBuilder& property(std::string name, void (B::*setter)(V)) requires std::derived_from<T, B> {
        using M = std::remove_cvref_t<V>;
        FieldInfo info;
        info.name = std::move(name);
        info.read = [setter](Component& c, const nlohmann::json& j, const FieldContext& ctx, std::string& error) {
            M value{};
            if (!FieldCodec<M>::read(j, value, ctx, error)) return false;
            (static_cast<T&>(c).*setter)(value);
            return true;
        };
        type_.fields.push_back(std::move(info));
        return *this;
    }

    template <class B> TypeBuilder& method(const std::string& name, void (B::*fn)()) requires std::derived_from<T, B> {
        type_.methods[name] = [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    template <class B>
    TypeBuilder& method(const std::string& name, void (B::*fn)(int)) requires std::derived_from<T, B> {
        type_.methods[name] = [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.number); };
        return *this;
    }
    template <class B>
    TypeBuilder& method(const std::string& name, void (B::*fn)(const std::string&)) requires std::derived_from<T, B> {
        type_.methods[name] = [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.text); };
        return *this;
    }

    // The fields and methods a base class binds for every type derived from it:
    // `type.inherit(&Graphic::bind).field(...)`.
    template <class B> TypeBuilder& inherit(void (*bindBase)(TypeBuilder<B>&)) requires std::derived_from<T, B> {
        TypeBuilder<B> base(type_);
        bindBase(base);
        return *this;
    }

private:
    ComponentType& type_;
};

namespace detail {
// T declares a bind of its own; a base's bind takes the base's builder and does not match.
template <class T>
concept HasOwnBind = requires(TypeBuilder<T>& type) {
    T::bind(type);
};
}  // namespace detail

class Registry {
public:
    // Registers T under name (replacing an earlier entry of that name), with the fields and
    // methods of T::bind when T has one.
    template <class T> TypeBuilder<T> add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType type;
        type.name = name;
        type.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T>) type.create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            type.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        TypeBuilder<T> builder(insert(std::move(type)));
        if constexpr (detail::HasOwnBind<T>) T::bind(builder);
        return builder;
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    // Every registered name, in order.
    std::vector<std::string> names() const;
    // The entry of a component's exact type, nullptr when unregistered.
    const ComponentType* typeOf(const Component& component) const { return find(std::type_index(typeid(component))); }

    // Calls a registered method of the component; false (with an error logged) when the
    // component's type has no such method.
    bool call(Component& component, std::string_view method, const MethodArg& arg = {}) const;

private:
    ComponentType& insert(ComponentType type);
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::map<std::string, ComponentType*, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine
