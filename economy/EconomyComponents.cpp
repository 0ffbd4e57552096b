#include "economy/EconomyComponents.h"

#include "economy/button_prop_club.h"
#include "economy/gold_coin_text.h"
#include "economy/prop_time_apear.h"
#include "economy/PropObj.h"
#include "economy/ReduceCoinEffect.h"
#include "economy/s_prop_open.h"
#include "economy/ui_coin_manager.h"
#include "economy/UI_prop.h"
#include "economy/ui_prop_manageer.h"
#include "engine/core/Registry.h"

namespace economy {

void registerEconomyComponents(engine::Registry& r) {
    r.add<gold_coin_text>("gold_coin_text");
    r.add<ui_prop_manageer>("ui_prop_manageer");
    r.add<button_prop_club>("button_prop_club");
    r.add<UI_prop>("UI_prop");
    r.add<PropObj>("PropObj");
    r.add<s_prop_open>("s_prop_open");
    r.add<prop_time_apear>("prop_time_apear");
    r.add<ReduceCoinEffect>("ReduceCoinEffect");
    r.add<ui_coin_manager>("ui_coin_manager");
}

}  // namespace economy
