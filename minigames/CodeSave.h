#pragma once
// CodeSave: a symbol tile of a slot reel. When it starts it draws one of the machine's symbol
// pictures, shows it and keeps its code (picture index + 1), which also becomes the tile's name.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class CodeSave : public engine::Component {
public:
    static void bind(engine::TypeBuilder<CodeSave>& type);

    std::int32_t Code = 0;

protected:
    void start() override;
};
