#pragma once
// EventSystem: turns this frame's touches into pointer events on interface objects and
// keeps the current selection. A touch goes to the topmost graphic under it (see
// DrawList::raycast); each event goes to the first object, from the hit upward through
// its parents, that has a handler for it. Down and up go to the pressed object, a click
// when the touch lifts over the object it pressed, drag events (after 10 pixels of
// movement) to the first object that handles dragging; enter and exit follow the
// touch. Runs before the frame's updates (InputSystem).
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class DrawList;
class GameObject;

class EventSystem {
public:
    static constexpr float dragThreshold = 10;

    static GameObject* currentSelected();
    // Sends Deselect to the old selection and Select to the new one.
    static void setSelected(GameObject* object);
    // Whether a touch (or the mouse) is over an interface object this frame.
    static bool isPointerOverGameObject();

    // The object of `start` or its nearest ancestor with a handler for `type`.
    static GameObject* handlerFor(GameObject* start, EventTriggerType type);
    // Calls every enabled handler for `type` on the object; false when it has none.
    static bool execute(GameObject* object, EventTriggerType type, PointerEventData& data);

    // Processes Input's touches against the frame's interface.
    static void process(const DrawList& list);
    // Forgets pointers and selection (scene loads, tests).
    static void reset();
};

}  // namespace engine
