/*
 * The width the note's text would need is measured against its frame every frame, but the label is
 * switched from that comparison just once, one frame after start. A tap copies the whole text into
 * a notice and stores that notice on the order screen, where SeeMore looks before opening another.
 */
#include "economy/Ship_descBut.h"

#include "economy/GetOrderMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"

void Ship_descBut::start() {
    if (!GetText) GetText = gameObject()->getComponent<engine::Text>();
    if (engine::Text* label = GetText.get()) label->setEnabled(false);
    startRoutine(showWhenLong());
}

void Ship_descBut::update() {
    engine::Text* note = ShipDesc.get();
    if (!note) return;
    ship = note->preferredWidth();
    if (auto* frame = dynamic_cast<engine::RectTransform*>(note->transform())) max = frame->rect().width;
}

engine::Routine Ship_descBut::showWhenLong() {
    // Waiting a frame lets text set on the row during this one count; update() is then called
    // directly so ship and max are fresh for the comparison.
    co_await engine::nextFrame();
    update();
    if (engine::Text* label = GetText.get()) label->setEnabled(ship > max);
}

void Ship_descBut::SeeMore() {
    engine::GameObject* record = engine::GameObject::find("GetOrderMain(Clone)");
    auto* main = record ? record->getComponent<GetOrderMain>() : nullptr;
    // ShipDescMore belongs to the order screen, so a notice opened from one row also blocks the
    // others.
    if (!main || main->ShipDescMore) return;
    engine::GameObject* notice = earth_sql::InsUI("Message/ship_DescMore");
    if (!notice) return;
    if (auto* pub = notice->getComponent<Message_PubPort>())
        pub->setMessage_(ShipDesc ? ShipDesc->text : std::string());
    main->ShipDescMore = notice;
}

void Ship_descBut::bind(engine::TypeBuilder<Ship_descBut>& type) {
    type.field("ShipDesc", &Ship_descBut::ShipDesc)
        .field("GetText", &Ship_descBut::GetText)
        .method("SeeMore", &Ship_descBut::SeeMore);
}
