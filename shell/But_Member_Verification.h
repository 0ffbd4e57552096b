#pragma once
// But_Member_Verification: the button that fetches the player's verification code once per
// run and shows it. A failed request shows its error and leaves the code unfetched, so the
// next press asks again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class But_Member_Verification : public engine::Component {
public:
    static void bind(engine::TypeBuilder<But_Member_Verification>& type);

    static constexpr const char* kPrefix = "驗證碼: ";

    engine::Ref<engine::Text> membercode;

    void ButPress();

protected:
    void start() override;
};
