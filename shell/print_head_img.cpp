#include "shell/print_head_img.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

void print_head_img::start() {
    invokeLater(
        [this] {
            if (auto* image = getComponent<engine::Image>())
                image->sprite = engine::Resources::load<engine::Sprite>("HeadImg/" + name());
        },
        0);
}
