#pragma once
// GameTip: one random game tip from the tip file of the asset folder, in the text on its own
// object. The tips are separated by ";"; line breaks in the file are not part of a tip, and
// an empty piece is no tip.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

class GameTip : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GameTip>& type);

    static constexpr const char* kFile = "/GameTipTxt.txt";

    // The tips of the file's text, in order.
    static std::vector<std::string> tips(const std::string& text);

protected:
    void start() override;

private:
    engine::Routine fetch();
    void show(const std::string& text);
};
