#pragma once
// UI_NuruSkinChange (on an image): shows the shop picture of the worn skin, following the
// skin-changed broadcast; nothing until the first broadcast after it was created.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_NuruSkinChange : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_NuruSkinChange>& type);

    void SkinChange(const std::string& code);

protected:
    void awake() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};
