#pragma once
// seed_commodity: the card of one item of the grocery shop, on child 5 of the shop entry
// (children: 0 picture, 1 name, 3 price "$" and number, 4 coin picture, 6 the frame the card
// and the count, child 8, move under). A touch shows the item in the shop's info area.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ports/seed_commodityPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_shop_manager_cardPort;

class seed_commodity : public engine::Component, public seed_commodityPort {
public:
    static void bind(engine::TypeBuilder<seed_commodity>& type);

    engine::Ref<engine::GameObject> Shop_Manager;
    engine::Ref<engine::Text> get_name;
    std::string fruit_name;
    std::string fruit_code;
    std::int32_t price_unit = 0;
    engine::Ref<engine::Text> gold_or_farm;
    engine::Ref<engine::Text> shop_count_up;
    engine::Ref<engine::Text> shop_count_down;
    engine::Ref<engine::Text> unit_text;
    engine::Ref<engine::Image> coin_sprr;

    void setPriceUnit(std::int32_t unit) override { price_unit = unit; }
    void setShopManager(engine::GameObject* panel) override { Shop_Manager = panel; }
    void setFruitCode(const std::string& code) override { fruit_code = code; }

    void get_info();
    void drag();

    // The picture of a prop code: "prop_" and its number (two digits when the seventh
    // character is one).
    static std::string propBase(const std::string& code);

protected:
    void start() override;

private:
    ui_shop_manager_cardPort* shop() const;
    void showProp(const std::string& code);
    void showSeed(ui_shop_manager_cardPort& shop);

    // The shop entry and its child 6, taken before the card moves under that child.
    engine::Ref<engine::GameObject> entry_;
    engine::Ref<engine::GameObject> frame_;
};
