#include "farm/FarmComponents.h"

#include "engine/InterfaceFields.h"
#include "engine/Registry.h"
#include "farm/HarvestFaillEffect.h"
#include "farm/HudComponents.h"
#include "farm/LockSeed.h"
#include "farm/SeedImg.h"
#include "farm/Sickle_Sprite.h"
#include "farm/UI_seed.h"
#include "farm/crop_dead.h"
#include "farm/crop_info.h"
#include "farm/seedUIMoveRange.h"
#include "farm/seed_commodity.h"
#include "farm/shop_bag_seed_move.h"
#include "farm/seed_get_data.h"
#include "farm/sickle_obj.h"
#include "farm/sickle_setpos.h"
#include "farm/ui_seed_manager.h"
#include "farm/KM3.h"
#include "farm/LockNotian.h"
#include "farm/SetOrder_Crop.h"
#include "farm/earth_5_look.h"
#include "farm/earth_info_con.h"
#include "farm/eartn_info_wearing.h"
#include "farm/get_earth_info_map.h"
#include "farm/notian_change.h"
#include "farm/pipi_1.h"
#include "farm/shader_con.h"
#include "farm/waring_in_earth_info.h"

namespace farm {

void registerFarmComponents(engine::Registry& r) {
    registerHudComponents(r);
    r.add<UI_seed>("UI_seed").field("ImgBlock", &UI_seed::ImgBlock).field("ani", &UI_seed::ani).method("TouchUp", &UI_seed::TouchUp);
    r.add<ui_seed_manager>("ui_seed_manager")
        .field("seed_bag", &ui_seed_manager::seed_bag_)
        .method("ui_seed_close", &ui_seed_manager::ui_seed_close);
    r.add<seed_get_data>("seed_get_data")
        .method("seed_down", &seed_get_data::seed_down)
        .method("seed_up", &seed_get_data::seed_up);
    r.add<seedUIMoveRange>("seedUIMoveRange")
        .field("Max_X", &seedUIMoveRange::Max_X)
        .field("range", &seedUIMoveRange::range)
        .field("Min_X", &seedUIMoveRange::Min_X)
        .field("child", &seedUIMoveRange::child);
    r.add<SeedImg>("SeedImg").field("OPos", &SeedImg::OPos_).field("NPos", &SeedImg::NPos_).field("ani", &SeedImg::ani);
    r.add<LockSeed>("LockSeed");
    r.add<seed_commodity>("seed_commodity")
        .field("Shop_Manager", &seed_commodity::Shop_Manager)
        .field("get_name", &seed_commodity::get_name)
        .field("fruit_code", &seed_commodity::fruit_code)
        .field("price_unit", &seed_commodity::price_unit)
        .field("coin_sprr", &seed_commodity::coin_sprr)
        .method("get_info", &seed_commodity::get_info)
        .method("drag", &seed_commodity::drag);
    r.add<shop_bag_seed_move>("shop_bag_seed_move")
        .field("speed", &shop_bag_seed_move::speed)
        .field("go", &shop_bag_seed_move::go)
        .field("big_target", &shop_bag_seed_move::big_target)
        .field("big_size", &shop_bag_seed_move::big_size)
        .field("audio_eat_1", &shop_bag_seed_move::audio_eat_1);
    r.add<crop_info>("crop_info").field("start_growing", &crop_info::start_growing).method("set_scale", &crop_info::set_scale);
    r.add<crop_dead>("crop_dead");
    r.add<Sickle_Sprite>("Sickle_Sprite")
        .field("Sickle", &Sickle_Sprite::Sickle)
        .field("SickleNull", &Sickle_Sprite::SickleNull)
        .field("Renderer", &Sickle_Sprite::Renderer)
        .method("TouchDown", &Sickle_Sprite::TouchDown)
        .method("TouchUp", &Sickle_Sprite::TouchUp);
    r.add<sickle_setpos>("sickle_setpos");
    r.add<sickle_obj>("sickle_obj");
    r.add<HarvestFaillEffect>("HarvestFaillEffect")
        .field("particleSystem", &HarvestFaillEffect::particleSystem)
        .field("Img", &HarvestFaillEffect::Img);
    // Soil, field and soil gauges.
    r.add<earth_info_con>("earth_info_con")
        .field("j_dis", &earth_info_con::j_dis)
        .method("update_info", &earth_info_con::update_info);
    r.add<earth_5_look>("earth_5_look").field("goback", &earth_5_look::goback);
    r.add<notian_change>("notian_change")
        .field("notian_wet", &notian_change::notian_wet)
        .field("notian_dry", &notian_change::notian_dry)
        .field("notian_pos", &notian_change::notian_pos)
        .field("NoFeet", &notian_change::NoFeet)
        .field("Farm_Skin_Code", &notian_change::Farm_Skin_Code)
        .field("rain_emi", &notian_change::rain_emi)
        .method("ChangeNotianSkin", &notian_change::ChangeNotianSkin);
    r.add<LockNotian>("LockNotian").method("pressLock", &LockNotian::pressLock);
    r.add<SetOrder_Crop>("SetOrder_Crop").field("GetInt", &SetOrder_Crop::GetInt);
    r.add<KM3>("KM3").field("img", &KM3::img).field("sprites", &KM3::sprites);
    r.add<pipi_1>("pipi_1")
        .field("FlipWith", &pipi_1::FlipWith)
        .field("sprite", &pipi_1::sprite)
        .field("GetVector", &pipi_1::GetVector)
        .field("NotUseSprite", &pipi_1::NotUseSprite);
    r.add<shader_con>("shader_con")
        .field("muck", &shader_con::muck)
        .field("water", &shader_con::water)
        .field("color", &shader_con::color)
        .field("color_pos", &shader_con::color_pos);
    r.add<eartn_info_wearing>("eartn_info_wearing")
        .field("water", &eartn_info_wearing::water)
        .field("muck", &eartn_info_wearing::muck)
        .field("sprr", &eartn_info_wearing::sprr);
    r.add<waring_in_earth_info>("waring_in_earth_info")
        .field("img", &waring_in_earth_info::img)
        .field("sprr", &waring_in_earth_info::sprr)
        .field("eartn_", &waring_in_earth_info::eartn_)
        .method("get_mess", &waring_in_earth_info::get_mess);
    r.add<get_earth_info_map>("get_earth_info_map").field("map_code", &get_earth_info_map::map_code);
}

}  // namespace farm
