#pragma once
// Ref<T>: a generation-checked handle to a GameObject or Component. It reads as empty
// (get() == nullptr, false in a condition) once its target is destroyed. Store Refs in
// fields instead of raw pointers; raw pointers are good for the current frame only.
#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = target->slotIndex();
            generation_ = target->generation();
        }
    }
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (slot_ == 0) return nullptr;
        const detail::Slot& s = detail::slots()[slot_];
        return s.generation == generation_ ? static_cast<T*>(s.object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { slot_ = generation_ = 0; }

    // Two handles are equal when they name the same target (or both read empty).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
