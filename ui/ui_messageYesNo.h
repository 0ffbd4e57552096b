#pragma once
// ui_messageYesNo: the yes/no box with a built-in action ("ui/ui_messageYesNo", on a
// ui_message panel): Yes and No run check() for the box's whatmode.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class ui_messageYesNo : public engine::Component {
public:
    enum class mode { none = 0, saveinfo = 1, buyHpWater = 2, justBuy = 3, onlockNotian = 4 };

    mode whatmode = mode::none;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;

    void YesBut() { check(true); }
    void NoBut() { check(false); }
    void check(bool yes);
};
