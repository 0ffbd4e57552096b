#include "shell/new_option_effect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Member_DataInfo.h"
#include "platform/services/Services.h"
#include "shell/CurrentMember.h"

namespace {

// A child of the menu, or else an object of the scene by that name; an entry switched off
// by its own component is still found among the children.
engine::GameObject* part(const engine::Transform& menu, const char* name) {
    if (engine::Transform* t = menu.find(name)) return t->gameObject();
    return engine::GameObject::find(name);
}

engine::Text* textOf(const engine::Transform& menu, const char* name) {
    engine::GameObject* g = part(menu, name);
    return g ? g->getComponent<engine::Text>() : nullptr;
}

void playSource(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    if (auto* source = g ? g->getComponent<engine::AudioSource>() : nullptr) source->play();
}

void flipActive(const engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* g = ref.get()) g->setActive(!g->activeSelf());
}

engine::Vector3 toward(engine::Vector3 from, engine::Vector3 to, float f) { return from + (to - from) * f; }

}  // namespace

std::vector<new_option_effect::Label> new_option_effect::labels() const {
    std::vector<Label> out;
    const std::pair<const engine::Ref<engine::Text>*, std::size_t> slots[] = {
        {&option_shop, 0}, {&option_gift, 1}, {&option_system, 2}, {&option_about, 4}};
    for (const auto& [ref, slot] : slots)
        if (engine::Text* t = ref->get()) out.push_back({t, slot});
    return out;
}

void new_option_effect::start() {
    const engine::Transform& menu = *transform();
    option_effect = part(menu, "option_effect");
    option_effect_2 = part(menu, "option_effect_2");
    option_shop = textOf(menu, "option_falseTotrue");
    option_gift = textOf(menu, "option_shop");
    option_system = textOf(menu, "option_system");
    option_about = textOf(menu, "option_CloseGame");
    if (engine::GameObject* g = part(menu, "option_block")) option_block = g->getComponent<engine::Image>();
    map_button = engine::GameObject::find("map_button");
    battle_button = engine::GameObject::find("battle_buton");
    text_pos.resize(5);
    for (const Label& label : labels()) {
        text_pos[label.slot] = label.text->transform()->localPosition();
        label.text->transform()->setLocalPosition({});
    }
    for (engine::GameObject* g : {option_effect.get(), option_effect_2.get()})
        if (g) g->transform()->setLocalScale({});
}

void new_option_effect::option_button() {
    release = !release;
    flipActive(map_button);
    flipActive(ButNubu);
    flipActive(ButNotian);
    flipActive(battle_button);
    if (engine::Image* block = option_block.get()) block->setEnabled(!block->enabled());
    playSource(release ? "audio_open" : "audio_close");
}

void new_option_effect::release_pro() { release = !release; }

void new_option_effect::update() {
    const float f = std::clamp(speed, 0.0f, 1.0f);
    const std::pair<engine::GameObject*, float> decorations[] = {{option_effect.get(), size},
                                                                 {option_effect_2.get(), size_2}};
    for (const auto& [g, s] : decorations)
        if (g)
            g->transform()->setLocalScale(
                toward(g->transform()->localScale(), release ? o_size * s : engine::Vector3{}, f));
    for (const Label& label : labels()) {
        engine::Transform* t = label.text->transform();
        t->setLocalPosition(toward(t->localPosition(), release ? text_pos[label.slot] : engine::Vector3{}, f));
    }
    engine::Text* exchange = option_shop.get();
    const bool folded =
        !exchange || engine::Vector3::distance(exchange->transform()->localPosition(), {}) < kFoldedDistance;
    const bool iphone = platform::Services::current().device.platformKind() == platform::PlatformKind::IPhone;
    if (engine::Text* t = option_about.get()) t->setEnabled(!folded && !iphone);
    if (engine::Text* t = option_gift.get()) t->setEnabled(!folded);
    if (engine::Text* t = option_system.get()) t->setEnabled(!folded);
    if (exchange) exchange->setEnabled(!folded && shell::currentMember().mbr_gift2_order2 == 1);
}

void new_option_effect::bind(engine::TypeBuilder<new_option_effect>& type) {
    type.field("release", &new_option_effect::release)
        .field("o_size", &new_option_effect::o_size)
        .field("size", &new_option_effect::size)
        .field("size_2", &new_option_effect::size_2)
        .field("speed", &new_option_effect::speed)
        .field("ButNubu", &new_option_effect::ButNubu)
        .field("ButNotian", &new_option_effect::ButNotian)
        .method("option_button", &new_option_effect::option_button)
        .method("release_pro", &new_option_effect::release_pro);
}
