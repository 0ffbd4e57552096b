/*
 * Keeps the signed power that the other wheel parts read each frame and moves the wheel through
 * its phases. Dragging feeds the power while go_rota_ is set; passing kSpinPower sets rota_ok,
 * which ends the dragging; when the power then reaches zero, finish is set and the parent's
 * animation is triggered. For another round re_set() replaces the figure and removes the dizzy
 * effect, while the phase flags are reset through their own setters.
 */
#include "minigames/gift_rota.h"

#include <algorithm>
#include <cmath>

#include "ui/go_die_in_3ss.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "minigames/gift_rota_nubu.h"

namespace {

constexpr float kSample = 0.1f;
constexpr float kTouchScale = 15;
// Distance of the figure's x from 0 beyond which a dying spin gets one more push.
constexpr float kLastPushAt = 49.1f;

float now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void gift_rota::start() {
    if (engine::Transform* parent = transform()->parent())
        everyday_gift_ani = parent->gameObject()->getComponent<engine::Animator>();
    audio = getComponent<engine::AudioSource>();
    if (engine::Transform* parent = transform()->parent())
        if (engine::Transform* figure = parent->find("gift_nubu")) {
            // Remembered because the figure is destroyed when the spin ends and re_set() has to
            // put its copy in the same place.
            gift_nubu_o_pos = figure->localPosition();
            rota_Nubu = figure->gameObject()->getComponent<gift_rota_nubu>();
        }
}

float gift_rota::dragInput() const {
    // One finger: its sideways movement; on a desktop the mouse dragged with its button held.
    if (engine::Input::touchCount() == 1)
        return engine::Input::getTouch(0).deltaPosition.x * static_cast<float>(engine::Time::deltaTime()) * kTouchScale;
    if (engine::Input::touchCount() == 0 && engine::Input::getMouseButton(0)) return engine::Input::getAxis("Mouse X");
    return 0;
}

void gift_rota::rota_nubu_pro() {
    if (!rota_ok && go_rota_) move_x = dragInput();
    if (rota_ok && !finish) {
        move_x = 0;
        const gift_rota_nubu* figure = rota_Nubu.get();
        // Pushes in the direction of the spin, so the figure's x moves on towards the end of its
        // cycle instead of stopping close to it. At power_down 2 the fall from 0.5 to 0.1 takes
        // 0.2 s, which at usual frame rates leaves time for a sample to pick the push up.
        if (figure && std::fabs(figure->x) > kLastPushAt && power != 0 && std::fabs(power) < 0.5f)
            move_x = power > 0 ? 3.0f : -3.0f;
        // With power_down at 2 this sounds about two seconds before the wheel stops; audio_play
        // keeps it to once until it is cleared through the port.
        if (std::fabs(power) < 4 && !audio_play) {
            audio_play = true;
            if (engine::AudioSource* a = audio.get()) a->play();
        }
        // Sampling and decay come further down, so this is the power left by the previous frame.
        // The exact comparison works because small values are set to 0 there.
        if (power == 0) {
            if (nubu_dizziness) {
                engine::Transform* parent = transform()->parent();
                if (engine::GameObject* d = engine::instantiate(*nubu_dizziness, transform()->position(),
                                                                engine::Quaternion::identity(), parent)) {
                    d->setActive(true);
                    d->transform()->setLocalPosition({-0.48f, 12.13f, 0});
                    d->transform()->setLocalScale({1, 1, 1});
                    dizz = d;
                }
            }
            // Dropped before its object is destroyed, so no reference to the old figure is kept;
            // re_set() fills it again.
            rota_Nubu.reset();
            if (engine::Transform* parent = transform()->parent())
                if (engine::Transform* figure = parent->find("gift_nubu")) engine::destroy(figure->gameObject());
            finish = true;
            if (engine::Animator* a = everyday_gift_ani.get()) a->setTrigger("go");
        }
    }
    // Only the move_x of the sampling frame is added; values from the frames in between are not
    // summed.
    if (now() > time) {
        power += move_x;
        time = now() + kSample;
    }
    // Power of 0.1 or less becomes exactly 0, which the tests against 0 here and in the other
    // wheel parts rely on. Starting from rest, a drag sample that small is therefore lost. A full
    // power of 30 takes about 15 s to die down at power_down 2.
    if (std::fabs(power) > 0.1f) {
        power = std::clamp(power, -max_pow, max_pow);
        const float decay = power_down * static_cast<float>(engine::Time::deltaTime());
        power = power > 0 ? std::max(power - decay, 0.0f) : std::min(power + decay, 0.0f);
    } else {
        power = 0;
    }
    // rota_ok stays set when the power falls below the threshold again; this method never clears
    // it.
    if (std::fabs(power) > kSpinPower && !rota_ok) {
        rota_ok = true;
        if (engine::Image* close = CloseBut.get()) close->setEnabled(false);
    }
}

void gift_rota::re_set() {
    if (engine::GameObject* d = dizz.get()) engine::destroy(d);
    dizz.reset();
    if (!gift_nubu) return;
    engine::Transform* parent = transform()->parent();
    engine::GameObject* figure =
        engine::instantiate(*gift_nubu, transform()->position(), engine::Quaternion::identity(), parent);
    if (!figure) return;
    figure->setActive(true);
    figure->transform()->setLocalPosition(gift_nubu_o_pos);
    figure->transform()->setLocalScale({1, 1, 1});
    // The end of the spin looks the figure up by this name, so a copy with another name would not
    // be removed next time.
    figure->setName("gift_nubu");
    rota_Nubu = figure->getComponent<gift_rota_nubu>();
}

void gift_rota::SetImgFalse() {
    if (engine::Image* close = CloseBut.get()) close->setEnabled(false);
    if (engine::Transform* parent = transform()->parent())
        if (engine::Transform* panel = parent->parent()) panel->gameObject()->addComponent<go_die_in_3ss>();
}

void gift_rota::bind(engine::TypeBuilder<gift_rota>& type) {
    type.field("power_down", &gift_rota::power_down)
        .field("max_pow", &gift_rota::max_pow)
        .field("go_rota", &gift_rota::go_rota_)
        .field("rota_ok", &gift_rota::rota_ok)
        .field("finish", &gift_rota::finish)
        .field("audio_play", &gift_rota::audio_play)
        .field("Capsule", &gift_rota::Capsule)
        .field("gift_nubu", &gift_rota::gift_nubu)
        .field("nubu_dizziness", &gift_rota::nubu_dizziness)
        .field("CloseBut", &gift_rota::CloseBut)
        .method("re_set", &gift_rota::re_set)
        .method("SetImgFalse", &gift_rota::SetImgFalse);
}
