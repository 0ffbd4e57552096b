#pragma once
// BellyCheck (on "BellyCheck" of every farm scene): announces a full belly with the pop-up
// "ui/UI_BellyOverSize", once per scene however often it fills again (and once more on
// request, for checking the pop-up).
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

class BellyCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BellyCheck>& type);

    bool showMsg = false;
    bool test = false;

protected:
    void update() override;
};
