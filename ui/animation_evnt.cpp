#include "ui/animation_evnt.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "state/ports/s_elf_AIPort.h"
#include "ui/ports/battle_atk_powPort.h"
#include "ui/ports/battle_button_managerPort.h"
#include "ui/ui_message.h"

namespace {

s_elf_AIPort* creatureOf(const engine::Transform* t) {
    engine::Transform* first = t->childCount() > 0 ? t->child(0) : nullptr;
    return first ? first->gameObject()->getComponent<s_elf_AIPort>() : nullptr;
}

template <class T> T* on(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

void replay(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    auto* effect = g ? g->getComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (!effect) return;
    effect->simulate(0, true, true);
    effect->play();
}

engine::AudioSource* music() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void animation_evnt::water_time_over() {
    if (s_elf_AIPort* creature = creatureOf(transform())) creature->water_time_over();
}

void animation_evnt::muck_time_over() {
    if (s_elf_AIPort* creature = creatureOf(transform())) creature->muck_time_over();
}

void animation_evnt::start_triangle_move() {
    if (auto* pointer = on<battle_atk_powPort>("atk_pow_triangle")) pointer->setStart_move(true);
}

void animation_evnt::color_go_back() {
    for (const char* side : {"def_left", "def_right"})
        if (auto* image = on<engine::Image>(side)) image->color = engine::Color::white();
}

void animation_evnt::take_button() {
    auto* controller = on<battle_button_managerPort>("button_manager");
    if (engine::GameObject* control = controller ? controller->take_button_object() : nullptr) control->setActive(true);
}

void animation_evnt::smoke_go() {
    replay("smoke");
    engine::GameObject* gift = engine::GameObject::find("bug_gift_ani");
    const engine::ComponentType* type = gameObject()->engine()->registry().find("battle_bug_gift");
    if (gift && type && type->create) gift->addComponent(type->create());
}

void animation_evnt::gift_smoke_go() {
    replay("bug_gift_smoke_left");
    replay("bug_gift_smoke_right");
}

void animation_evnt::BattlBackScence() {
    // The way out uses no state of the controller: a bare one serves.
    const engine::ComponentType* type = gameObject()->engine()->registry().find("battle_button_manager");
    std::unique_ptr<engine::Component> bare = type && type->create ? type->create() : nullptr;
    if (auto* controller = dynamic_cast<battle_button_managerPort*>(bare.get()))
        controller->WinAndGet();
    else
        engine::Log::error("BattlBackScence: no battle controller to leave the battle with");
}

void animation_evnt::addhpbutBattle() {
    auto prefab = engine::Resources::load<engine::Prefab>("ui/useHpAdd");
    if (!prefab) {
        engine::Log::error("addhpbutBattle: missing panel resource ui/useHpAdd");
        return;
    }
    engine::GameObject* panel = engine::instantiate(*prefab);
    if (auto* pop = panel ? panel->getComponent<ui_message>() : nullptr) pop->touch_pro();
}

void animation_evnt::CloseVolume() {
    if (engine::AudioSource* source = music()) source->volume = 0;
}

void animation_evnt::OpenVolume() {
    if (engine::AudioSource* source = music()) source->volume = 0.5f;
}

void animation_evnt::playParentSound(const char* child) {
    engine::Transform* parent = transform()->parent();
    engine::Transform* t = parent ? parent->find(child) : nullptr;
    if (auto* source = t ? t->gameObject()->getComponent<engine::AudioSource>() : nullptr) source->play();
}

void animation_evnt::PlaySoundEffect1() { playParentSound("sound/effect1"); }
void animation_evnt::PlaySoundEffect2() { playParentSound("sound/effect2"); }
void animation_evnt::PlaySoundEffect3() { playParentSound("sound/effect3"); }

void animation_evnt::PlaySoundEffect() {
    const double now = engine::Time::time();
    if (now <= SoundEffecttime) return;
    auto* source = on<engine::AudioSource>("audio_soundEffect");
    if (!source) return;
    source->playOneShot(engine::Resources::load<engine::AudioClip>(kThrottledClip));
    SoundEffecttime = now + kThrottleSeconds;
}

void animation_evnt::bind(engine::TypeBuilder<animation_evnt>& type) {
    type.method("water_time_over", &animation_evnt::water_time_over)
        .method("muck_time_over", &animation_evnt::muck_time_over)
        .method("butMusic", &animation_evnt::butMusic)
        .method("start_triangle_move", &animation_evnt::start_triangle_move)
        .method("color_go_back", &animation_evnt::color_go_back)
        .method("take_button", &animation_evnt::take_button)
        .method("smoke_go", &animation_evnt::smoke_go)
        .method("gift_smoke_go", &animation_evnt::gift_smoke_go)
        .method("BattlBackScence", &animation_evnt::BattlBackScence)
        .method("addhpbutBattle", &animation_evnt::addhpbutBattle)
        .method("CloseVolume", &animation_evnt::CloseVolume)
        .method("OpenVolume", &animation_evnt::OpenVolume)
        .method("PlaySoundEffect1", &animation_evnt::PlaySoundEffect1)
        .method("PlaySoundEffect2", &animation_evnt::PlaySoundEffect2)
        .method("PlaySoundEffect3", &animation_evnt::PlaySoundEffect3)
        .method("PlaySoundEffect", &animation_evnt::PlaySoundEffect);
}
