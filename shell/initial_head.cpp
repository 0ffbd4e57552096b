#include "shell/initial_head.h"

#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"

void initial_head::start() {
    invokeLater(
        [this] {
            if (auto* image = getComponent<engine::Image>())
                image->sprite = engine::Resources::load<engine::Sprite>("HeadImg/A0");
        },
        0);
}
