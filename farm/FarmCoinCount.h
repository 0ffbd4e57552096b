#pragma once
// FarmCoinCount: a plain label of the player's farm coins under a title.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class FarmCoinCount : public engine::Component {
public:
    std::string Title;
    engine::Ref<engine::Text> GetText;

protected:
    void start() override;
    void update() override;
};
