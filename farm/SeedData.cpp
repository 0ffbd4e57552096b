/*
 * Sets a market row's arrow once from its old and new odds, hides the sell button on low stock,
 * and hands the row's data to the sale dialog.
 */
#include "farm/SeedData.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "farm/ports/SellFruitMessagePort.h"
#include "state/earth_sql.h"

void SeedData::start() {
    engine::Image* a = arrow.get();
    if (!a) return;
    // dataTemp must be filled before start, as the arrow is not set again: 1.2 after 1.0 turns it
    // to 90 degrees in red.
    if (dataTemp.odds > dataTemp.old_odds) {
        a->transform()->setLocalEulerAngles({0, 0, 90});
        a->color = engine::Color::red();
    } else if (dataTemp.odds < dataTemp.old_odds) {
        a->transform()->setLocalEulerAngles({0, 0, -90});
        a->color = {0, 1, 0, 1};
    } else {
        a->gameObject()->setActive(false);
    }
}

void SeedData::update() {
    // At 9 the button is hidden; at 10 it is left alone.
    if (count > 9) return;
    if (engine::GameObject* button = ButtonImg.get()) button->setActive(false);
}

void SeedData::SellButton() {
    engine::GameObject* dialog = earth_sql::InsUI("ui/SellFruitMessage_v2");
    // The current count must be in dataTemp before setData passes it on.
    dataTemp.Count = count;
    if (!dialog) return;
    if (auto* sell = dialog->getComponentInChildren<SellFruitMessagePort>(true)) sell->setData(dataTemp);
}

void SeedData::bind(engine::TypeBuilder<SeedData>& type) {
    type.field("Name", &SeedData::Name)
        .field("Count", &SeedData::Count)
        .field("Price", &SeedData::Price)
        .field("FruitImg", &SeedData::FruitImg)
        .field("arrow", &SeedData::arrow)
        .field("ButtonImg", &SeedData::ButtonImg)
        .method("SellButton", &SeedData::SellButton);
}
