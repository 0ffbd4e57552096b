#pragma once
// notian_change (on "Game_manager"): keeps the one field object ("notian_dry" or
// "notian_wet") in the farm's skin and in the look of the weather: it applies the farm's
// skin when the scene starts and when the player picks one, and swaps the dry and the wet
// field whenever rain starts or stops. Each replacement makes the nine plots anew, and they
// reload from the hub; the touch controller and the sickle button find the new field's
// collider and plots again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "farm/move.h"
#include "farm/sickle_print.h"
#include "shell/ports/notian_changePort.h"

namespace engine {
template <class T> class TypeBuilder;
class GameObject;
}  // namespace engine
class rain_main_conPort;

class notian_change : public engine::Component, public notian_changePort {
public:
    static void bind(engine::TypeBuilder<notian_change>& type);

    // Resource paths of the current skin's dry and wet field.
    std::string notian_wet = "Notian/Skin_0/notian_wet";
    std::string notian_dry = "Notian/Skin_0/notian_dry";
    // The touch controller on the main camera and the sickle button on "sickle".
    engine::Ref<::move> move;
    engine::Ref<sickle_print> sickle_Print;
    engine::Vector3 notian_pos;
    // Also remove the object "Feet" when a skin is applied.
    bool NoFeet = false;
    bool no_feet() const override { return NoFeet; }
    std::string Farm_Skin_Code;
    float rain_emi = 0;

    // Applies a skin (empty: the default one) and keeps it on the current farm; the caller
    // decides when the farm record is uploaded.
    void ChangeNotianSkin(const std::string& SkinCode);

protected:
    void start() override;
    void update() override;

private:
    // The live field object of that name (one pending destruction does not count).
    static engine::GameObject* field(const std::string& name);
    // Replaces the current field object by the resource, at its place and with its name.
    engine::GameObject* replaceField(const std::string& resource);
    void swapTo(const std::string& resource, const std::string& name, engine::GameObject& old);
    static void rebindProps(engine::GameObject* field);

    rain_main_conPort* rain_Main = nullptr;
};
