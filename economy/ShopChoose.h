#pragma once
// ShopChoose (the chooser "ui/ShopChoose"): its three buttons open the grocery, the fruit
// market and the skin shop under "main_canvas", sliding in, and log which was chosen.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ShopChoose : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ShopChoose>& type);

    void BuyBut();
    void SellBut();
    void MoldingBuy();
};
