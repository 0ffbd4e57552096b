/*
 * Drives the temple censer from one per-frame update plus a few taps. The update eases the icons
 * towards their saved or zero size by camera distance and keeps the smoke in step with the shared
 * AddXinXinICon::AllXinXin list. Taps start routines that move the camera or pop the tip up, or
 * they replace the pair of thrown blocks. The start method has to record the icon sizes before the
 * first update, because the update shrinks those same icons.
 */
#include "economy/Censer.h"

#include <algorithm>

#include "economy/AddXinXinICon.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/button_ani_public.h"

namespace {

// Share of the remaining gap closed per update call, not per second: growing from 0 to 1 gives
// 0.2, 0.36, 0.488 and so on.
constexpr float kEase = 0.2f;
constexpr float kTipScale = 1.5f;
constexpr float kTipGrow = 0.2f;
constexpr double kTipShown = 5;
constexpr float kFlySeconds = 1;

// An empty list gives false, and null entries count as unlit.
bool anyLit() {
    return std::any_of(AddXinXinICon::AllXinXin.begin(), AddXinXinICon::AllXinXin.end(),
                       [](const engine::Ref<engine::GameObject>& s) { return s && s->activeSelf(); });
}

// Scales evenly in all three axes from whatever size the object has when the routine begins. The
// reference is tested again after each wait because the object may be destroyed meanwhile. Capping
// t at 1 makes the last step land on the target itself, which ClickAskGod relies on when it
// compares the tip's scale with zero.
engine::Routine scaleTo(engine::Ref<engine::GameObject> g, float to, float seconds) {
    if (!g) co_return;
    const engine::Vector3 from = g->transform()->localScale();
    const double start = engine::Time::time();
    while (g) {
        const float t = std::min(1.0f, static_cast<float>(engine::Time::time() - start) / seconds);
        g->transform()->setLocalScale(from + (engine::Vector3{to, to, to} - from) * t);
        if (t >= 1) co_return;
        co_await engine::nextFrame();
    }
}

}  // namespace

// The empty check matters because all_of is true for an empty range, so without it the blocks
// could be thrown with no sticks registered.
bool Censer::allLit() {
    return !AddXinXinICon::AllXinXin.empty() &&
           std::all_of(AddXinXinICon::AllXinXin.begin(), AddXinXinICon::AllXinXin.end(),
                       [](const engine::Ref<engine::GameObject>& s) { return s && s->activeSelf(); });
}

void Censer::start() {
    if (engine::ParticleSystem* smoke = Smoke.get()) smoke->stop(true, true);
    SizeSave.clear();
    // A null icon still gets a slot, so SizeSave[i] keeps matching ControSize[i].
    for (const engine::Ref<engine::GameObject>& icon : ControSize)
        SizeSave.push_back(icon ? icon->transform()->localScale() : engine::Vector3{});
}

void Censer::update() {
    engine::GameObject* cameraObject = _Camera.get();
    if (!cameraObject)
        if (engine::Camera* main = engine::Camera::main()) cameraObject = main->gameObject();
    // With no camera at all this is false, so the icons shrink away.
    const bool near = cameraObject && engine::Vector3::distance(cameraObject->transform()->position(),
                                                                transform()->position()) < SHowIConDis;
    // Both lengths are tested because ControSize is a public list that could grow after the sizes
    // were saved.
    for (std::size_t i = 0; i < ControSize.size() && i < SizeSave.size(); ++i) {
        engine::GameObject* icon = ControSize[i].get();
        if (!icon) continue;
        // The press component is switched only on the first two icons; later ones are just scaled.
        if (i < 2)
            if (auto* press = icon->getComponent<button_ani_public>()) press->setEnabled(near);
        const engine::Vector3 target = near ? SizeSave[i] : engine::Vector3{};
        const engine::Vector3 scale = icon->transform()->localScale();
        icon->transform()->setLocalScale(scale + (target - scale) * kEase);
    }
    // Checking isPlaying first means play and stop are called on a change, not on every frame.
    if (engine::ParticleSystem* smoke = Smoke.get()) {
        if (anyLit()) {
            if (!smoke->isPlaying()) smoke->play();
        } else if (smoke->isPlaying()) {
            smoke->stop();
        }
    }
    if (engine::DevelopmentKeys::down(engine::KeyCode::A)) ClickCenser();
}

void Censer::ClickCenser() { startRoutine(flyCamera(transform()->position() + MovePos)); }

// Moves in a straight line at constant speed: after a quarter of kFlySeconds the camera has
// covered a quarter of the way. The goal is fixed at the tap, so a censer that moves later is not
// followed.
engine::Routine Censer::flyCamera(engine::Vector3 to) {
    engine::Ref<engine::GameObject> cameraObject = _Camera;
    if (!cameraObject)
        if (engine::Camera* main = engine::Camera::main()) cameraObject = main->gameObject();
    if (!cameraObject) co_return;
    const engine::Vector3 from = cameraObject->transform()->position();
    const double start = engine::Time::time();
    while (cameraObject) {
        const float t = std::min(1.0f, static_cast<float>(engine::Time::time() - start) / kFlySeconds);
        cameraObject->transform()->setPosition(from + (to - from) * t);
        if (t >= 1) co_return;
        co_await engine::nextFrame();
    }
}

// Leaves the template untouched and returns an active copy at the same place, turned by up to 10
// degrees either way about z so that throws differ. A null template gives null.
engine::GameObject* Censer::throwBlock(engine::GameObject* block) {
    if (!block) return nullptr;
    const float turn = HubContext::random().range(-10.0f, 10.0f);
    engine::GameObject* copy = engine::instantiate(*block, block->transform()->parent());
    copy->transform()->setPosition(block->transform()->position());
    copy->transform()->setRotation(block->transform()->rotation() * engine::Quaternion::euler({0, 0, turn}));
    copy->setActive(true);
    return copy;
}

void Censer::ClickAskGod() {
    if (allLit()) {
        // The last throw's copies go first, so at most one pair made here is kept.
        if (engine::GameObject* old = NowBanana1.get()) engine::destroy(old);
        if (engine::GameObject* old = NowBanana2.get()) engine::destroy(old);
        NowBanana1 = throwBlock(banana1.get());
        NowBanana2 = throwBlock(banana2.get());
        platform::Services::current().analytics.logEvent(kThrowEvent);
        return;
    }
    // Zero scale doubles as the "tip is hidden" flag: while the tip is grown, further taps do
    // nothing.
    if (Tip && Tip->transform()->localScale() == engine::Vector3{}) startRoutine(showTip());
}

engine::Routine Censer::showTip() {
    // Each step is awaited, so the shrink starts from the full 1.5 size; the whole show lasts
    // about 0.2 + 5 + 0.2 seconds.
    co_await startRoutine(scaleTo(Tip, kTipScale, kTipGrow));
    co_await engine::waitSeconds(kTipShown);
    co_await startRoutine(scaleTo(Tip, 0, kTipGrow));
}

void Censer::InsUI_GiveGodMoney() { earth_sql::InsUI(UI_GiveGodMoney, true); }

// SizeSave, NowBanana1 and NowBanana2 are left unbound since they are filled at run time.
void Censer::bind(engine::TypeBuilder<Censer>& type) {
    type.field("_Camera", &Censer::_Camera)
        .field("ControSize", &Censer::ControSize)
        .field("UI_GiveGodMoney", &Censer::UI_GiveGodMoney)
        .field("Tip", &Censer::Tip)
        .field("SHowIConDis", &Censer::SHowIConDis)
        .field("banana1", &Censer::banana1)
        .field("banana2", &Censer::banana2)
        .field("Smoke", &Censer::Smoke)
        .field("MovePos", &Censer::MovePos)
        .method("ClickCenser", &Censer::ClickCenser)
        .method("ClickAskGod", &Censer::ClickAskGod)
        .method("InsUI_GiveGodMoney", &Censer::InsUI_GiveGodMoney);
}
