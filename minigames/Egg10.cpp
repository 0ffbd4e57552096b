/*
 * Slides an object between two local positions, where Hide picks the target and stayTime is the
 * moment Hide turns on. Whoever creates the object fills in ShowPos and HidePos before start runs,
 * and update then works ShowPos out again for the current screen shape. A tap sends the object
 * away and may spend from GoostGold::Mummy_CoinGet, which is stored in the device's record before
 * the server is asked through GoostGold::claim.
 */
#include "minigames/Egg10.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "model/Member_DataInfo.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/farm_coin_transaction.h"
#include "minigames/GoostGold.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/SceneObjects.h"

void Egg10::start() {
    o_pos = transform()->localPosition();
    // Must come before PosAndSizeCheck, which overwrites ShowPos from this copy on each frame;
    // without the copy the sideways shift would add up.
    o_ShowPos = ShowPos;
    PosAndSizeCheck();
    Hide = false;
    stayTime = HubContext::clock() + AddStayTime;
    // The 8 seconds run from here whatever Hide does. With AddStayTime at 3 the object turns back
    // after 3 seconds and has 5 left to slide out.
    engine::destroy(gameObject(), kLifeSeconds);
}

void Egg10::PosAndSizeCheck() {
    const float aspect = ui::screenRatio();
    // A ratio of 1.77 gives scale 1, and a wider 2.36 gives 0.75. A ratio of 0 falls back to 1
    // instead of dividing by it.
    const float s = aspect > 0 ? 1.77f / aspect : 1;
    transform()->setLocalScale({s, s, s});
    ShowPos = o_ShowPos + engine::Vector3{X_add * (aspect - 1.77f), 0, 0};
}

void Egg10::StayTime() {
    if (HubContext::clock() > stayTime) Hide = true;
}

void Egg10::update() {
    PosAndSizeCheck();
    const engine::Vector3 here = transform()->localPosition();
    const engine::Vector3 to = Hide ? HidePos : ShowPos;
    const float rate = (Hide ? HideSpeed : ShowSpeed) * static_cast<float>(engine::Time::deltaTime());
    // Moves by a share of the gap that is left, so the slide slows near its end. At speed 3 a
    // frame of 0.02 s covers 6 % of the gap; a frame of 0.5 s would give 1.5, and the clamp to 1
    // stops it at the target.
    transform()->setLocalPosition(here + (to - here) * std::clamp(rate, 0.0f, 1.0f));
    StayTime();
}

void Egg10::OnClick() {
    // Puts the deadline in the past, so the StayTime call in the next update sets Hide.
    stayTime = 0;
    if (engine::ParticleSystem* effect = Particle.get()) effect->play();
    engine::Random& random = HubContext::random();
    // One of two equally likely values pays, so about half the taps do while the budget lasts.
    // With the budget spent no number is drawn.
    if (GoostGold::Mummy_CoinGet <= 0 || random.rangeInclusive(0, 1) != 0) return;
    GoostGold::Mummy_CoinGet -= kBeans;
    // The record is loaded, changed in one field and stored whole, which keeps its other budgets
    // as they were.
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.Mummy_Farm_Coin = GoostGold::Mummy_CoinGet;
    earth_sql::ChangeLocalInfo(local);
    HubContext::member().mbr_farm_coin += kBeans;
    GoostGold::claim(2, kBeans);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    const engine::Vector3 at = transform()->localPosition();
    // The beans are already paid at this point, so a missing canvas or InsCoin costs just the
    // flying coins. The loop's 10 is written out and does not follow kBeans.
    if (canvas && InsCoin.get()) {
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* coin = engine::instantiate(*InsCoin, canvas->transform());
            if (!coin) continue;
            coin->transform()->setLocalPosition(
                at + engine::Vector3{random.range(-1.0f, 1.0f), random.range(-5.0f, 5.0f), 0});
            // From the right-hand side the coins fly inward.
            if (auto* piece = coin->getComponent<farm_coin_transaction>(); piece && at.x >= 0) {
                piece->MinX = -piece->MinX;
                piece->MaxX = -piece->MaxX;
            }
            coin->setActive(true);
        }
    }
    startRoutine(AudioPlay());
}

engine::Routine Egg10::AudioPlay() {
    engine::Random& random = HubContext::random();
    for (int i = 0; i < 5; ++i) {
        // Five waits of 0.1 to 0.2 s spread the sounds over roughly 0.5 to 1 s.
        co_await engine::waitSeconds(random.range(0.1f, 0.2f));
        engine::GameObject* speaker = engine::GameObject::find("audio_soundEffect");
        engine::AudioSource* source = speaker ? speaker->getComponent<engine::AudioSource>() : nullptr;
        if (source) source->playOneShot(engine::AudioClip::named("effect/farm_sound_effect"));
    }
}

void Egg10::Egg10ShowPro() {
    const float clock = HubContext::clock();
    // 11 of the 101 possible values pass, about 11 %.
    if (clock > NextShowTime && HubContext::random().rangeInclusive(0, 100) <= 10) {
        Hide = false;
        stayTime = clock + AddStayTime;
    }
    NextShowTime = clock + 60;
}

void Egg10::bind(engine::TypeBuilder<Egg10>& type) {
    type.field("HidePos", &Egg10::HidePos)
        .field("ShowPos", &Egg10::ShowPos)
        .field("X_add", &Egg10::X_add)
        .field("HideSpeed", &Egg10::HideSpeed)
        .field("ShowSpeed", &Egg10::ShowSpeed)
        .field("AddStayTime", &Egg10::AddStayTime)
        .field("InsCoin", &Egg10::InsCoin)
        .field("Particle", &Egg10::Particle)
        .method("OnClick", &Egg10::OnClick)
        .method("Egg10ShowPro", &Egg10::Egg10ShowPro);
}
