/*
 * Builds a table that ties string names to the display's component types and to pointers to their
 * members. Each add call opens the entry of one type, and the chained field and method calls fill
 * it in. The compiler checks the member pointers but not the strings, so a mistyped name still
 * builds. registerHudComponents is the entry point; it hands the same registry to five file-local
 * helpers, each covering one group of types.
 */
#include "farm/HudComponents.h"

#include "engine/InterfaceFields.h"
#include "engine/Registry.h"
#include "farm/elf_change.h"
#include "farm/farm_coin_move.h"
#include "farm/farm_coin_text.h"
#include "farm/farm_coin_transaction.h"
#include "farm/FarmCoinCount.h"
#include "farm/fruit_touch.h"
#include "farm/KeyTip.h"
#include "farm/move_ani_public.h"
#include "farm/mumu_1.h"
#include "farm/MumuBugFix.h"
#include "farm/NewFarmToolCheck.h"
#include "farm/RainrainPro.h"
#include "farm/SeedData.h"
#include "farm/sub_ui_nitian_manager.h"
#include "farm/ui_countdown.h"
#include "farm/ui_notian_info.h"
#include "farm/ui_notian_manager.h"

namespace farm {

namespace {

// The registered string is separate from the C++ identifier: renaming farm_coin_text::Farm_Coin in
// code leaves the text "Farm_Coin" as it is, so the two have to be changed together or the old
// name kept on purpose.
void registerCoins(engine::Registry& r) {
    r.add<farm_coin_text>("farm_coin_text")
        .field("Farm_Coin", &farm_coin_text::Farm_Coin)
        .field("text", &farm_coin_text::text);
    r.add<FarmCoinCount>("FarmCoinCount")
        .field("Title", &FarmCoinCount::Title)
        .field("GetText", &FarmCoinCount::GetText);
    r.add<farm_coin_move>("farm_coin_move")
        .field("speed", &farm_coin_move::speed)
        .field("range", &farm_coin_move::range)
        .field("BigFloat", &farm_coin_move::BigFloat)
        .field("audio", &farm_coin_move::audio);
    // The four bounds are bound as independent fields; nothing here checks that a minimum lies
    // below its maximum.
    r.add<farm_coin_transaction>("farm_coin_transaction")
        .field("MinX", &farm_coin_transaction::MinX)
        .field("MaxX", &farm_coin_transaction::MaxX)
        .field("MinY", &farm_coin_transaction::MinY)
        .field("MaxY", &farm_coin_transaction::MaxY)
        .field("push", &farm_coin_transaction::push)
        .field("GetRigidbody", &farm_coin_transaction::GetRigidbody);
    // Like the four coin types above, this one lists fields only, so no method of it can be
    // reached by name through this entry.
    r.add<move_ani_public>("move_ani_public")
        .field("speed", &move_ani_public::speed)
        .field("target", &move_ani_public::target)
        .field("big_target", &move_ani_public::big_target)
        .field("big_size", &move_ani_public::big_size)
        .field("effect", &move_ani_public::effect)
        .field("audio_eat_1", &move_ani_public::audio_eat_1)
        .field("go", &move_ani_public::go);
}

void registerStrips(engine::Registry& r) {
    // draggg and dragUI are two different methods with similar names, so a handler name has to be
    // copied exactly.
    r.add<fruit_touch>("fruit_touch")
        .field("fruit_code", &fruit_touch::fruit_code)
        .field("img", &fruit_touch::img)
        .field("text_1", &fruit_touch::text_1)
        .field("text_2", &fruit_touch::text_2)
        .field("fruit_name", &fruit_touch::fruit_name)
        .field("CH_color", &fruit_touch::CH_color)
        .field("CH_color_text", &fruit_touch::CH_color_text)
        .method("get_fruit_name", &fruit_touch::get_fruit_name)
        .method("color_change_v2", &fruit_touch::color_change_v2)
        .method("draggg", &fruit_touch::draggg)
        .method("dragUI", &fruit_touch::dragUI)
        .method("DownUI", &fruit_touch::DownUI)
        .method("UpUI", &fruit_touch::UpUI);
    r.add<SeedData>("SeedData")
        .field("Name", &SeedData::Name)
        .field("Count", &SeedData::Count)
        .field("Price", &SeedData::Price)
        .field("FruitImg", &SeedData::FruitImg)
        .field("arrow", &SeedData::arrow)
        .field("ButtonImg", &SeedData::ButtonImg)
        .method("SellButton", &SeedData::SellButton);
    // These are the same two names that KeyTip::bind lists; a member added to one list has to be
    // added to the other to be found through both.
    r.add<KeyTip>("KeyTip").field("KeyCount", &KeyTip::KeyCount).method("PressKey", &KeyTip::PressKey);
}

void registerTools(engine::Registry& r) {
    // RainrainPro here is a member of NewFarmToolCheck, not the class of the same name registered
    // further down; the qualified pointer picks the member.
    r.add<NewFarmToolCheck>("NewFarmToolCheck")
        .field("mumuPro", &NewFarmToolCheck::mumuPro)
        .field("RainrainPro", &NewFarmToolCheck::RainrainPro)
        .method("InsMumu", &NewFarmToolCheck::InsMumu)
        .method("InsRainrain", &NewFarmToolCheck::InsRainrain)
        .method("InsDirtydirty", &NewFarmToolCheck::InsDirtydirty);
    r.add<mumu_1>("mumu_1")
        .field("Pos", &mumu_1::Pos)
        .field("speed", &mumu_1::speed)
        .field("posMove", &mumu_1::posMove)
        .field("spriteRenderer", &mumu_1::spriteRenderer)
        .field("animator", &mumu_1::animator)
        .field("MuckEffect", &mumu_1::MuckEffect)
        .field("LastMuck", &mumu_1::LastMuck)
        .field("GetCamera", &mumu_1::GetCamera)
        .method("ShowInfoUI", &mumu_1::ShowInfoUI)
        .method("MuckEffectPlay", &mumu_1::MuckEffectPlay);
    // playWaterEffect starts with a small letter, unlike PlayEffect and PlayCloudEffect, and the
    // strings keep that difference. Hight is likewise spelled as the member is, so data that
    // stores these names has to use the same letters.
    r.add<RainrainPro>("RainrainPro")
        .field("rainrain", &RainrainPro::rainrain)
        .field("Rainrain_sprr", &RainrainPro::Rainrain_sprr)
        .field("speed", &RainrainPro::speed)
        .field("Hight", &RainrainPro::Hight)
        .field("animator", &RainrainPro::animator)
        .field("RainEffect", &RainrainPro::RainEffect)
        .field("WaterEffect", &RainrainPro::WaterEffect)
        .field("CloudEffect", &RainrainPro::CloudEffect)
        .field("LastWater", &RainrainPro::LastWater)
        .field("GetCamera", &RainrainPro::GetCamera)
        .method("ShowInfoUI", &RainrainPro::ShowInfoUI)
        .method("PlayEffect", &RainrainPro::PlayEffect)
        .method("playWaterEffect", &RainrainPro::playWaterEffect)
        .method("PlayCloudEffect", &RainrainPro::PlayCloudEffect);
    r.add<MumuBugFix>("MumuBugFix").field("GetMask", &MumuBugFix::GetMask);
}

void registerPager(engine::Registry& r) {
    r.add<ui_notian_manager>("ui_notian_manager")
        .field("code", &ui_notian_manager::code)
        .field("now_code", &ui_notian_manager::now_code)
        .field("pos", &ui_notian_manager::pos)
        .field("chose_color", &ui_notian_manager::chose_color)
        .field("o_color", &ui_notian_manager::o_color)
        .field("move_range", &ui_notian_manager::move_range)
        .field("ui_notian", &ui_notian_manager::ui_notian)
        .field("right", &ui_notian_manager::right)
        .field("left", &ui_notian_manager::left)
        .method("desss", &ui_notian_manager::desss)
        .method("change_target", &ui_notian_manager::change_target)
        .method("Drag", &ui_notian_manager::Drag);
    // The type and its string both read nitian, not notian as in ui_notian_manager; a lookup under
    // the other spelling would miss this entry.
    r.add<sub_ui_nitian_manager>("sub_ui_nitian_manager")
        .field("plane", &sub_ui_nitian_manager::plane)
        .field("bug_loss", &sub_ui_nitian_manager::bug_loss)
        .field("weather", &sub_ui_nitian_manager::weather)
        .field("wither", &sub_ui_nitian_manager::wither)
        .field("total", &sub_ui_nitian_manager::total)
        .field("time", &sub_ui_nitian_manager::time)
        .field("crop_name", &sub_ui_nitian_manager::crop_name)
        .field("all_time", &sub_ui_nitian_manager::all_time)
        .field("earth", &sub_ui_nitian_manager::earth)
        .field("crop", &sub_ui_nitian_manager::crop);
    // Registered without fields or methods: the entry makes the type known by name and offers no
    // member to set or call.
    r.add<ui_countdown>("ui_countdown");
}

void registerOlderPlotPanel(engine::Registry& r) {
    // open and close are fields here, while back and crop_obj_forUI are methods, so asking this
    // entry for a method called open finds none.
    r.add<ui_notian_info>("ui_notian_info")
        .field("back_time", &ui_notian_info::back_time)
        .field("target_pos", &ui_notian_info::target_pos)
        .field("go", &ui_notian_info::go)
        .field("ani", &ui_notian_info::ani)
        .field("open", &ui_notian_info::open)
        .field("close", &ui_notian_info::close)
        .field("moveto_x", &ui_notian_info::moveto_x)
        .field("move_range", &ui_notian_info::move_range)
        .method("back", &ui_notian_info::back)
        .method("crop_obj_forUI", &ui_notian_info::crop_obj_forUI);
    // A C++ name cannot start with a digit, hence the leading underscores; the strings repeat them
    // so that both sides match.
    r.add<elf_change>("elf_change")
        .field("image", &elf_change::image)
        .field("_1", &elf_change::_1)
        .field("_2", &elf_change::_2)
        .field("_3", &elf_change::_3)
        .field("_4", &elf_change::_4)
        .field("text", &elf_change::text);
}

}  // namespace

// The five groups name distinct types, so one call adds no type twice; a second call on the same
// registry would run each add again.
void registerHudComponents(engine::Registry& r) {
    // The helpers only add entries and none reads what another added, so this code does not depend
    // on their order.
    registerCoins(r);
    registerStrips(r);
    registerTools(r);
    registerPager(r);
    registerOlderPlotPanel(r);
}

}  // namespace farm
