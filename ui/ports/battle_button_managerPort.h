#pragma once
namespace engine {
class GameObject;
}

// The battle's turn controller on "button_manager".
class battle_button_managerPort {
public:
    virtual ~battle_button_managerPort() = default;
    // The win-and-collect control "take_button" (hidden until an animation shows it).
    virtual engine::GameObject* take_button_object() = 0;
    // Leaves the battle for the farm scene it came from; uses no state of the controller.
    virtual void WinAndGet() = 0;
};
