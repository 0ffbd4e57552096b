#pragma once
// AniButtonApear: a pop-in box that grows from nothing to full size and shrinks away again
// before it is destroyed.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class AniButtonApear : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AniButtonApear>& type);

    bool Open = false;
    std::string Content;

    void OpenBut() { Open = true; }
    void CloseBut();

protected:
    void start() override;
    void update() override;
};
