#pragma once
// NuTripe.HomeClose: the room's leave control, shown while a room is open. Leaving the own
// room keeps every piece's place and writes the furniture to the game server; the camera
// glides back to the street the house stands on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class HomeClose : public engine::Component {
public:
    static void bind(engine::TypeBuilder<HomeClose>& type);

    engine::Ref<engine::Image> GetImage;

    void CLoseHome();

protected:
    void update() override;

private:
    engine::Routine leave(bool own);
};

}  // namespace NuTripe
