#include "shell/initial_head.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

void initial_head::start() {
    invokeLater(
        [this] {
            if (auto* image = getComponent<engine::Image>())
                image->sprite = engine::Resources::load<engine::Sprite>("HeadImg/A0");
        },
        0);
}
