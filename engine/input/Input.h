#pragma once
// Touches, mouse, keys and typed text as the game reads them during a frame.
//
// Positions are screen pixels with the origin at the bottom-left corner and y upward.
// A source (the window's event loop, a scripted input file, a test) describes the pointers
// and keys that are down and calls nextFrame() once before the frame's updates; Input then
// derives the phases (began, moved, stationary, ended), movements and the down/up edges.
// The window backend reports the left mouse button as touch 0 as well.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Keys by the character they type (letters lower case) or by name.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
};
// "b", "return", "escape", "space", "backspace", "left" …; KeyCode::None when unknown.
KeyCode keyCodeFromName(std::string_view name);

class Input {
public:
    // ---- reading
    static int touchCount();
    // Touch by index in this frame (an empty Began touch when out of range).
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector2 mousePosition();
    // "Mouse X", "Mouse Y" (mouse movement this frame × 0.1 per pixel), "Mouse ScrollWheel"
    // (0.1 per wheel notch); 0 for any other name.
    static float getAxis(std::string_view name);

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    static bool hasKeyboard();
    static bool mousePresent();

    // ---- feeding
    struct Pointer {
        int id = 0;
        Vector2 position;
    };
    // The pointers (fingers) down now; ids that vanished end this frame. `canceled` ids end
    // as canceled instead.
    static void setPointers(std::vector<Pointer> down, std::vector<int> canceled = {});
    // A pointer that went down and came up again since the last nextFrame() (a quick click or
    // tap within one frame): it still begins in the next frame and ends in the one after.
    static void addTap(Pointer pointer);
    // Likewise a mouse button pressed and released since the last nextFrame().
    static void addClick(int button);
    static void setMouse(Vector2 position, bool left, bool right, bool middle);
    static void addWheel(float notches);
    static void setKey(KeyCode key, bool down);
    static void addText(std::string_view utf8);
    static void setHasKeyboard(bool on);
    static void setMousePresent(bool on);
    // Turns what was fed since the last call into this frame's state.
    static void nextFrame();
    // Everything up, nothing typed (tests, scene starts).
    static void reset();
};

}  // namespace engine
