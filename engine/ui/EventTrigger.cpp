/*
 * Runs the calls stored in a trigger's entries when an event of their type arrives, and reads such
 * entries from JSON. Entries added by code and entries from data share one vector, which onPointer
 * walks in order.
 */
#include "engine/ui/EventTrigger.h"

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

namespace engine {

// The returned reference points into the vector, so a later add can leave it dangling; finish with
// it first.
EventTrigger::Entry& EventTrigger::add(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
    Entry& e = triggers.emplace_back();
    e.eventID = type;
    e.callback.addListener(std::move(fn));
    return e;
}

void EventTrigger::onPointer(EventTriggerType type, PointerEventData& data) {
    // Entries may be added while one runs: index, as the vector can grow.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.invoke(data);
}

bool FieldCodec<EventTrigger::Entry>::read(const nlohmann::json& j, EventTrigger::Entry& out, const FieldContext& ctx,
                                           std::string& error) {
    if (!j.is_object() || !j.contains("eventID") || !j["eventID"].is_number_integer())
        return error = "an entry needs a numeric \"eventID\"", false;
    int id = j["eventID"].get<int>();
    // Checked before the cast, so 16 passes and 17 is reported.
    if (id < 0 || id > 16) return error = "unknown eventID " + std::to_string(id), false;
    out.eventID = static_cast<EventTriggerType>(id);
    // An entry without calls is valid.
    if (!j.contains("callback")) return true;
    return FieldCodec<EventList<PointerEventData&>>::read(j["callback"], out.callback, ctx, error);
}

void EventTrigger::bind(TypeBuilder<EventTrigger>& type) { type.field("triggers", &EventTrigger::triggers); }

}  // namespace engine
