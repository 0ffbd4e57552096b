#pragma once
// The sickle part of the touch controller: pressing the sickle button takes up a sickle
// that follows the finger, and every drag event over a plot harvests it when it is ripe or
// withering (the fruit into the creature's belly store when there is room, experience for
// the creature and the player) or clears it when it has withered. While pests raid the farm
// nothing is harvested and the warning points at the plot.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class notian_info;

class FarmSickle {
public:
    // The held sickle object while the sickle is down.
    engine::Ref<engine::GameObject> sickle_obj;

    // The sickle button goes down: hides it, flies the camera to the field (sets comeClose)
    // and takes up the sickle under the finger.
    void sickleDown(engine::Transform& camera, bool& comeClose);
    // A drag event: the plot under the finger is harvested or cleared.
    void sickleDrag(engine::Transform& camera);
    // The button is let go: the sickle goes, the button shows, the tray slides in.
    void sickleUp();

    // What the sickle does to one plot.
    static void harvest(notian_info& plot, engine::Transform& camera);
    // Where the held sickle goes: 37 units along the ray from the camera through touch 0
    // (with one touch), the mouse on a desktop, or else the screen origin.
    static bool heldPoint(engine::Transform& camera, engine::Vector3& point);

private:
    static bool touchRay(engine::Transform& camera, engine::Vector3& origin, engine::Vector3& direction);
};
