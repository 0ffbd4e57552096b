#pragma once
// KM3: an image that follows the backdrop: sprites[0] in the morning, [1] at night, [2] in
// the rain (background_judge.NowMode on "Game_manager").
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T> class TypeBuilder;
}

class background_judgePort;

class KM3 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<KM3>& type);

    engine::Ref<engine::Image> img;
    std::vector<engine::SpritePtr> sprites;

protected:
    void start() override;
    void update() override;

private:
    background_judgePort* background = nullptr;
};
