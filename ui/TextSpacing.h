#pragma once
// TextSpacing: where a character of a laid-out text stands in the world, so that markers and
// arrows can sit right after a name or the last line of a notice. The finder needs none of
// the fields: callers may use a bare instance.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TextSpacing : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TextSpacing>& type);

    engine::Ref<engine::Text> textComp;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> text;
    std::string a = "跟", b = "一起", c = "学习", d = "学习中文";
    std::int32_t i = 0;

    // The centre of the character before charIndex; the text's pivot when there is none.
    engine::Vector3 GetPosAtText(engine::Canvas* canvas, engine::Text* text, int charIndex);
    // The middle of the first occurrence of a fragment; the pivot when it does not occur.
    engine::Vector3 GetPosAtText(engine::Canvas* canvas, engine::Text* text, const std::string& strFragment);
};
