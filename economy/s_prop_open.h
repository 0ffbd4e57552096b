#pragma once
// s_prop_open (on "Game_manager"): the slots of the timed field props (pest bird, rain cover,
// sun lamp). Each slot is a child of the field's "earth_pos" named "s_" + the prop's code
// base, with a countdown badge "prop_time_" + its kind number; a slot and its badge show
// while their prop runs, the badge counting the time left down in whole hours ("47:59:59").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "state/ports/s_prop_openPort.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class s_prop_open : public engine::Component, public s_prop_openPort {
public:
    static void bind(engine::TypeBuilder<s_prop_open>& type);

    // Parallel, one entry a slot.
    std::vector<engine::Ref<engine::GameObject>> prop;
    std::vector<engine::Ref<engine::GameObject>> prop_time_obj;
    std::vector<std::string> name;
    // End of the prop running in the slot; the zero date when none.
    std::vector<DateTime> prop_time;
    // GUID text of the catalogue prop running in the slot.
    std::vector<std::string> prop_gu;

    int slotOf(const std::string& slotName) const override;
    void setPropGu(int slot, const std::string& propGuid) override;
    void setPropTime(int slot, const DateTime& end) override;
    void showSlot(int slot) override;
    void Check_S_propActive(engine::GameObject& NewNotian) override;

    // The GUID text of the prop running in the slot `obj`; "" when none.
    std::string get_gu_from_obj(const engine::GameObject* obj) const override;
    // The end time of the slot `obj`; the zero date when none.
    DateTime get_time_from_obj(const engine::GameObject* obj) const;

    // Opens the prop information popup for the slot whose badge is `obj_target`.
    void ui_touch(engine::GameObject* obj_target);

    // Starts the timed prop of that full code ("prop_7_48") on the current farm: refused (false)
    // for a code the catalogue lacks, a prop none of whose stock records holds one, or one
    // already running on this farm. One item is taken from the in-memory stock before the
    // prop is placed; a placement that fails gives it back.
    bool start_prop(const std::string& code);

    // The time left as the badges show it: total hours, minutes and seconds ("47:59:59").
    static std::string timeLeft(DateTime::Duration left);

protected:
    void start() override;
    void update() override;

private:
    // The slots from the children of `slots` ("earth_pos"), all hidden; end times, GUIDs and
    // badges stay with their index (a badge gone with its old slot is looked up below the new one).
    void takeSlots(engine::GameObject* slots);
    void refresh();
    int slotOfObject(const engine::GameObject* obj) const;
};
