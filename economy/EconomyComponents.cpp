/*
 * Ties each economy component class to the text name the registry knows it by. One function makes
 * one add call per class, and the calls share nothing but the registry passed in. The class
 * headers are included here because each add call is a template instantiated on the class itself,
 * so a new component needs both its include and its line.
 */
#include "economy/NusumExchange.h"
#include "economy/SellFruitMessage.h"
#include "economy/EconomyComponents.h"

#include "economy/button_prop_club.h"
#include "economy/count_con_public.h"
#include "economy/plus_less_pub.h"
#include "economy/gold_coin_text.h"
#include "economy/prop_time_apear.h"
#include "economy/PropObj.h"
#include "economy/ReduceCoinEffect.h"
#include "economy/s_prop_open.h"
#include "economy/ui_coin_manager.h"
#include "economy/Skin_Prop.h"
#include "economy/UI_Modeling.h"
#include "economy/XinXin.h"
#include "economy/AddXinXinICon.h"
#include "economy/UI_GiveGodMoney.h"
#include "economy/Censer.h"
#include "economy/UI_prop.h"
#include "economy/ui_prop_manageer.h"
#include "economy/use_prop.h"
#include "economy/use_prop_button.h"
#include "economy/PropAni.h"
#include "economy/ShowPropInfo.h"
#include "economy/UI_prop_info_manager.h"
#include "economy/but_Hotoon_Open.h"
#include "economy/prop_get.h"
#include "economy/prop_get1.h"
#include "economy/prop_get_fix.h"
#include "economy/prop_text_change.h"
#include "economy/GroceriesShop.h"
#include "economy/MoldingShop.h"
#include "economy/NuSun_Shop.h"
#include "economy/ShopChoose.h"
#include "economy/ShopUI_bianbianSet.h"
#include "economy/shop_text_change.h"
#include "economy/ui_shop_manager.h"
#include "economy/FalseComeTrueGift.h"
#include "economy/SubGiftInfo.h"
#include "economy/ship_Desc.h"
#include "economy/ui_ChangeCheck.h"
#include "economy/FCTInsFruit.h"
#include "economy/FCT_UpTitle.h"
#include "economy/ui_falsetotrue.h"
#include "economy/UI_GetGift.h"
#include "economy/GetOrderMain.h"
#include "economy/GetOrderSub.h"
#include "economy/Ship_descBut.h"
#include "economy/ship_DescMore.h"
#include "economy/OrderDesc.h"
#include "economy/AdsVer002.h"
#include "economy/GetGold_forFree.h"
#include "economy/Mission_Ver001.h"
#include "economy/bat.h"
#include "engine/core/Registry.h"

namespace economy {

// Each string repeats its class name letter for letter, including the mixed case and unusual
// spellings. The compiler does not compare the two: add<prop_get1>("prop_get") would build and put
// the class under the wrong name. Renaming a class therefore means deciding what happens to the
// string that data may already use.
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
    r.add<UI_prop_info_manager>("UI_prop_info_manager");
    // Three separate classes with near-identical names; take care not to swap their strings.
    r.add<prop_get>("prop_get");
    r.add<prop_get1>("prop_get1");
    r.add<prop_get_fix>("prop_get_fix");
    r.add<PropAni>("PropAni");
    r.add<ShowPropInfo>("ShowPropInfo");
    r.add<prop_text_change>("prop_text_change");
    r.add<but_Hotoon_Open>("but_Hotoon_Open");
    r.add<use_prop>("use_prop");
    r.add<use_prop_button>("use_prop_button");
    r.add<ShopChoose>("ShopChoose");
    r.add<GroceriesShop>("GroceriesShop");
    r.add<NuSun_Shop>("NuSun_Shop");
    r.add<MoldingShop>("MoldingShop");
    r.add<ShopUI_bianbianSet>("ShopUI_bianbianSet");
    r.add<shop_text_change>("shop_text_change");
    r.add<ui_shop_manager>("ui_shop_manager");
    r.add<count_con_public>("count_con_public");
    r.add<plus_less_pub>("plus_less_pub");
    r.add<NusumExchange>("NusumExchange");
    r.add<SellFruitMessage>("SellFruitMessage");
    r.add<UI_Modeling>("UI_Modeling");
    r.add<Skin_Prop>("Skin_Prop");
    r.add<XinXin>("XinXin");
    // Censer reads this class's static AllXinXin list to decide on smoke and throwing.
    r.add<AddXinXinICon>("AddXinXinICon");
    r.add<UI_GiveGodMoney>("UI_GiveGodMoney");
    r.add<Censer>("Censer");
    // FalseComeTrueGift looks for SubGiftInfo on every card it builds, and without it a card keeps
    // neither its gift nor its requirement results.
    r.add<FalseComeTrueGift>("FalseComeTrueGift");
    r.add<SubGiftInfo>("SubGiftInfo");
    r.add<ship_Desc>("ship_Desc");
    r.add<ui_ChangeCheck>("ui_ChangeCheck");
    r.add<FCTInsFruit>("FCTInsFruit");
    // FCT_UpTitle finds FalseComeTrueGift on its parent object by type when the catalogue closes.
    r.add<FCT_UpTitle>("FCT_UpTitle");
    r.add<ui_falsetotrue>("ui_falsetotrue");
    r.add<UI_GetGift>("UI_GetGift");
    r.add<GetOrderMain>("GetOrderMain");
    r.add<GetOrderSub>("GetOrderSub");
    r.add<Ship_descBut>("Ship_descBut");
    r.add<ship_DescMore>("ship_DescMore");
    r.add<OrderDesc>("OrderDesc");
    r.add<AdsVer002>("AdsVer002");
    // GetGold_forFree expects an AdsVer002 on its own game object and reports failure when there
    // is none.
    r.add<GetGold_forFree>("GetGold_forFree");
    r.add<bat>("bat");
    r.add<Mission_Ver001>("Mission_Ver001");
}

}  // namespace economy
