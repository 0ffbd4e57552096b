/*
 * Walks a ghost between random targets and pays out when it is tapped. Each update calls MovePro,
 * which draws a new NextPos once Dis, the distance left after the previous step, is small enough,
 * and then takes one step. Button_Click uses Die as a latch, so the reward and the delayed removal
 * happen once.
 */
#include "minigames/Month7_Egg.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/GoostGold.h"
#include "state/HubContext.h"
#include "ui/audio_soundEffect.h"

void Month7_Egg::start() {
    Max_pos = {15, 29, 0};
    Min_pos = {-15, -29, 0};
    if (!GetSpriteRenderer.get()) GetSpriteRenderer = getComponentInChildren<engine::SpriteRenderer>();
}

void Month7_Egg::update() { MovePro(); }

void Month7_Egg::MovePro() {
    engine::Transform* t = transform();
    const engine::Vector3 here = t->position();
    // NextPos and Dis both start at zero, so the first frame draws a target.
    if ((NextPos.x == 0 && NextPos.y == 0 && NextPos.z == 0) || Dis <= 0.5f) {
        engine::Random& random = HubContext::random();
        const float x = random.range(Min_pos.x, Max_pos.x);
        const float y = here.y + random.range(-5.0f, 5.0f);
        // A height outside the limits drops the draw and skips this frame's step; the next frame
        // draws again. From y 27, an offset of 4 gives 31, above 29.
        if (y > Max_pos.y || y < Min_pos.y) return;
        NextPos = {x, y, 0};
        if (engine::SpriteRenderer* picture = GetSpriteRenderer.get()) picture->flipX = !(x < here.x);
    }
    const engine::Vector3 way = NextPos - here;
    const float left = engine::Vector3::distance(NextPos, here);
    const float step = MoveSpeed * static_cast<float>(engine::Time::deltaTime());
    // The last step lands on the target instead of passing it. With 4 units left and a step of
    // 0.04, the ghost covers a hundredth of the way.
    const engine::Vector3 to = left <= step || left == 0 ? NextPos : here + way * (step / left);
    t->setPosition(to);
    Dis = engine::Vector3::distance(NextPos, to);
}

void Month7_Egg::Button_Click() {
    if (Die) return;
    if (engine::ParticleSystem* effect = DieEffect.get()) effect->play();
    Die = true;
    if (engine::SpriteRenderer* picture = GetSpriteRenderer.get()) picture->setEnabled(false);
    if (!GetGoostGold()) GetFarmGoin();
    audio_soundEffect::play(audio_soundEffect::SoundName::Add);
    engine::destroy(gameObject(), kRemoveSeconds);
}

bool Month7_Egg::GetGoostGold() { return GoostGold::payRareGold(InsGoldUI.get()); }

void Month7_Egg::GetFarmGoin() { GoostGold::payBean(transform()->position(), farm_Coin.get()); }

void Month7_Egg::bind(engine::TypeBuilder<Month7_Egg>& type) {
    type.field("MoveSpeed", &Month7_Egg::MoveSpeed)
        .field("GetSpriteRenderer", &Month7_Egg::GetSpriteRenderer)
        .field("DieEffect", &Month7_Egg::DieEffect)
        .field("farm_Coin", &Month7_Egg::farm_Coin)
        .field("InsGoldUI", &Month7_Egg::InsGoldUI)
        .method("Button_Click", &Month7_Egg::Button_Click);
}
