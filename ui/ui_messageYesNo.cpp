#include "ui/ui_messageYesNo.h"

#include "engine/GameObject.h"
#include "ui/go_die_in_3ss.h"

void ui_messageYesNo::check(bool yes) {
    switch (whatmode) {
        case mode::none:
            if (!yes) gameObject()->addComponent<go_die_in_3ss>();
            break;
        default:
            break;
    }
}
