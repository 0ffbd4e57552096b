#pragma once
// Base of everything a handle can point at (game objects and components). Each live
// Object owns a slot in one process-wide table; destroying the object bumps the slot's
// generation, so every Ref taken earlier reads as empty afterwards.
#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// Slot 0 is never used, so a default Ref is empty.
std::vector<Slot>& slots();
}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object with its own slot.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t slotIndex() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
