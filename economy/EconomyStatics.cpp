#include "economy/EconomyStatics.h"

#include "economy/GroceriesShop.h"
#include "economy/MoldingShop.h"

namespace economy {

void resetStatics() {
    GroceriesShop::VoidGet = nullptr;
    GroceriesShop::But = 0;
    MoldingShop::Mascot_Skins.clear();
}

}  // namespace economy
