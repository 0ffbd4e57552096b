#pragma once
// text_type_write_pro: types a prepared text through text_typewriter whenever ShowText is
// cleared. "</n>" in the text breaks the line and spaces become no-break spaces, so the
// line breaks only where the text says.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class text_type_write_pro : public engine::Component {
public:
    static void bind(engine::TypeBuilder<text_type_write_pro>& type);

    std::string string_;
    bool ShowText = true;
    engine::Ref<engine::Text> text;
    engine::RoutineHandle GetEnumerator;

    void SetBreak();
    void text_go_null();

protected:
    void start() override;
    void update() override;
};
