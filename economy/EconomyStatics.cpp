#include "economy/EconomyStatics.h"

#include "economy/AddXinXinICon.h"
#include "economy/GroceriesShop.h"
#include "economy/MoldingShop.h"
#include "economy/XinXin.h"
#include "economy/UI_GetGift.h"

namespace economy {

void resetStatics() {
    GroceriesShop::VoidGet = nullptr;
    GroceriesShop::But = 0;
    MoldingShop::Mascot_Skins.clear();
    XinXin::resetStatics();
    AddXinXinICon::resetStatics();
    UI_GetGift::resetStatics();
}

}  // namespace economy
