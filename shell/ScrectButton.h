#pragma once
// ScrectButton: the hidden button of the farm scenes. From the fifth press on, while the hidden
// features are off, each press opens the access-code box; the code is the server's to check.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ScrectCodeBut;
namespace engine {
template <class T> class TypeBuilder;
}

class ScrectButton : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ScrectButton>& type);

    static constexpr std::int32_t kPresses = 5;

    std::int32_t PerssCount = 0;
    // The code box it opens.
    engine::Ref<ScrectCodeBut> CodeBox;

    void ButtonPerss();
};
