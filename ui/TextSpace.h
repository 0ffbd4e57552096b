#pragma once
// TextSpace: keeps its text from wrapping at spaces: every new layout with a space in the
// string turns the spaces into no-break spaces.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TextSpace : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TextSpace>& type);

    engine::Ref<engine::Text> text;

    void OnTextChange();

protected:
    void awake() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};
