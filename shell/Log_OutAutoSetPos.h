#pragma once
// Log_OutAutoSetPos: the settings panel's log-out control, kept right after the player's name
// ("玩家：" and the alias) however long the alias is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Log_OutAutoSetPos : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Log_OutAutoSetPos>& type);

    static constexpr const char* kPrefix = "玩家：";

    engine::Ref<engine::Text> PlayerName;
    // World units along x from the name's last character.
    float Spacing = 0;
    engine::Ref<engine::Canvas> MainCanvas;

protected:
    void start() override;
    void update() override;
};
