#pragma once
// ui_messageYesNo: the yes/no box with a built-in action ("ui/ui_messageYesNo", on a
// ui_message panel): Yes and No run check() for the box's whatmode.
//   saveinfo      the gift delivery form's changed contact data: both answers send the order,
//                 Yes also saves the data in the member record
//   buyHpWater    the battle's life-water panel: Yes pays for the missing bottles and drinks
//   justBuy       the same panel: Yes pays for bottles into the bag
//   onlockNotian  a locked farm: Yes spends one key on the farm of the map shown
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class useHpAddPort;
class Guid;

class ui_messageYesNo : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_messageYesNo>& type);

    enum class mode { none = 0, saveinfo = 1, buyHpWater = 2, justBuy = 3, onlockNotian = 4 };

    mode whatmode = mode::none;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;

    void YesBut() { check(true); }
    void NoBut() { check(false); }
    void check(bool yes);

private:
    void sendGiftOrder(bool saveContact);
    // Pays the panel's TotalCoin in the life water's currency; false (with the scene box's
    // refusal, or silently for a currency it has none of) when nothing was paid.
    bool payHpWater(useHpAddPort& panel);
    void buyHpWater(bool useNow);
    void AddHpWater(useHpAddPort& panel, const Guid& prop, int n);
    void unlockFarm();
};
