#pragma once
// FarmCoinCount: a plain label of the player's farm coins under a title.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class FarmCoinCount : public engine::Component {
public:
    static void bind(engine::TypeBuilder<FarmCoinCount>& type);

    std::string Title;
    engine::Ref<engine::Text> GetText;

protected:
    void start() override;
    void update() override;
};
