#pragma once
// AniButtonApear: a pop-in box that grows from nothing to full size and shrinks away again
// before it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class AniButtonApear : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AniButtonApear>& type);

    bool Open = false;
    // The body text, filled by the opener.
    engine::Ref<engine::Text> Content;

    void OpenBut() { Open = true; }
    void CloseBut();

protected:
    void start() override;
    void update() override;
};
