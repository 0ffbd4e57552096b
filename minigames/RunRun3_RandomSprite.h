#pragma once
// RunRun3.RandomSprite: a scenery sprite that takes one of five looks when it appears, the
// first far more often than the others.
#include <vector>

#include "engine/core/Component.h"
#include "engine/draw/Sprite.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class RandomSprite : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RandomSprite>& type);

    std::vector<engine::SpritePtr> sprites;

    // The entry a draw r of 0 to 100 chooses: 0-70 the first, 71-80, 81-90, 91-95, 96-100 the next.
    static int ForDraw(int r);

protected:
    void start() override;
};

}  // namespace RunRun3
