#pragma once
// shop_text_change: the name text of a purchase-panel row. The row's card keeps the full name
// to look the item up by; the text shows only the characters written with more than one byte
// in UTF-8, so Latin letters, digits, spaces and ASCII punctuation are not shown.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class seed_commodity;

class shop_text_change : public engine::Component {
public:
    static void bind(engine::TypeBuilder<shop_text_change>& type);

    engine::Ref<engine::Text> text;
    engine::Ref<seed_commodity> Seed_;

    static std::string wideOnly(std::string_view name);

protected:
    void start() override;
};
