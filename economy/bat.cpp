/*
 * Moves the bat between random points and turns the first tap on it into a coin. update draws a
 * target, steps toward it and draws another when close. Button_Click stops further taps, spends
 * one unit of the stored daily budget, credits the member, reports the pickup to the server and
 * sends a coin picture flying over the canvas. With the budget spent, the bat still pops but pays
 * nothing.
 */
#include "economy/bat.h"

#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/farm_coin_move.h"
#include "model/Member_Purchase.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/audio_soundEffect.h"

bat::Neighbours bat::neighbours;

void bat::awake() {
    Max_pos = {kHalfWidth, kHalfHeight, 0};
    Min_pos = {-kHalfWidth, -kHalfHeight, 0};
}

void bat::update() {
    const engine::Vector3 here = transform()->position();
    // A zero vector means no target has been chosen yet; half a unit away counts as arrived.
    if (NextPos == engine::Vector3{} || Dis <= 0.5f) {
        const float x = HubContext::random().range(-kHalfWidth, kHalfWidth);
        const float y = here.y + HubContext::random().range(-5.0f, 5.0f);
        // A point past the top or bottom edge is refused; another is drawn next frame.
        if (y > kHalfHeight || y < -kHalfHeight) return;
        NextPos = {x, y, 0};
    }
    const float step = MoveSpeed * static_cast<float>(engine::Time::deltaTime());
    const float left = engine::Vector3::distance(here, NextPos);
    // When the step covers the rest of the way the bat lands exactly on the target, which prevents
    // overshooting and also a division by zero at distance 0. At speed 3 and a frame of 0.02
    // seconds the step is 0.06.
    const engine::Vector3 moved = left <= step ? NextPos : here + (NextPos - here) * (step / left);
    transform()->setPosition(moved);
    Dis = engine::Vector3::distance(moved, NextPos);
}

void bat::Button_Click() {
    // The object outlives the tap by two seconds, so without this test a second tap would pay
    // again.
    if (Die) return;
    if (engine::ParticleSystem* effect = DieEffect.get()) effect->play();
    Die = true;
    if (engine::GameObject* picture = Bat.get()) picture->setActive(false);

    LocalInfo local = earth_sql::LoadLoacalInfo();
    Member_DataInfo& member = HubContext::member();
    // Testing the balance against the largest 32-bit value keeps the addition below from
    // overflowing.
    if (local.Goost_Farm_Coin > 0 && member.mbr_farm_coin < std::numeric_limits<std::int32_t>::max()) {
        local.Goost_Farm_Coin -= 1;
        // The loaded record is a local copy; the reduced budget counts for the next bat only once
        // it is stored.
        earth_sql::ChangeLocalInfo(local);
        // The server grants the coin from the day's budget it keeps; its answer's balance replaces this.
        member.mbr_farm_coin += 1;
        Member_Purchase pickup;
        pickup.mp_kind = Member_Purchase::Pickup;
        pickup.mp_unit = 2;
        pickup.mp_count = 1;
        HubContext::link().WriteMemberPurchase(pickup);
        flyCoin();
    }
    // The stored record is the count; the maker's copy follows it, so no bat comes once it is spent.
    if (neighbours.Farm_CoinGet) *neighbours.Farm_CoinGet = local.Goost_Farm_Coin;
    audio_soundEffect::play(audio_soundEffect::SoundName::Add);
    // The delay leaves the particle effect time to play, as only the picture was hidden at once.
    engine::destroy(gameObject(), 2);
}

void bat::flyCoin() {
    const engine::GameObject* coin = farm_Coin.get();
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // Purely visual: the coin is already credited, so a missing template or canvas just skips the
    // flight.
    if (!coin || !canvas) return;
    engine::GameObject* copy = engine::instantiate(*coin, canvas->transform());
    if (!copy) return;
    // Over the bat: on its line toward the camera, as far from it as the canvas is.
    const engine::Vector3 from = transform()->position();
    engine::Vector3 at = from;
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 toward = camera->transform()->position() - from;
        const float length = engine::Vector3::distance(camera->transform()->position(), from);
        // Scales the vector to the camera to the canvas distance: with the camera 20 away and the
        // canvas 10, the coin starts halfway. If the camera sits on the bat there is no direction,
        // and the coin starts at the bat.
        if (length > 0)
            at = from + toward * (engine::Vector3::distance(from, canvas->transform()->position()) / length);
    }
    copy->setActive(true);
    copy->transform()->setPosition(at);
    copy->transform()->setLocalScale({0.3f, 0.3f, 0});
    auto* fly = copy->getComponent<farm_coin_move>();
    // The template may lack the mover, so one is added before its settings are written.
    if (!fly) fly = copy->addComponent<farm_coin_move>();
    fly->BigFloat = 2;
    fly->range = 0.3f;
}

void bat::bind(engine::TypeBuilder<bat>& type) {
    type.field("MoveSpeed", &bat::MoveSpeed)
        .field("Dis", &bat::Dis)
        .field("NextPos", &bat::NextPos)
        .field("Bat", &bat::Bat)
        .field("DieEffect", &bat::DieEffect)
        .field("farm_Coin", &bat::farm_Coin)
        .field("InsGoldUI", &bat::InsGoldUI)
        .field("Stop", &bat::Stop)
        .field("Die", &bat::Die)
        .method("Button_Click", &bat::Button_Click);
}
