#pragma once
// EventTrigger: entries of pointer events (down, up, click, drag, enter, exit …) with the
// calls to make, set in data or added by code. Like every handler it takes every pointer
// event that reaches its object, entries or not, so events do not pass on to its parents.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <class T> class TypeBuilder;

class EventTrigger : public Component, public PointerHandler {
public:
    static void bind(TypeBuilder<EventTrigger>& type);

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        EventList<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds an entry calling fn and returns it.
    Entry& add(EventTriggerType type, std::function<void(PointerEventData&)> fn);

    bool handlesPointer(EventTriggerType) const override { return true; }
    void onPointer(EventTriggerType type, PointerEventData& data) override;
};

template <> struct FieldCodec<EventTrigger::Entry> {
    static bool read(const nlohmann::json& j, EventTrigger::Entry& out, const FieldContext& ctx, std::string& error);
    static void remap(EventTrigger::Entry& e, const RefRemap& map) {
        FieldCodec<EventList<PointerEventData&>>::remap(e.callback, map);
    }
};

}  // namespace engine
