#pragma once
// ui_shop_manager (on "ui_shop_manager" of the purchase panel "ui/Groceries_UI"): seeds in
// packs of 10 and props, on two pages of item rows the hub builds under "itiem_pos". A touched
// row's card sets the unit price and currency; every frame the total, the largest affordable
// count and the coins left follow the count and the live balances. The buy button asks through
// the scene message box, whose confirm runs the purchase: charged from the selected row's
// price and count (never the shown total) and only together with the goods.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Sprite.h"
#include "farm/ports/ui_shop_manager_cardPort.h"
#include "state/ports/ui_shop_managerPort.h"

namespace engine {
class InputField;
class Text;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine
class GroceriesShop;
class InputField_V001_public;
class ui_message_manager;

class ui_shop_manager : public engine::Component, public ui_shop_managerPort, public ui_shop_manager_cardPort {
public:
    static void bind(engine::TypeBuilder<ui_shop_manager>& type);

    // Locked seeds: the name and the last level at which it stays locked.
    struct SeedLock {
        const char* name;
        std::int32_t lockedUpTo;
    };
    static constexpr SeedLock kSeedLocks[] = {{"酪梨", 4},  {"釋迦", 14}, {"桃子", 24},
                                              {"荔枝", 34}, {"葡萄", 44}, {"草莓", 54}};
    static constexpr std::int32_t kSeedsPerPack = 10;

    // Members whose names the card port's operations take carry a trailing underscore; data
    // names them as the panel does.
    engine::Ref<engine::GameObject> show_item_;
    engine::Vector3 o_itiem_pos{};
    engine::Vector3 max_x{-110, 153, 0};
    engine::Vector3 min_x{};
    engine::Ref<engine::GameObject> itiem_pos;
    engine::Ref<engine::GameObject> text_info_;
    engine::Ref<engine::GameObject> effect1;
    engine::Ref<engine::GameObject> effect2;
    engine::Ref<engine::GameObject> effect2_target;
    engine::Ref<engine::GameObject> effect1_target;
    engine::Ref<engine::Text> coin_you_have_;
    std::int32_t price = 0;
    std::int32_t price_unit = 0;
    engine::Ref<engine::Text> get_seed_count;
    engine::Ref<engine::GameObject> seed_text_shop;
    std::int32_t gold_coin_ = 0;
    std::int32_t farm_coin_ = 0;
    engine::SpritePtr gold_coin_img_;
    engine::SpritePtr farm_coin_img;
    engine::Ref<engine::Text> shop_count_down;
    engine::Ref<engine::InputField> shop_count_up;
    engine::Ref<InputField_V001_public> inputField_;
    engine::Ref<ui_message_manager> ui_Message;
    std::int32_t seed_or_prop = 0;
    std::int32_t Max_count = 0;
    bool call_from_prop = false;
    engine::Ref<engine::GameObject> effect_2_colon;
    std::string get_coun;
    // The stall that opened the panel; the panel stands beside it on the same canvas.
    engine::Ref<GroceriesShop> Stall;

    // The stall runs it right after creating the panel; the panel's first frame runs it again.
    void SetUp();
    void ins_item();
    void shop_seed_but();
    void shop_prop_but();
    void change_button();
    void change_seed();
    void change_prop();
    void CallAddCoin();
    void itiem_pos_dispear() override;
    // The strip and the highlight shown again (after the exchange panel the top-up opened).
    void itiem_pos_apear();
    void des_fruit();
    void des_effect2();
    void leave_shop();
    void GroUI_Close();
    void ShopLock();
    static std::string unlockLv(const std::string& chname);
    // The count in "shop_count_up" (0 when empty or not a number).
    std::int32_t count() const;
    void setCount(std::int32_t c);

    // ui_shop_managerPort
    engine::GameObject* show_item() const override { return show_item_.get(); }
    void buy_seed() override;
    std::int32_t price_unit_of() const override { return price_unit; }
    void buy_prop() override;

    // ui_shop_manager_cardPort
    void setGetSeedCount(engine::Text* text) override;
    engine::GameObject* text_info() const override { return text_info_.get(); }
    void setEffect2Target(engine::Transform* from) override;
    void setPrice(std::int32_t p) override { price = p; }
    void setPriceUnit(std::int32_t unit) override { price_unit = unit; }
    engine::Text* coin_you_have() const override { return coin_you_have_.get(); }
    std::int32_t gold_coin() const override { return gold_coin_; }
    std::int32_t farm_coin() const override { return farm_coin_; }
    engine::SpritePtr gold_coin_img() const override { return gold_coin_img_; }
    void drag_item_pos() override;
    void text_get_big() override;

    // The row the player touched last (its card told the panel), or null.
    engine::GameObject* selectedRow() const { return selected_.get(); }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    enum class Page { Seeds = 0, Props = 1 };
    void showPage(Page page);
    void Operation();
    void ask(const std::string& text, bool cancel, int mode);
    // The selected row's catalogue name (found by its code) and the total for `c`; false with
    // the player told why when nothing may be bought.
    bool checkedTotal(std::int32_t c, std::int32_t& total);
    std::string selectedName() const;
    void afterPurchase(std::int32_t added);
    // The prop bag bar opened again on the tab it showed last (the panel was entered from it).
    void reopenBag();
    void showCoins();
    engine::Routine get_touch();

    bool setUp_ = false;
    engine::Ref<engine::GameObject> selected_;
    // "總價" beside the total, "單價" while the count is 0 and the total shows the unit price.
    engine::Ref<engine::Text> totalLabel_;
};
