/*
 * Hands out the slots that handles check against: construction takes the last freed slot or
 * appends one, and destruction empties it, raises its generation and frees it.
 */
#include "engine/core/Object.h"

namespace engine {
namespace detail {

std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
}

namespace {
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> list;
    return list;
}
}  // namespace

}  // namespace detail

Object::Object() {
    auto& table = detail::slots();
    auto& free = detail::freeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
    }
    table[slot_].object = this;
    // After a slot's first object (generation 1) dies, the next one gets 2.
    generation_ = table[slot_].generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    auto& slot = detail::slots()[slot_];
    slot.object = nullptr;
    ++slot.generation;
    detail::freeSlots().push_back(slot_);
}

}  // namespace engine
