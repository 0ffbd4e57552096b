#pragma once
// Text_Space_Break: the same no-wrap spaces as TextSpace, with the replacement character kept
// in one place for the code that builds such texts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Text_Space_Break : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Text_Space_Break>& type);

    static const std::string no_breaking_space;
    engine::Ref<engine::Text> text;

    void OnTextChange();

protected:
    void awake() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};
