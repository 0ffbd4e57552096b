#pragma once
// InviteYou: a row of the friend list for an invitation to the player, answered here.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class InviteYou : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InviteYou>& type);

    // The inviter's member id.
    std::string ID;

    void Agree();
    void Disagree();
};
