#pragma once
// componentCast<T>(c): dynamic_cast<T*>(c) for components, answered from what earlier casts
// learnt of c's dynamic type. A miss of dynamic_cast walks the type's bases comparing their
// names as strings, and the frame's walks of the scene ask every component whether it is a
// renderer, a graphic, a canvas and so on. The engine is driven from one thread.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace detail {
// For each dynamic type met, whether it is a T.
template <class T> std::unordered_map<const std::type_info*, bool>& castTable() {
    static std::unordered_map<const std::type_info*, bool> table;
    return table;
}
}  // namespace detail

template <class T, class C> T* componentCast(C* c) {
    if (!c) return nullptr;
    auto& table = detail::castTable<std::remove_cv_t<T>>();
    const std::type_info* type = &typeid(*c);
    auto it = table.find(type);
    if (it == table.end()) it = table.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    if (!it->second) return nullptr;
    if constexpr (std::is_base_of_v<C, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

}  // namespace engine
