#pragma once
// Friend_Icon: the badge on the friend-list button: invitations to the player and unread
// private messages, recounted every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class Friend_Icon : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Friend_Icon>& type);

    engine::Ref<engine::GameObject> Count;
    engine::Ref<engine::Text> Count_text;

    void CountCheck();

protected:
    void start() override;
    void update() override { CountCheck(); }
};
