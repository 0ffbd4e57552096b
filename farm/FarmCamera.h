#pragma once
// The farm camera's movement, run by the touch controller on the main camera before its
// touch handling: blocking objects kept in front of it, pan bounds that widen with depth,
// a soft pull back inside them, the fly-to viewpoint of the field, mouse panning and
// wheel zoom on a desktop, one-finger pan and two-finger pinch on phones.
//
// The camera looks along +z from a negative depth; at z -46 the pan range is nil.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
struct Touch;
}  // namespace engine

class FarmCamera {
public:
    // What the frame's movement depends on outside the camera.
    struct Conditions {
        bool phone = false;        // touches on a phone, else the desktop mouse
        bool tutorialDone = true;  // `mbr_new_player` not 0
        bool toolMode = false;     // the prop bar is placing a tool
        bool seedDragged = false;  // a seed bag is being dragged
    };

    engine::Ref<engine::Collider2D> notian_collider;
    engine::Vector3 come_close_pos;
    engine::Ref<engine::GameObject> ui_block;
    engine::Ref<engine::GameObject> ui_block_mid;
    engine::Vector3 ui_pos;
    engine::Vector3 ui_mid_pos;
    float speee = 3;
    bool toofar = true;
    bool come_colse = false;
    float camaMax_x = 0, camaMin_x = 0, camaMax_y = 0, camaMin_y = 0;
    float camaMax_z = 0, camaMin_z = 0;
    float speed_m = 0;
    float lerp = 0;
    bool click_down = false;
    // Camera movement allowed; other panels clear and restore it.
    static bool MoveEnable;

    // Takes the blocking objects' offsets and allows movement (when the controller starts).
    void startCamera(const engine::Transform& camera);
    // One frame of camera movement, in order: blocks, range, bounds, fly-to, mouse, touch.
    void cameraFrame(engine::Transform& camera, const Conditions& conditions);

    void keepBlocks(const engine::Transform& camera);
    void camera_rang(const engine::Transform& camera);
    void cama_pos_set(engine::Transform& camera);
    void camera_close_notian(engine::Transform& camera);
    void mouse(engine::Transform& camera, const Conditions& conditions);
    void MobileInput(engine::Transform& camera, const Conditions& conditions);

private:
    void pinch(engine::Transform& camera, const engine::Touch& first, const engine::Touch& second);
    // A 3D collider under the screen point (through the main camera); its tag or nullptr.
    static const engine::GameObject* hitUnder(engine::Transform& camera, float x, float y);
};
