#include "farm/HudComponents.h"

#include "engine/InterfaceFields.h"
#include "engine/Registry.h"
#include "farm/FarmCoinCount.h"
#include "farm/SeedData.h"
#include "farm/farm_coin_move.h"
#include "farm/farm_coin_text.h"
#include "farm/farm_coin_transaction.h"
#include "farm/fruit_touch.h"
#include "farm/img_club.h"
#include "farm/move_ani_public.h"

namespace farm {

namespace {

void registerCoins(engine::Registry& r) {
    r.add<farm_coin_text>("farm_coin_text").field("Farm_Coin", &farm_coin_text::Farm_Coin).field("text", &farm_coin_text::text);
    r.add<FarmCoinCount>("FarmCoinCount").field("Title", &FarmCoinCount::Title).field("GetText", &FarmCoinCount::GetText);
    r.add<farm_coin_move>("farm_coin_move")
        .field("speed", &farm_coin_move::speed)
        .field("range", &farm_coin_move::range)
        .field("BigFloat", &farm_coin_move::BigFloat)
        .field("audio", &farm_coin_move::audio);
    r.add<farm_coin_transaction>("farm_coin_transaction")
        .field("MinX", &farm_coin_transaction::MinX)
        .field("MaxX", &farm_coin_transaction::MaxX)
        .field("MinY", &farm_coin_transaction::MinY)
        .field("MaxY", &farm_coin_transaction::MaxY)
        .field("push", &farm_coin_transaction::push)
        .field("GetRigidbody", &farm_coin_transaction::GetRigidbody);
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
}

}  // namespace

void registerHudComponents(engine::Registry& r) {
    registerCoins(r);
    registerStrips(r);
}

}  // namespace farm
