/*
 * Adds the farm's component types to the engine's registry, one row per type, pairing the class
 * with a text name. The name is a literal of its own: the compiler checks the class in angle
 * brackets but not the text beside it, so a renamed class leaves the text as it was. The headers
 * are included because add takes the type itself as a template argument. The rows hand nothing to
 * one another. FarmCamera has no row, being a plain class and not a component.
 */
#include "farm/FarmComponents.h"

#include "engine/core/Registry.h"
#include "farm/FarmCoinCount.h"
#include "farm/HarvestFaillEffect.h"
#include "farm/KM3.h"
#include "farm/background_judge.h"
#include "farm/txg_windmill.h"
#include "farm/tpx_flower_con.h"
#include "farm/PlaneEffect.h"
#include "farm/weather_manager.h"
#include "farm/rain_main_con.h"
#include "farm/rain_con.h"
#include "farm/thunder_con.h"
#include "farm/RainEffectPosSet.h"
#include "farm/weather_img.h"
#include "farm/map_area_etc.h"
#include "farm/call_map_button.h"
#include "farm/map_managerV2.h"
#include "farm/MapInfo.h"
#include "farm/drag_map.h"
#include "farm/map_manager.h"
#include "farm/map_img_but.h"
#include "farm/map_warning.h"
#include "farm/KeyTip.h"
#include "farm/LockNotian.h"
#include "farm/LockSeed.h"
#include "farm/MumuBugFix.h"
#include "farm/NewFarmToolCheck.h"
#include "farm/RainrainPro.h"
#include "farm/SeedData.h"
#include "farm/SeedImg.h"
#include "farm/SetOrder_Crop.h"
#include "farm/Sickle_Sprite.h"
#include "farm/UI_seed.h"
#include "farm/BattleMessage.h"
#include "farm/BattleSituation.h"
#include "farm/BattleTip.h"
#include "farm/battle_notian_info.h"
#include "farm/battle_ani_con.h"
#include "farm/def_ani_con.h"
#include "farm/battle_fruit_move.h"
#include "farm/battle_text_reduce.h"
#include "farm/blooodManagerrrrr.h"
#include "farm/useHpAdd.h"
#include "farm/battle_fail_manager.h"
#include "farm/battle_bug_info.h"
#include "farm/finish_manager.h"
#include "farm/battle_prop_get.h"
#include "farm/finish_button.h"
#include "farm/battle_bug_gift.h"
#include "farm/BirdMessage.h"
#include "farm/FarmEventCheck.h"
#include "farm/SubBattleSituation.h"
#include "farm/battle_atk_pow.h"
#include "farm/battle_atk_power_set.h"
#include "farm/battle_button_manager.h"
#include "farm/battlt_game_manager.h"
#include "farm/bug_atk_choose.h"
#include "farm/drop_crop.h"
#include "farm/crop_dead.h"
#include "farm/crop_info.h"
#include "farm/earth_5_look.h"
#include "farm/earth_info_con.h"
#include "farm/eartn_info_wearing.h"
#include "farm/elf_change.h"
#include "farm/farm_coin_move.h"
#include "farm/farm_coin_text.h"
#include "farm/farm_coin_transaction.h"
#include "farm/fruit_touch.h"
#include "farm/get_earth_info_map.h"
#include "farm/get_map_name.h"
#include "farm/img_club.h"
#include "farm/move.h"
#include "farm/move_ani_public.h"
#include "farm/mumu_1.h"
#include "farm/notian_change.h"
#include "farm/notian_info.h"
#include "farm/pipi_1.h"
#include "farm/seedUIMoveRange.h"
#include "farm/seed_commodity.h"
#include "farm/seed_get_data.h"
#include "farm/shader_con.h"
#include "farm/shop_bag_seed_move.h"
#include "farm/sickle_obj.h"
#include "farm/sickle_print.h"
#include "farm/sickle_setpos.h"
#include "farm/sub_ui_nitian_manager.h"
#include "farm/ui_countdown.h"
#include "farm/ui_notian_info.h"
#include "farm/ui_notian_manager.h"
#include "farm/ui_seed_manager.h"
#include "farm/waring_in_earth_info.h"

namespace farm {

// A new farm component needs its header among the includes and a row here. Spell the text exactly
// as the class, odd letters included, as in blooodManagerrrrr or battlt_game_manager: a slip still
// compiles and can show up no earlier than run time.
void registerFarmComponents(engine::Registry& r) {
    r.add<farm_coin_text>("farm_coin_text");
    // The bind of FarmCoinCount names Title and GetText as fields; its start looks up the label
    // itself when GetText is left empty.
    r.add<FarmCoinCount>("FarmCoinCount");
    r.add<farm_coin_move>("farm_coin_move");
    r.add<farm_coin_transaction>("farm_coin_transaction");
    r.add<move_ani_public>("move_ani_public");
    r.add<fruit_touch>("fruit_touch");
    r.add<SeedData>("SeedData");
    r.add<KeyTip>("KeyTip");
    r.add<NewFarmToolCheck>("NewFarmToolCheck");
    r.add<mumu_1>("mumu_1");
    r.add<RainrainPro>("RainrainPro");
    r.add<MumuBugFix>("MumuBugFix");
    r.add<ui_notian_manager>("ui_notian_manager");
    r.add<sub_ui_nitian_manager>("sub_ui_nitian_manager");
    r.add<ui_countdown>("ui_countdown");
    r.add<ui_notian_info>("ui_notian_info");
    r.add<elf_change>("elf_change");
    r.add<UI_seed>("UI_seed");
    r.add<ui_seed_manager>("ui_seed_manager");
    r.add<seed_get_data>("seed_get_data");
    r.add<seedUIMoveRange>("seedUIMoveRange");
    r.add<SeedImg>("SeedImg");
    r.add<LockSeed>("LockSeed");
    r.add<seed_commodity>("seed_commodity");
    r.add<shop_bag_seed_move>("shop_bag_seed_move");
    r.add<crop_info>("crop_info");
    // cutCrop in the sickle code also adds crop_dead directly, to a crop object that does not have
    // one yet.
    r.add<crop_dead>("crop_dead");
    r.add<Sickle_Sprite>("Sickle_Sprite");
    r.add<sickle_setpos>("sickle_setpos");
    // FarmSickle uses the name sickle_obj too, for its reference to the held sickle's game object,
    // so a search for the name finds both.
    r.add<sickle_obj>("sickle_obj");
    r.add<sickle_print>("sickle_print");
    // The sickle code looks for this type on the effect it spawns when the creature has no room,
    // and writes the picture path to Img; without the component the effect still appears.
    r.add<HarvestFaillEffect>("HarvestFaillEffect");
    r.add<earth_info_con>("earth_info_con");
    r.add<earth_5_look>("earth_5_look");
    r.add<notian_change>("notian_change");
    r.add<LockNotian>("LockNotian");
    r.add<SetOrder_Crop>("SetOrder_Crop");
    r.add<KM3>("KM3");
    r.add<pipi_1>("pipi_1");
    r.add<shader_con>("shader_con");
    r.add<eartn_info_wearing>("eartn_info_wearing");
    r.add<waring_in_earth_info>("waring_in_earth_info");
    r.add<get_earth_info_map>("get_earth_info_map");
    // Reached through img_club::current(); when that gives null, the sickle leaves out the
    // particles taken from it.
    r.add<img_club>("img_club");
    // Plots get this type from code as well: after a harvest renewPlot destroys the old component
    // and adds a new one, setting no field on it but crop_sound.
    r.add<notian_info>("notian_info");
    r.add<move>("move");
    r.add<get_map_name>("get_map_name");
    r.add<map_area_etc>("map_area_etc");
    r.add<call_map_button>("call_map_button");
    r.add<map_managerV2>("map_managerV2");
    r.add<MapInfo>("MapInfo");
    r.add<drag_map>("drag_map");
    r.add<map_manager>("map_manager");
    r.add<map_img_but>("map_img_but");
    r.add<map_warning>("map_warning");
    r.add<weather_manager>("weather_manager");
    r.add<rain_main_con>("rain_main_con");
    r.add<rain_con>("rain_con");
    r.add<thunder_con>("thunder_con");
    r.add<RainEffectPosSet>("RainEffectPosSet");
    r.add<weather_img>("weather_img");
    r.add<background_judge>("background_judge");
    r.add<txg_windmill>("txg_windmill");
    r.add<tpx_flower_con>("tpx_flower_con");
    r.add<PlaneEffect>("PlaneEffect");
    // Its bind exposes checkTime and Hinted, but start overwrites checkTime with the clock plus 60
    // seconds, so a value set before that does not last.
    r.add<FarmEventCheck>("FarmEventCheck");
    // The component name differs from kReportObject, "BattlMessage", which FarmEventCheck gives to
    // the opened panel's game object to find it again.
    r.add<BattleMessage>("BattleMessage");
    r.add<BattleSituation>("BattleSituation");
    r.add<SubBattleSituation>("SubBattleSituation");
    r.add<BirdMessage>("BirdMessage");
    // FarmEventCheck fills Get_Event right after creating the panel, and tries again at a later
    // check when the panel lacks this type.
    r.add<BattleTip>("BattleTip");
    r.add<battlt_game_manager>("battlt_game_manager");
    r.add<battle_button_manager>("battle_button_manager");
    r.add<bug_atk_choose>("bug_atk_choose");
    r.add<battle_atk_power_set>("battle_atk_power_set");
    r.add<battle_atk_pow>("battle_atk_pow");
    r.add<drop_crop>("drop_crop");
    r.add<battle_notian_info>("battle_notian_info");
    r.add<battle_ani_con>("battle_ani_con");
    r.add<def_ani_con>("def_ani_con");
    r.add<battle_fruit_move>("battle_fruit_move");
    r.add<battle_text_reduce>("battle_text_reduce");
    r.add<blooodManagerrrrr>("blooodManagerrrrr");
    r.add<useHpAdd>("useHpAdd");
    r.add<battle_fail_manager>("battle_fail_manager");
    r.add<battle_bug_info>("battle_bug_info");
    r.add<finish_manager>("finish_manager");
    r.add<battle_prop_get>("battle_prop_get");
    r.add<finish_button>("finish_button");
    r.add<battle_bug_gift>("battle_bug_gift");
}

}  // namespace farm
