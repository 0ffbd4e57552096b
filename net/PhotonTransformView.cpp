/*
 * Synchronises an object's position through the PhotonView on the same object. The receiver is
 * registered on the view at awake; each update then either sends the position, when the view is
 * ours, or moves towards the last target received. Ownership is asked anew every time, so a change
 * of owner swaps the roles without further setup.
 */
#include "net/PhotonTransformView.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "net/PhotonView.h"

namespace {

// A move shorter than this since the last send is not worth a message.
constexpr float kMoved = 0.001f;

float distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void PhotonTransformView::awake() {
    auto* view = getComponent<PhotonView>();
    if (!view) return;
    // The handler is stored in the view and may outlast this component, so it holds a Ref and
    // checks it on each call.
    engine::Ref<PhotonTransformView> me(this);
    view->onCall(kCall, [me](const PhotonView::Arguments& a, int) {
        PhotonTransformView* self = me.get();
        if (!self || a.size() < 3) return;
        // get_if yields null for an argument of another type, so a malformed call leaves the
        // target as it was.
        const double *x = std::get_if<double>(&a[0]), *y = std::get_if<double>(&a[1]), *z = std::get_if<double>(&a[2]);
        if (!x || !y || !z) return;
        self->target_ = {static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)};
        self->hasTarget_ = true;
    });
}

void PhotonTransformView::update() {
    auto* view = getComponent<PhotonView>();
    if (!view) return;
    if (view->IsMine())
        send();
    else
        follow(static_cast<float>(engine::Time::deltaTime()));
}

void PhotonTransformView::send() {
    const double now = engine::Time::time();
    if (now < nextSend_) return;
    const engine::Vector3 p = transform()->position();
    // An object at rest stays silent after its first send unless resend_ asks. nextSend_ is not
    // pushed on here, so a new move goes out without waiting another interval.
    if (!resend_ && hasSent_ && distance(p, sent_) < kMoved) return;
    auto* view = getComponent<PhotonView>();
    // When the call cannot be sent nothing is recorded, so the next update tries again.
    if (!view->RPC(kCall, platform::RemoteCallTarget::Others,
                   {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)}))
        return;
    sent_ = p;
    hasSent_ = true;
    resend_ = false;
    nextSend_ = now + SendInterval;
}

void PhotonTransformView::follow(float deltaTime) {
    if (!hasTarget_) return;
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    if (distance(p, target_) >= SnapDistance) {
        t->setPosition(target_);
        return;
    }
    // Clamped so that a long frame cannot overshoot: at rate 10 a frame of 0.02 s closes 0.2 of
    // the gap, and one of 0.1 s or more closes it all.
    const float share = std::clamp(FollowRate * deltaTime, 0.0f, 1.0f);
    t->setPosition(p + (target_ - p) * share);
}

void PhotonTransformView::bind(engine::TypeBuilder<PhotonTransformView>& type) {
    type.field("SendInterval", &PhotonTransformView::SendInterval)
        .field("FollowRate", &PhotonTransformView::FollowRate)
        .field("SnapDistance", &PhotonTransformView::SnapDistance);
}
