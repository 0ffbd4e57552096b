#pragma once
// SeedData: a row of the fruit market: its price trend arrow and its sell button, which
// shows only while the player holds more than 9 of the fruit.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/SeedDataTemp.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SeedData : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SeedData>& type);

    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Image> FruitImg;
    engine::Ref<engine::Image> arrow;
    engine::Ref<engine::GameObject> ButtonImg;
    float price = 0;
    std::int32_t count = 0;
    std::string code;
    SeedDataTemp dataTemp;

    void SellButton();

protected:
    void start() override;
    void update() override;
};
