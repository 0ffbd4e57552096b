#pragma once
// SceneMove: the village street's camera. Dragging moves it sideways and lets it coast with a
// decaying momentum; the own street holds it between its two ends, a visited street takes the
// player home (a fade, the avatar and camera back at the start) when dragged past either end,
// and inside a house nothing drags it.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class SceneMove : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SceneMove>& type);

    enum class MoveMode { Street = 0, AnotherHome = 1, EnterHome = 2 };

    static constexpr float kStreetLeft = -3.551f;
    static constexpr float kStreetRight = 19.84f;
    static constexpr float kVisitLeft = 104.46f;
    static constexpr float kVisitRight = 113.3f;

    engine::Ref<engine::GameObject> m_Camera;
    float MoveSPeed = 0;
    float ReSpeed = 1;
    MoveMode moveMode = MoveMode::Street;
    bool Changeing = false;

    // The momentum step of one frame: the camera coasts and the momentum decays.
    void coast(float deltaTime);
    // Holds the camera to the mode's bounds; a visited street's end starts the way home.
    void bound();
    // Fades the street out, runs `whileDark` and fades it in again (a visit's change of street).
    void fadeThrough(std::function<void()> whileDark);

protected:
    void start() override;
    void update() override;

private:
    engine::Routine returnHome();
    engine::Routine darkThrough(std::function<void()> whileDark);
};
