#pragma once
// NeedCheckUpdate: the continue panel of the loading scene (its object carries a squeeze
// button). On an iPhone, and on the desktop as in the editor, it comes into view a frame
// after it starts and starts the loader's connection when the player continues; on Android
// it starts the connection at once when a token is stored. Without a token it loads nothing:
// the loader's own start sends a player without a member to the log-in scene.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

class NeedCheckUpdate : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NeedCheckUpdate>& type);

    // Continue: the panel leaves the view and, with a token stored, the connection starts.
    void ButtonPress();
    // Quit the game.
    void ButtonPressNo();
    // True when the app record holds a token; without a record, one is stored with an empty
    // token and the empty farm GUID.
    bool es2_check();

protected:
    void start() override;

private:
    engine::Routine showPanel();
    void toggle();
    void startConnection();
};
