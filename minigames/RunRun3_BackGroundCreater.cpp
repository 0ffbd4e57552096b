/*
 * Slides layered background pieces by the distance the player has run since start(). update()
 * first places the numbered pieces from their BackGroundDisSave, then swaps those past the left
 * limit for copies further right. Positions are worked out anew from the saved place and distance
 * rather than added up frame by frame, so those two values must always fit each other.
 */
#include "minigames/RunRun3_BackGroundCreater.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "minigames/RunRun3_BackGroundDisSave.h"

namespace RunRun3 {

void BackGroundCreater::start() {
    engine::Transform* self = transform();
    Img.clear();
    for (int i = 0; i < self->childCount() && i < 5; ++i) Img.emplace_back(self->child(i)->gameObject());
    Player = engine::GameObject::find("Player");
    if (const engine::GameObject* p = Player.get()) O_pos = p->transform()->position().x;
}

void BackGroundCreater::update() {
    const engine::GameObject* player = Player.get();
    if (!player) return;
    const float run = player->transform()->position().x - O_pos;
    engine::Transform* self = transform();
    const float rates[5] = {speed1, speed2, speed3, speed4, speed5};
    for (engine::Transform* piece : self->children()) {
        const std::string& name = piece->gameObject()->name();
        // The name picks the layer: "3" gives index 2 and so speed3.
        if (name.size() != 1 || name[0] < '1' || name[0] > '5') continue;
        const BackGroundDisSave* save = piece->gameObject()->getComponent<BackGroundDisSave>();
        if (!save) continue;
        const float s = rates[name[0] - '1'];
        // With O_Pos.x 4, NowDis 0, Str 1 and a rate of -0.5, a run of 10 puts the piece at 4 + 10
        // * -0.5 = -1.
        piece->setLocalPosition({save->O_Pos.x + (run - save->NowDis) * Str * s, save->O_Pos.y, save->O_Pos.z});
    }
    // Copies made here are visited in the same pass, so a piece far behind moves on in steps.
    for (int i = 0; i < self->childCount(); ++i) {
        engine::Transform* piece = self->child(i);
        // A piece already replaced can still be among the children; without this test it would be
        // copied again.
        if (piece->gameObject()->isBeingDestroyed() || piece->localPosition().x >= DisToDes) continue;
        engine::GameObject* copy = engine::instantiate(*piece->gameObject(), self);
        if (!copy) continue;
        copy->transform()->setLocalPosition(piece->localPosition() + engine::Vector3{kWidth, 0, 0});
        copy->setName(piece->gameObject()->name());
        if (auto* save = copy->getComponent<BackGroundDisSave>()) {
            save->insDis = 0;
            // The copy counts its slide from the present run; its O_Pos comes from its own
            // start(), which reads the local position.
            save->NowDis = run;
        }
        engine::destroy(piece->gameObject());
    }
}

// Makes the present places the new references. With NowDis at 0, the pieces stay put only if the
// player is back at O_pos, where the run is 0.
void BackGroundCreater::ReStartBackGround() {
    for (engine::Transform* piece : transform()->children()) {
        if (auto* save = piece->gameObject()->getComponent<BackGroundDisSave>()) {
            save->O_Pos = piece->localPosition();
            save->NowDis = 0;
        }
    }
    engine::Log::info("ReStartBackground");
}

void BackGroundCreater::bind(engine::TypeBuilder<BackGroundCreater>& type) {
    type.field("speed1", &BackGroundCreater::speed1)
        .field("speed2", &BackGroundCreater::speed2)
        .field("speed3", &BackGroundCreater::speed3)
        .field("speed4", &BackGroundCreater::speed4)
        .field("speed5", &BackGroundCreater::speed5)
        .field("Str", &BackGroundCreater::Str)
        .field("DisToDes", &BackGroundCreater::DisToDes)
        .method("ReStartBackGround", &BackGroundCreater::ReStartBackGround);
}

}  // namespace RunRun3
