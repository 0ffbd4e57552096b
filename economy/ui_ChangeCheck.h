#pragma once
// ui_ChangeCheck (on "ui/ui_ChangeCheck"): the conversion dialog. It shows the chance and, on
// confirmation, writes the order (status 1) and waits for the server; once the server holds
// the order it draws: a won draw spends the fruit and gold and leads to the delivery form, a
// lost one costs 5 % of the fruit and writes the order as failed (status 6).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Sys_Gift.h"
#include "state/ports/ui_ChangeCheckPort.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class ui_ChangeCheck : public engine::Component, public ui_ChangeCheckPort {
public:
    static void bind(engine::TypeBuilder<ui_ChangeCheck>& type);

    Sys_Gift info;
    std::int32_t SussfullChance = 0;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;

    void AddOrder();
    void GoChangeGift() override;
    void destroyObj() override;
    // The dialog's cancel button.
    void CloseBut();

    // The draw of the last conversion (tests).
    bool lastWon() const { return won_; }

private:
    bool ordered_ = false;
    bool drawn_ = false;
    bool won_ = false;
};
