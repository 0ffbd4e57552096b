#pragma once
// What a pointer event carries to its handlers, and the handler interface that interface
// components implement (EventTrigger, the controls).
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// The numbers are those scene data uses for event-trigger entries (4 = pointer click).
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// Objects are good for the current frame only.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;  // pixels, origin bottom-left
    Vector2 delta;     // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    GameObject* currentRaycast = nullptr;  // the topmost interface object under the pointer
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool handlesPointer(EventTriggerType type) const = 0;
    virtual void onPointer(EventTriggerType type, PointerEventData& data) = 0;
};

}  // namespace engine
