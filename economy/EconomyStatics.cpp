/*
 * Returns the economy classes' static members, which outlive any single object, to null, zero or
 * empty.
 */
#include "economy/EconomyStatics.h"

#include "economy/AddXinXinICon.h"
#include "economy/GetGold_forFree.h"
#include "economy/GroceriesShop.h"
#include "economy/Mission_Ver001.h"
#include "economy/MoldingShop.h"
#include "economy/XinXin.h"
#include "economy/bat.h"
#include "economy/UI_GetGift.h"

namespace economy {

void resetStatics() {
    GroceriesShop::VoidGet = nullptr;
    GroceriesShop::But = 0;
    MoldingShop::Mascot_Skins.clear();
    // XinXin, AddXinXinICon and UI_GetGift clear their own statics.
    XinXin::resetStatics();
    AddXinXinICon::resetStatics();
    UI_GetGift::resetStatics();
    GetGold_forFree::UI_GetGoldforFree = nullptr;
    Mission_Ver001::Object = nullptr;
    bat::neighbours = {};
}

}  // namespace economy
