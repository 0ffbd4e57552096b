#pragma once
// EnableWithV2: links the shown state of a list of objects with one of its own parts, by mode:
// 0 the objects are active while its image is enabled, 1 while its object is active, 2 while
// its sprite renderer is enabled; 3 its text is enabled while an object is active, 4 its
// image while an object's text is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class EnableWithV2 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<EnableWithV2>& type);

    enum class EnableMode { Image = 0, Self = 1, Sprite = 2, TextFollowsObjects = 3, ImageFollowsTexts = 4 };

    std::vector<engine::Ref<engine::GameObject>> Obj;
    EnableMode mode = EnableMode::Image;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> Sprr;
    engine::Ref<engine::Text> text;

protected:
    void start() override;
    void update() override;
};
