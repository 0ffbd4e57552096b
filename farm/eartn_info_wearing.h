#pragma once
// eartn_info_wearing (on a warning sprite): shows the sign while the gauge's percentage text
// reads a value out of range: water below 50 or above 100, fertiliser below 50.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class eartn_info_wearing : public engine::Component {
public:
    static void bind(engine::TypeBuilder<eartn_info_wearing>& type);

    engine::Ref<engine::Text> water;
    engine::Ref<engine::Text> muck;
    engine::Ref<engine::SpriteRenderer> sprr;

    // The whole number of a text's digits alone ("49%" → 49); false when it has none.
    static bool readNumber(const std::string& text, int& n);
    static bool waterWarns(int n) { return n < 50 || n > 100; }
    static bool muckWarns(int n) { return n < 50; }
    bool isMuckSign() const { return static_cast<bool>(muck); }

protected:
    void start() override { sprr = getComponent<engine::SpriteRenderer>(); }
    void update() override;
};
