/*
 * Turns named events into actions on the battle, the gift wheel, the fruit conversion and the
 * sound. Handlers look up their targets at call time, by object name, by a fixed number of
 * ancestors or through earth_sql, and mostly skip a target that is absent. The wheel's run spans
 * several of them: go_rota starts it, wheel_go_slow brakes it, and prop_close hands over the prize
 * and calls resetWheel for the next run. Handlers that open or close panels also set the shared
 * screen mask, so its order and enabled state must be left right for whatever remains on screen.
 */
#include "ui/animation_evnt.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/QelPhoton_Manager.h"
#include "state/earth_sql.h"
#include "state/ports/gift_sprite_changePort.h"
#include "state/ports/s_elf_AIPort.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/FCTInsFruitPort.h"
#include "ui/ports/FalseComeTrueGiftPort.h"
#include "ui/ports/audio_play_capsulePort.h"
#include "ui/ports/battle_atk_powPort.h"
#include "ui/ports/battle_button_managerPort.h"
#include "ui/ports/gift_big_wheelPort.h"
#include "ui/ports/gift_rotaPort.h"
#include "ui/ports/nubu_rota_tipPort.h"
#include "ui/ports/prop_getPort.h"
#include "ui/ports/prop_move_elfPort.h"
#include "ui/text_type_write_pro.h"
#include "ui/text_typewriter.h"
#include "ui/ui_message.h"

namespace {

// Takes the creature to be the first child of the object that receives the event; no child, or a
// child without the port, gives null.
s_elf_AIPort* creatureOf(const engine::Transform* t) {
    engine::Transform* first = t->childCount() > 0 ? t->child(0) : nullptr;
    return first ? first->gameObject()->getComponent<s_elf_AIPort>() : nullptr;
}

// A missing object and a missing component both give null, so callers test one pointer. The names
// are a contract with scene and panel data: renaming an object there turns the matching step off
// without a message.
template <class T> T* on(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

void replay(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    auto* effect = g ? g->getComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (!effect) return;
    // The zero-time simulate comes before play so that an effect already under way starts over;
    // playEffect below calls play alone.
    effect->simulate(0, true, true);
    effect->play();
}

// The n-th ancestor of an object (1 = its parent), null when it has fewer.
engine::Transform* ancestor(engine::Transform* t, int n) {
    // Testing t in the condition ends the walk at the root; n of 0 returns the object itself.
    for (int i = 0; i < n && t; ++i) t = t->parent();
    return t;
}

// The component must sit on exactly the n-th ancestor, as the levels between are not searched.
// Adding or removing a level in a panel's hierarchy therefore breaks the handlers that use it.
template <class T> T* onAncestor(engine::Transform* t, int n) {
    engine::Transform* a = ancestor(t, n);
    return a ? a->gameObject()->getComponent<T>() : nullptr;
}

// The path is resolved below the parent, and the particle system may sit on that object or deeper
// under it.
void playEffect(engine::Transform* parent, const char* child) {
    engine::Transform* t = parent ? parent->find(child) : nullptr;
    if (auto* effect = t ? t->gameObject()->getComponentInChildren<engine::ParticleSystem>() : nullptr) effect->play();
}

// The presence of this object counts as an open stage; FalseComeTrueExit then keeps the mask on
// behind the closing panel.
bool stageOpen() { return engine::GameObject::find("find_nubuV2(Clone)") != nullptr; }

// The music source is expected on the main camera's own object; without a camera or a source the
// volume handlers do nothing.
engine::AudioSource* music() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

// The event arrives on the creature's holder, so it is passed down to the creature's method of the
// same name.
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
    // The two sides are looked up separately, so one being absent does not stop the other from
    // being reset.
    for (const char* side : {"def_left", "def_right"})
        if (auto* image = on<engine::Image>(side)) image->color = engine::Color::white();
}

void animation_evnt::take_button() {
    auto* controller = on<battle_button_managerPort>("button_manager");
    // The object to show comes from the controller, not from a name lookup, and may be null.
    if (engine::GameObject* control = controller ? controller->take_button_object() : nullptr) control->setActive(true);
}

void animation_evnt::smoke_go() {
    replay("smoke");
    engine::GameObject* gift = engine::GameObject::find("bug_gift_ani");
    // Found by its registered name, so this code needs no header for the class. If the name is not
    // registered or has no create function, the smoke still plays and the gift gets no component.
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
    // The instance is never attached to a game object and is destroyed when this function returns,
    // so WinAndGet must not rely on an owner or on work that continues in the controller
    // afterwards.
    std::unique_ptr<engine::Component> bare = type && type->create ? type->create() : nullptr;
    // A dynamic_cast of null gives null, so an unregistered name and a class without this port
    // both end in the error below.
    if (auto* controller = dynamic_cast<battle_button_managerPort*>(bare.get()))
        controller->WinAndGet();
    else
        engine::Log::error("BattlBackScence: no battle controller to leave the battle with");
}

void animation_evnt::addhpbutBattle() {
    auto prefab = engine::Resources::load<engine::Prefab>("ui/useHpAdd");
    // A missing resource is logged, unlike an absent scene object, because without the panel this
    // handler has nothing to do.
    if (!prefab) {
        engine::Log::error("addhpbutBattle: missing panel resource ui/useHpAdd");
        return;
    }
    engine::GameObject* panel = engine::instantiate(*prefab);
    // touch_pro runs only if ui_message is on the panel's root; otherwise the panel stays as
    // created.
    if (auto* pop = panel ? panel->getComponent<ui_message>() : nullptr) pop->touch_pro();
}

void animation_evnt::black_massk() {
    // The tip port is sought on this very object, while the description text is found by name and
    // cleared whether or not the tip exists.
    if (auto* tip = getComponent<nubu_rota_tipPort>()) {
        if (engine::GameObject* hint = tip->game_tip()) hint->setActive(true);
        tip->setOk(0);
    }
    if (auto* desc = on<engine::Text>("rota_nubu_desc")) desc->text.clear();
}

void animation_evnt::go_rota() {
    if (auto* wheel = on<gift_rotaPort>("gift_manager")) wheel->setGo_rota(true);
    if (auto* line = on<text_type_write_pro>("rota_nubu_desc")) line->ShowText = false;
    // Set even when the wheel or the text line was not found; close_nubu_rota_rota clears it
    // again.
    go_rota_isok = true;
}

void animation_evnt::wheel_go_slow() {
    // resetWheel clears this flag, together with the second slow flag, before the next run.
    if (auto* wheel = on<gift_big_wheelPort>("gift_wheel")) wheel->setSlow(true);
}

void animation_evnt::take_capsule() {
    if (auto* gift = on<engine::Animator>("everyday_gift")) gift->setTrigger("go");
    ui::setMaskEnabled(false);
    // Disables only the image component; the object itself is neither deactivated nor destroyed
    // here.
    if (auto* capsule = on<engine::Image>("take_capsule")) capsule->setEnabled(false);
}

void animation_evnt::colon_dis() {
    if (engine::GameObject* capsule = engine::GameObject::find("gifi_capsule(Clone)")) engine::destroy(capsule);
}

void animation_evnt::prop_close() {
    engine::GameObject* manager = engine::GameObject::find("gift_manager");
    auto* popup = manager ? manager->getComponent<prop_getPort>() : nullptr;
    // The popup's ok flag makes this a one-time action: it is set below, so a second event on the
    // same popup returns here and cannot start another flight or reset.
    if (!popup || popup->ok()) return;
    // The timed removal goes on the manager's parent, so it covers the manager and everything else
    // beneath that parent.
    if (engine::Transform* parent = manager->transform()->parent()) parent->gameObject()->addComponent<go_die_in_3ss>();
    popup->setOk(true);
    audio = on<engine::AudioSource>("audio_open");
    if (engine::AudioSource* open = audio.get()) open->play();

    auto* display = on<gift_sprite_changePort>("prop_get_manager");
    engine::GameObject* icon = prop_to_elf.get();
    engine::GameObject* slot = engine::GameObject::find("prop_sprite");
    // The flying icon needs all three objects. If one is absent the flight is skipped, but the
    // popup is still closed and the wheel still reset.
    if (display && icon && slot) {
        engine::GameObject* flying =
            engine::instantiate(*icon, transform()->position(), engine::Quaternion::identity(), slot->transform());
        if (flying) {
            flying->setActive(true);
            // The flight's target place is handed over from the prize display before the icon is
            // moved to its new parent.
            if (auto* flight = flying->getComponent<prop_move_elfPort>()) flight->setSave_localpos(display->save_pos());
            // Zeroed while the icon is still a child of the slot, which puts it exactly on the
            // slot. After the change of parent, zero would mean the new parent's origin.
            flying->transform()->setLocalPosition({0, 0, 0});
            flying->transform()->setParent(ancestor(transform(), 2), true);
            // Local scale is relative to the parent, so it is set after the parent has changed.
            flying->transform()->setLocalScale({20, 20, 1});
            if (auto* picture = flying->getComponent<engine::SpriteRenderer>()) picture->sprite = display->get_prop();
            // The slot's own sprite is cleared once the flying copy has taken the prize picture,
            // so the prize is not shown twice.
            if (auto* shown = slot->getComponent<engine::SpriteRenderer>()) shown->sprite.reset();
        }
    }
    // One second ahead of the current time: at 12.5 it stores 13.5. It is stored before des is
    // called.
    popup->setTime(static_cast<float>(engine::Time::time()) + 1);
    popup->des();
    resetWheel();
}

// Returns the wheel, both planes and the input to their idle flags so that a new run does not
// start with leftovers. Each target is looked up on its own, so an absent one does not keep the
// others from being reset.
void animation_evnt::resetWheel() {
    if (auto* wheel = on<gift_big_wheelPort>("gift_wheel")) {
        wheel->setAuto_rota(false);
        wheel->setSlow(false);
        wheel->setSlow_2(false);
    }
    for (const char* plane : {"plane_1", "plane_2"})
        if (auto* bounce = on<audio_play_capsulePort>(plane)) bounce->setCount(0);
    if (auto* input = on<gift_rotaPort>("gift_manager")) {
        input->setGo_rota(false);
        input->setRota_ok(false);
        input->setFinish(false);
        input->setCapsule_appear(false);
        input->setAudio_play(false);
        // Called after the flags above are cleared, so it starts from the idle state.
        input->re_set();
    }
}

void animation_evnt::close_nubu_rota_rota() {
    auto* wheel = on<gift_rotaPort>("gift_manager");
    // Closes only while go_rota is set on the wheel. The flag is cleared below, so a repeated
    // event does nothing until the wheel is started again.
    if (!wheel || !wheel->go_rota()) return;
    // The panel's animator is two levels above this object.
    if (auto* panel = onAncestor<engine::Animator>(transform(), 2)) panel->setTrigger("close");
    ui::setMaskEnabled(false);
    wheel->setGo_rota(false);
    // A static flag rather than a member, so the request is not tied to one text line and stays
    // set until other code clears it.
    text_typewriter::breakk = true;
    go_rota_isok = false;
}

void animation_evnt::FalseComeTrue() {
    // The request is sent only when a link exists, but the loading panel and the mask appear
    // either way.
    if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get()) link->CallSysGift();
    earth_sql::InsUI("ui/loading_v3");
    if (engine::Image* mask = ui::maskImage(); mask && !mask->enabled()) mask->setEnabled(true);
    // Raises the mask for the time of loading; FalseComeTrueExit puts it back to the idle order.
    ui::setMaskOrder(500);
    earth_sql::Using_Mode = earth_sql::LoadingMode::Sys_Gift;
}

void animation_evnt::FalseComeTrueExit() {
    if (auto* panel = on<lerp_move_ani_public>("FalseComeTrueGift(Clone)")) panel->add_goDie();
    ui::setMaskOrder(ui::kIdleMaskOrder);
    // With the stage still open the mask has to stay enabled, now at its idle order; otherwise
    // nothing needs it and it is switched off.
    if (!stageOpen()) ui::setMaskEnabled(false);
}

// This and the drag and release handlers expect the catalogue exactly three levels up, so the
// items must keep that depth in the panel.
void animation_evnt::GiftDown() {
    if (auto* catalogue = onAncestor<FalseComeTrueGiftPort>(transform(), 3)) catalogue->GetTouchDown();
}

void animation_evnt::GiftDrag() {
    if (auto* catalogue = onAncestor<FalseComeTrueGiftPort>(transform(), 3)) catalogue->GetDrag();
}

void animation_evnt::GiftUp() {
    if (auto* catalogue = onAncestor<FalseComeTrueGiftPort>(transform(), 3)) catalogue->GetTouchUp();
}

void animation_evnt::GiftSetPos() {
    // Found by name, not by depth, so the event may come from an object outside the catalogue's
    // hierarchy.
    if (auto* catalogue = on<FalseComeTrueGiftPort>("FalseComeTrueGift(Clone)")) catalogue->setTargetPos();
}

void animation_evnt::ChangeRecord() {
    // Cleared before the requests go out, so a value set in answer to them is not overwritten.
    earth_sql::LoadingOrderOK = 0;
    if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get()) {
        link->GetGiftOrder();
        link->CallSysGift();
    }
    earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_GetOrder);
    ui::setMaskOrder(500);
}

void animation_evnt::InsFruitTrue() {
    // The conversion port is on the direct parent, the same object whose effects and sounds the
    // helpers below play.
    if (auto* conversion = onAncestor<FCTInsFruitPort>(transform(), 1)) conversion->insFruitTrue();
}

void animation_evnt::playParentEffect(const char* child) { playEffect(transform()->parent(), child); }

void animation_evnt::aniFCTEffct1Play() { playParentEffect("effect/effect_1"); }

void animation_evnt::aniFCTEffct2Play() {
    playParentEffect("effect/effect_2");
    // Runs even if the effect was not found, so the fruit step does not depend on the visuals.
    if (auto* conversion = onAncestor<FCTInsFruitPort>(transform(), 1)) conversion->InsSmallFruit();
}

void animation_evnt::sighEffectPlay() { playParentEffect("effect/effect_3"); }

// Replaces the parent with the gift panel. The new panel is hung under the grandparent because it
// would be destroyed with the parent otherwise, and the parent goes last since this object is
// inside it. The parent is removed even when the panel resource cannot be loaded.
void animation_evnt::desAndInsGiftUI() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandparent = ancestor(transform(), 2);
    if (grandparent) {
        if (auto form = engine::Resources::load<engine::Prefab>("ui/UI_GetGift")) {
            if (engine::GameObject* made = engine::instantiate(*form, grandparent))
                made->transform()->setLocalPosition({360, 0, 0});
        } else {
            engine::Log::error("desAndInsGiftUI: missing panel resource ui/UI_GetGift");
        }
    }
    if (parent) engine::destroy(parent->gameObject());
}

void animation_evnt::desAndFailMessge() {
    // The stage comes from the shared reference, not from a name lookup, and may be null.
    engine::GameObject* stage = earth_sql::find2.get();
    // A failed exchange shows the failure through the loading panel; otherwise the stage is shown
    // again, its boss gets the "go" trigger and the mask returns to its idle order.
    if (earth_sql::FailChangeFruit) {
        earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_OrderFail);
    } else {
        if (stage) {
            stage->setActive(true);
            engine::Transform* boss = stage->transform()->find("find_nubu_boss");
            if (auto* animator = boss ? boss->gameObject()->getComponent<engine::Animator>() : nullptr)
                animator->setTrigger("go");
        }
        ui::setMaskOrder(ui::kIdleMaskOrder);
    }
    if (!stage) ui::setMaskEnabled(false);
    // The whole panel is five levels up and contains this object, so it is destroyed as the final
    // step; with fewer ancestors nothing is destroyed.
    if (engine::Transform* whole = ancestor(transform(), 5)) engine::destroy(whole->gameObject());
}

void animation_evnt::CloseVolume() {
    if (engine::AudioSource* source = music()) source->volume = 0;
}

void animation_evnt::OpenVolume() {
    // Sets a fixed half volume, whatever the level was before CloseVolume.
    if (engine::AudioSource* source = music()) source->volume = 0.5f;
}

void animation_evnt::playParentSound(const char* child) {
    engine::Transform* parent = transform()->parent();
    engine::Transform* t = parent ? parent->find(child) : nullptr;
    // The source must be on the object at the end of the path itself; unlike playEffect, deeper
    // children are not searched.
    if (auto* source = t ? t->gameObject()->getComponent<engine::AudioSource>() : nullptr) source->play();
}

void animation_evnt::PlaySoundEffect1() { playParentSound("sound/effect1"); }
void animation_evnt::PlaySoundEffect2() { playParentSound("sound/effect2"); }
void animation_evnt::PlaySoundEffect3() { playParentSound("sound/effect3"); }

void animation_evnt::PlaySoundEffect() {
    const double now = engine::Time::time();
    // Drops events until the stored time has passed, that moment included. A sound played at time
    // 10 blocks others up to 10 plus kThrottleSeconds.
    if (now <= SoundEffecttime) return;
    auto* source = on<engine::AudioSource>("audio_soundEffect");
    // Returns before the stored time is changed, so an absent source does not use up the interval.
    if (!source) return;
    source->playOneShot(engine::Resources::load<engine::AudioClip>(kThrottledClip));
    SoundEffecttime = now + kThrottleSeconds;
}

// These strings are what scene and panel data call, so a renamed C++ method must keep its old
// string here. The helpers playParentEffect, playParentSound and resetWheel are left unbound and
// can be changed without touching data.
void animation_evnt::bind(engine::TypeBuilder<animation_evnt>& type) {
    // The template icon that prop_close copies for the flight; left unset, the flight is skipped.
    type.field("prop_to_elf", &animation_evnt::prop_to_elf)
        .field("wash_time", &animation_evnt::wash_time)
        .field("MoldingSHopObj", &animation_evnt::MoldingSHopObj)
        .method("open_ani", &animation_evnt::open_ani)
        .method("ui_print_loading", &animation_evnt::ui_print_loading)
        .method("connect_sql", &animation_evnt::connect_sql)
        .method("head_L", &animation_evnt::head_L)
        .method("head_R", &animation_evnt::head_R)
        .method("destroy_effect", &animation_evnt::destroy_effect)
        .method("image_OP", &animation_evnt::image_OP)
        .method("text_img_f", &animation_evnt::text_img_f)
        .method("text_img_t", &animation_evnt::text_img_t)
        .method("Sys_Option", &animation_evnt::Sys_Option)
        .method("UIAddFarmCoin", &animation_evnt::UIAddFarmCoin)
        .method("InsUI_SignUp", &animation_evnt::InsUI_SignUp)
        .method("UI_QUESTION", &animation_evnt::UI_QUESTION)
        .method("OpenPalyerInfo", &animation_evnt::OpenPalyerInfo)
        .method("InsUI_FriendList", &animation_evnt::InsUI_FriendList)
        .method("eat_ui_open", &animation_evnt::eat_ui_open)
        .method("open_UI_elf", &animation_evnt::open_UI_elf)
        .method("close_UI_elf", &animation_evnt::close_UI_elf)
        .method("uiUpNubu", &animation_evnt::uiUpNubu)
        .method("CallNubuManu", &animation_evnt::CallNubuManu)
        .method("SeedImgTouch", &animation_evnt::SeedImgTouch)
        .method("bird_in_touch", &animation_evnt::bird_in_touch)
        .method("lamp_in_touch", &animation_evnt::lamp_in_touch)
        .method("prop_use", &animation_evnt::prop_use)
        .method("prop_use_count", &animation_evnt::prop_use_count)
        .method("ui_Addition", &animation_evnt::ui_Addition)
        .method("ui_AdditionV2", &animation_evnt::ui_AdditionV2)
        .method("ui_AdditionForHeart", &animation_evnt::ui_AdditionForHeart)
        .method("ui_AdditionForEgg", &animation_evnt::ui_AdditionForEgg)
        .method("closeProp", &animation_evnt::closeProp)
        .method("open_black_massk", &animation_evnt::open_black_massk)
        .method("close_black_massk", &animation_evnt::close_black_massk)
        .method("setCanvas", &animation_evnt::setCanvas)
        .method("set_scale_to_12", &animation_evnt::set_scale_to_12)
        .method("set_scale_to_1", &animation_evnt::set_scale_to_1)
        .method("godie", &animation_evnt::godie)
        .method("LogOut", &animation_evnt::LogOut)
        .method("CloseGame", &animation_evnt::CloseGame)
        .method("water_time_over", &animation_evnt::water_time_over)
        .method("muck_time_over", &animation_evnt::muck_time_over)
        .method("reduce_nubu_str", &animation_evnt::reduce_nubu_str)
        .method("water_particle_go", &animation_evnt::water_particle_go)
        .method("play_eat_nubu_particle", &animation_evnt::play_eat_nubu_particle)
        .method("play_nubu_talk", &animation_evnt::play_nubu_talk)
        .method("play_wash_sound", &animation_evnt::play_wash_sound)
        .method("play_find_effect_jump", &animation_evnt::play_find_effect_jump)
        .method("nubu_go_out", &animation_evnt::nubu_go_out)
        .method("nubuBossBack", &animation_evnt::nubuBossBack)
        .method("EggBreakEvent", &animation_evnt::EggBreakEvent)
        .method("butMusic", &animation_evnt::butMusic)
        .method("CallShopMenu", &animation_evnt::CallShopMenu)
        .method("Call_shop", &animation_evnt::Call_shop)
        .method("Call_shop_prop", &animation_evnt::Call_shop_prop)
        .method("Go_Molding_Shop", &animation_evnt::Go_Molding_Shop)
        .method("UIAddCoin", &animation_evnt::UIAddCoin)
        .method("UIAddCoin_SHOP", &animation_evnt::UIAddCoin_SHOP)
        .method("start_triangle_move", &animation_evnt::start_triangle_move)
        .method("color_go_back", &animation_evnt::color_go_back)
        .method("take_button", &animation_evnt::take_button)
        .method("smoke_go", &animation_evnt::smoke_go)
        .method("gift_smoke_go", &animation_evnt::gift_smoke_go)
        .method("BattlBackScence", &animation_evnt::BattlBackScence)
        .method("addhpbutBattle", &animation_evnt::addhpbutBattle)
        .method("black_massk", &animation_evnt::black_massk)
        .method("go_rota", &animation_evnt::go_rota)
        .method("wheel_go_slow", &animation_evnt::wheel_go_slow)
        .method("take_capsule", &animation_evnt::take_capsule)
        .method("colon_dis", &animation_evnt::colon_dis)
        .method("prop_close", &animation_evnt::prop_close)
        .method("close_nubu_rota_rota", &animation_evnt::close_nubu_rota_rota)
        .method("capsule", &animation_evnt::capsule)
        .method("get_tool_info", &animation_evnt::get_tool_info)
        .method("spr_false", &animation_evnt::spr_false)
        .method("FalseComeTrue", &animation_evnt::FalseComeTrue)
        .method("FalseComeTrueExit", &animation_evnt::FalseComeTrueExit)
        .method("GiftDown", &animation_evnt::GiftDown)
        .method("GiftDrag", &animation_evnt::GiftDrag)
        .method("GiftUp", &animation_evnt::GiftUp)
        .method("GiftSetPos", &animation_evnt::GiftSetPos)
        .method("ChangeRecord", &animation_evnt::ChangeRecord)
        .method("InsFruitTrue", &animation_evnt::InsFruitTrue)
        .method("aniFCTEffct1Play", &animation_evnt::aniFCTEffct1Play)
        .method("aniFCTEffct2Play", &animation_evnt::aniFCTEffct2Play)
        .method("sighEffectPlay", &animation_evnt::sighEffectPlay)
        .method("desAndInsGiftUI", &animation_evnt::desAndInsGiftUI)
        .method("desAndFailMessge", &animation_evnt::desAndFailMessge)
        .method("CloseVolume", &animation_evnt::CloseVolume)
        .method("OpenVolume", &animation_evnt::OpenVolume)
        .method("PlaySoundEffect1", &animation_evnt::PlaySoundEffect1)
        .method("PlaySoundEffect2", &animation_evnt::PlaySoundEffect2)
        .method("PlaySoundEffect3", &animation_evnt::PlaySoundEffect3)
        .method("PlaySoundEffect", &animation_evnt::PlaySoundEffect);
}
