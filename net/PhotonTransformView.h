#pragma once
// PhotonTransformView: keeps the copies of a networked object where its owner has it. The
// owner's client sends the object's position to the other clients some times a second while it
// moves (and again when asked, for a newcomer); the copies glide after it, and jump when the
// owner was moved far at once. The position travels as the remote call "SyncPos" (x, y, z),
// which the receiver hands over only when its sender owns the object.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PhotonTransformView : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PhotonTransformView>& type);

    static constexpr const char* kCall = "SyncPos";

    // Seconds between two sends of a moving owner.
    float SendInterval = 0.1f;
    // Share of the remaining gap a copy closes per second.
    float FollowRate = 10;
    // A gap at least this long is jumped, not glided.
    float SnapDistance = 5;

    // The owner sends its position at the next chance, moved or not.
    void resend() { resend_ = true; }
    // Where the owner last said the object is (the copy's goal).
    engine::Vector3 target() const { return target_; }

protected:
    void awake() override;
    void update() override;

private:
    void send();
    void follow(float deltaTime);
    engine::Vector3 target_;
    engine::Vector3 sent_;
    bool hasTarget_ = false;
    bool hasSent_ = false;
    bool resend_ = false;
    double nextSend_ = 0;
};
