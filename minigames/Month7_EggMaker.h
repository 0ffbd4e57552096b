#pragma once
// Month7_EggMaker: keeps up to five wandering ghosts on the farm through the ghost month's last
// day, and loads the pickups' daily budgets for the scene.
#include <array>

#include "engine/core/Component.h"
#include "model/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class Month7_EggMaker : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Month7_EggMaker>& type);

    static constexpr float kSpawnSeconds = 7;

    engine::Ref<engine::GameObject> Guest_Nuru;
    std::array<engine::Ref<engine::GameObject>, 5> ColonNuru;
    DateTime Date;

protected:
    void start() override;

private:
    engine::Routine GetGoldBool();
    engine::Routine InsGuset();
};
