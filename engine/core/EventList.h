#pragma once
// EventList: what a control calls when something happens (a click, a new value): calls
// bound in data (a target object, a component type on it, a method of that type's
// method table and its optional argument) and listeners added by code. Copies (Instantiate)
// keep the data-bound calls, not the code listeners.
//
// In data: [{"target": 12, "component": "lerp_move_ani_public", "method": "CloseButPro"},
//           {"target": 3, "component": "prop_manager", "method": "Use", "arg": 2}]
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

struct PersistentCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    MethodArg arg;
};

// Calls a data-bound method; false (logged) when the target, component or method is missing.
bool invokePersistent(const PersistentCall& call);

template <class... Args> class EventList {
public:
    EventList() = default;
    EventList(const EventList& other) : persistent(other.persistent) {}
    EventList& operator=(const EventList& other) {
        persistent = other.persistent;
        listeners_.clear();
        return *this;
    }
    // Moves (a growing list of entries) keep everything.
    EventList(EventList&&) noexcept = default;
    EventList& operator=(EventList&&) noexcept = default;

    std::vector<PersistentCall> persistent;

    int addListener(std::function<void(Args...)> fn) {
        listeners_.emplace_back(next_, std::move(fn));
        return next_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Code listeners only, as data-bound calls stay.
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size() + persistent.size()); }

    void invoke(Args... args) {
        // Copies first: a call may change or even destroy this list.
        auto calls = persistent;
        auto listeners = listeners_;
        for (const PersistentCall& c : calls) invokePersistent(c);
        for (auto& [id, fn] : listeners) fn(args...);
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int next_ = 1;
};

template <> struct FieldCodec<PersistentCall> {
    static bool read(const nlohmann::json& j, PersistentCall& out, const FieldContext& ctx, std::string& error);
    static void remap(PersistentCall& call, const RefRemap& map) {
        FieldCodec<Ref<GameObject>>::remap(call.target, map);
    }
};

template <class... Args> struct FieldCodec<EventList<Args...>> {
    static bool read(const nlohmann::json& j, EventList<Args...>& out, const FieldContext& ctx, std::string& error) {
        return FieldCodec<std::vector<PersistentCall>>::read(j, out.persistent, ctx, error);
    }
    static void remap(EventList<Args...>& list, const RefRemap& map) {
        for (PersistentCall& c : list.persistent) FieldCodec<PersistentCall>::remap(c, map);
    }
};

}  // namespace engine
