#pragma once
// Month10_EggMaker: the winter event on the farm. It loads all five pickup budgets for the
// scene, creates the snow object through the event's last day and hides it while it rains or
// once that day is over. Its guest and bat spawner and its mummy spawner are there for a scene
// that calls them; the farm scenes do not.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/DateTime.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class weather_manager;

class Month10_EggMaker : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Month10_EggMaker>& type);

    // The last day of the winter event (and of the pumpkins).
    static inline const DateTime Date{2020, 12, 25};
    // The device's local date is on or before the last day.
    static bool onOrBeforeDate();

    engine::Ref<engine::GameObject> Guest_Nuru;
    engine::Ref<engine::GameObject> Bat;
    engine::Ref<engine::GameObject> MummyEgg;
    std::array<engine::Ref<engine::GameObject>, 5> ColonNuru;
    float MummyTime = 0;
    engine::Ref<weather_manager> GetManager;
    engine::Ref<engine::GameObject> Snowing;
    engine::Ref<engine::GameObject> ColonSnowing;

    void CreatSnowing();
    void SnowingCheck();
    // One step of the mummy spawner (meant for a frame callback).
    void Mummy_Pro();
    // Starts the guest and bat spawner.
    void StartInsGuset();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine GetGoldBool();
    engine::Routine InsGuset();
};
