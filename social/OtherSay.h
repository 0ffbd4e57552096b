#pragma once
// OtherSay: a row of another player's line in the large chat window; a tap invites its speaker.
#include <string>

#include "engine/core/Component.h"
#include "engine/draw/Sprite.h"

namespace engine {
template <class T> class TypeBuilder;
}

class OtherSay : public engine::Component {
public:
    static void bind(engine::TypeBuilder<OtherSay>& type);

    std::string SaveID;
    std::string Name;
    engine::SpritePtr Sprite;

    void AddFriend();
};
