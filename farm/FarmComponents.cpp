#include "farm/FarmComponents.h"

#include "engine/InterfaceFields.h"
#include "engine/Registry.h"
#include "engine/physics/Collider2D.h"
#include "farm/HarvestFaillEffect.h"
#include "farm/HudComponents.h"
#include "farm/LockSeed.h"
#include "farm/SeedImg.h"
#include "farm/Sickle_Sprite.h"
#include "farm/UI_seed.h"
#include "farm/crop_dead.h"
#include "farm/crop_info.h"
#include "farm/img_club.h"
#include "farm/move.h"
#include "farm/notian_info.h"
#include "farm/seedUIMoveRange.h"
#include "farm/seed_commodity.h"
#include "farm/shop_bag_seed_move.h"
#include "farm/seed_get_data.h"
#include "farm/sickle_obj.h"
#include "farm/sickle_print.h"
#include "farm/sickle_setpos.h"
#include "farm/ui_seed_manager.h"
#include "farm/KM3.h"
#include "farm/LockNotian.h"
#include "farm/SetOrder_Crop.h"
#include "farm/earth_5_look.h"
#include "farm/earth_info_con.h"
#include "farm/eartn_info_wearing.h"
#include "farm/get_earth_info_map.h"
#include "farm/get_map_name.h"
#include "farm/notian_change.h"
#include "farm/pipi_1.h"
#include "farm/shader_con.h"
#include "farm/waring_in_earth_info.h"

namespace farm {

namespace {

// Fields kept in the plot's record part.
template <class M> M notian_info::*plotField(M PlotFields::*member) { return static_cast<M notian_info::*>(member); }

}  // namespace

void registerFarmComponents(engine::Registry& r) {
    registerHudComponents(r);
    r.add<UI_seed>("UI_seed")
        .field("ImgBlock", &UI_seed::ImgBlock)
        .field("ani", &UI_seed::ani)
        .method("TouchUp", &UI_seed::TouchUp);
    r.add<ui_seed_manager>("ui_seed_manager")
        .field("seed_bag", &ui_seed_manager::seed_bag_)
        .method("ui_seed_close", &ui_seed_manager::ui_seed_close);
    r.add<seed_get_data>("seed_get_data")
        .method("seed_down", &seed_get_data::seed_down)
        .method("seed_up", &seed_get_data::seed_up)
        .method("seed_drog", &seed_get_data::seed_drog);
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
    r.add<crop_info>("crop_info")
        .field("start_growing", &crop_info::start_growing)
        .method("set_scale", &crop_info::set_scale);
    r.add<crop_dead>("crop_dead");
    r.add<Sickle_Sprite>("Sickle_Sprite")
        .field("Sickle", &Sickle_Sprite::Sickle)
        .field("SickleNull", &Sickle_Sprite::SickleNull)
        .field("Renderer", &Sickle_Sprite::Renderer)
        .method("TouchDown", &Sickle_Sprite::TouchDown)
        .method("TouchUp", &Sickle_Sprite::TouchUp);
    r.add<sickle_setpos>("sickle_setpos");
    r.add<sickle_obj>("sickle_obj");
    r.add<sickle_print>("sickle_print")
        .field("ani", &sickle_print::ani)
        .method("update_earth_obj", &sickle_print::update_earth_obj);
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

    r.add<img_club>("img_club")
        .field("Watermelon", &img_club::Watermelon)
        .field("Pineapple", &img_club::Pineapple)
        .field("Banana", &img_club::Banana)
        .field("Guava", &img_club::Guava)
        .field("Mango", &img_club::Mango)
        .field("Oranges", &img_club::Oranges)
        .field("Tomato", &img_club::Tomato)
        .field("Orange", &img_club::Orange)
        .field("Watermalon_false", &img_club::Watermalon_false)
        .field("Pineapple_false_", &img_club::Pineapple_false_)
        .field("Banana_false", &img_club::Banana_false)
        .field("Guava_false", &img_club::Guava_false)
        .field("Mango_false", &img_club::Mango_false)
        .field("Oranges_false", &img_club::Oranges_false)
        .field("Tomato_false", &img_club::Tomato_false)
        .field("Orange_false", &img_club::Orange_false)
        .field("Watermalon_seed", &img_club::Watermalon_seed)
        .field("Pineapple_seed_", &img_club::Pineapple_seed_)
        .field("Banana_seed", &img_club::Banana_seed)
        .field("Guava_seed", &img_club::Guava_seed)
        .field("Mango_seed", &img_club::Mango_seed)
        .field("Oranges_seed", &img_club::Oranges_seed)
        .field("Tomato_seed", &img_club::Tomato_seed)
        .field("Orange_seed", &img_club::Orange_seed)
        .field("effect_seed", &img_club::effect_seed)
        .field("particle_exe", &img_club::particle_exe);

    r.add<notian_info>("notian_info")
        .field("seed_code", plotField(&PlotFields::seed_code))
        .field("crop_name", plotField(&PlotFields::crop_name))
        .field("bug_count", plotField(&PlotFields::bug_count))
        .field("get_count", plotField(&PlotFields::get_count))
        .field("bug_loss", plotField(&PlotFields::bug_loss))
        .field("weather_loss", plotField(&PlotFields::weather_loss))
        .field("wither_loss", plotField(&PlotFields::wither_loss))
        .field("dmg_total_time", plotField(&PlotFields::dmg_total_time))
        .field("crop", &notian_info::crop)
        .field("crop_status", &notian_info::crop_status)
        .field("reduce_water", &notian_info::reduce_water)
        .field("reduce_muck", &notian_info::reduce_muck)
        .field("OK", &notian_info::OK)
        .field("crop_sound", &notian_info::crop_sound)
        .method("load_data", &notian_info::load_data)
        .method("reset_info", &notian_info::reset_info)
        .method("start_img_change", &notian_info::start_img_change)
        .method("update_end_time", &notian_info::update_end_time)
        .method("update_info", &notian_info::update_info)
        .method("seed_crop_img", &notian_info::seed_crop_img)
        .method("water_reduce", &notian_info::water_reduce);

    r.add<move>("move")
        .field("take_seed", &move::take_seed)
        .field<engine::Ref<engine::GameObject>>("ui_block", &move::ui_block)
        .field<engine::Ref<engine::GameObject>>("ui_block_mid", &move::ui_block_mid)
        .field<engine::Ref<engine::Collider2D>>("notian_collider", &move::notian_collider)
        .field<engine::Vector3>("come_close_pos", &move::come_close_pos)
        .field<float>("camaMax_z", &move::camaMax_z)
        .field<float>("camaMin_z", &move::camaMin_z)
        .field<float>("speed_m", &move::speed_m)
        .field<float>("lerp", &move::lerp)
        .field("watermelon_seed", &move::watermelon_seed)
        .field("seed_dis", &move::seed_dis)
        .field("seed_club", &move::seed_club)
        .field("choose", &move::choose)
        .field("GetSeed", &move::GetSeed)
        .field("t_SeedName", &move::t_SeedName)
        .field<bool>("come_colse", &move::come_colse)
        .method("seed_up", &move::seed_up)
        .method("seed_down", &move::seed_down)
        .method("seed_drog", &move::seed_drog)
        .method("X_button", &move::X_button)
        .method("GoRunRun", &move::GoRunRun)
        .method("SinglePlanting", &move::SinglePlanting)
        .method("sickle_down", &move::sickle_down)
        .method("sickle_drag", &move::sickle_drag)
        .method("sickle_up", &move::sickle_up);
    r.add<get_map_name>("get_map_name").field("map_code", &get_map_name::map_code_);
}

}  // namespace farm
