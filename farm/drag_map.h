#pragma once
// drag_map: the card strip of the region-map panel follows a one-finger drag (or the mouse)
// and springs back within its two ends; closed, it eases home.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "ui/ports/drag_mapPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class map_managerV2;

class drag_map : public engine::Component, public drag_mapPort {
public:
    static void bind(engine::TypeBuilder<drag_map>& type);

    engine::Ref<engine::GameObject> map_club;
    engine::Vector3 club_o;
    engine::Vector3 club_max;
    bool can_move = false;
    engine::Ref<map_managerV2> managerV2;

    void setCan_move(bool canMove) override { can_move = canMove; }

protected:
    void start() override;
    void update() override;

private:
    static constexpr float kCloseMargin = 0.15f;
    static void keepOnScreen(engine::Transform& close, engine::Transform& panel);
    void drag(engine::Transform& strip);
};
