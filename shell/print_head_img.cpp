/*
 * Loads the tile's sprite in a delayed call, so the object name is read then, not in start.
 */
#include "shell/print_head_img.h"

#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"

void print_head_img::start() {
    invokeLater(
        [this] {
            if (auto* image = getComponent<engine::Image>())
                image->sprite = engine::Resources::load<engine::Sprite>("HeadImg/" + name());
        },
        0);
}
