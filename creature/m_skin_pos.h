#pragma once
// m_skin_pos (on the stage's skin strip "m_skin_pos"): the strip of owned skins "ItiemPos"
// is dragged sideways once the tutorial is over and springs back inside its limits while no
// finger is down; the close control slides the strip away and puts it back home.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class m_skin_pos : public engine::Component {
public:
    static void bind(engine::TypeBuilder<m_skin_pos>& type);

    // Leftmost allowed local x of the strip (set by the stage).
    float max_X = 0;
    // The strip's local x when created: the rightmost allowed x.
    float O_X = 0;
    engine::Vector3 OLocalPos;
    bool touch = false;
    engine::Ref<engine::GameObject> propUI;

    void PropUIDrag();
    void propUIDown() { touch = true; }
    void propUIUp() { touch = false; }
    void close();

protected:
    void awake() override;
    void update() override;
};
