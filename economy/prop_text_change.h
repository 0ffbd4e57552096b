#pragma once
// prop_text_change: on a prop's name text; splits a name such as "遮雨罩(48hr)" into the
// Chinese characters on the first line and the single-byte tail on the second.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class prop_text_change : public engine::Component {
public:
    static void bind(engine::TypeBuilder<prop_text_change>& type);

    engine::Ref<engine::Text> text;

    // The characters of more than one byte in order, a line feed, then the single-byte ones.
    static std::string split(const std::string& name);

protected:
    void start() override;
};
