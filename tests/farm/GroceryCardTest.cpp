/*
 * Runs the grocery card and the flight of a bought picture against a small shop panel that records
 * each call. A card test fills the catalogue, builds an entry, and lets one frame pass so that the
 * card can move itself into its frame. It then calls get_info and reads the results from two
 * places: scene texts found by name, and the fields of the recording shop. The flight test steps
 * frame by frame instead, because its distances, sizes and waits are all counted in frames.
 */
#include <gtest/gtest.h>

#include "engine/InterfaceComponents.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmComponents.h"
#include "farm/ports/ui_shop_manager_cardPort.h"
#include "farm/seed_commodity.h"
#include "farm/shop_bag_seed_move.h"
#include "tests/state/RulesFixture.h"

namespace rulestest {
namespace {

// The shop panel as the cards reach it.
struct Shop : engine::Component, ui_shop_manager_cardPort {
    engine::Text* seedCount = nullptr;
    engine::GameObject* info = nullptr;
    engine::Transform* effectFrom = nullptr;
    // No test price or unit is -1, so a card that never reports one is noticed.
    int price = -1, unit = -1, drags = 0, bigTexts = 0;
    engine::Text* have = nullptr;
    engine::SpritePtr gold = engine::Sprite::placeholder("prop/gold_coin");
    void setGetSeedCount(engine::Text* t) override { seedCount = t; }
    engine::GameObject* text_info() const override { return info; }
    void setEffect2Target(engine::Transform* t) override { effectFrom = t; }
    void setPrice(std::int32_t p) override { price = p; }
    void setPriceUnit(std::int32_t u) override { unit = u; }
    engine::Text* coin_you_have() const override { return have; }
    // The two purses hold different amounts, so the sentence about the player's coins shows which
    // one the card asked for.
    std::int32_t gold_coin() const override { return 7; }
    std::int32_t farm_coin() const override { return 350; }
    engine::SpritePtr gold_coin_img() const override { return gold; }
    void drag_item_pos() override { ++drags; }
    void text_get_big() override { ++bigTexts; }
};

engine::Text* textObject(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::create(name, parent)->addComponent<engine::Text>();
}

class GroceryCardTest : public RulesTest {
protected:
    GroceryCardTest() {
        engine::registerInterfaceComponents(engine.registry());
        farm::registerFarmComponents(engine.registry());
        shop = engine::GameObject::create("ui_shop_manager")->addComponent<Shop>();
        shop->have = textObject("coin_you_have");
        shop->info = engine::GameObject::create("text_info");
        // The order of these children matters, since the card writes its four values by index:
        // ripening, harvest and withering length, then the count.
        for (int i = 0; i < 4; ++i) textObject("info_" + std::to_string(i), shop->info->transform());
        engine::GameObject::create("fruit_img")->addComponent<engine::Image>();
        // The card's results are read from these objects by name, so they have to exist before
        // get_info runs.
        for (const char* n :
             {"fruit_name_name", "prop_description", "gold_or_farm", "shop_count_up", "shop_count_down", "unit_text"})
            textObject(n);
    }

    // A shop entry as the hub fills it: children 0 … 8, the card on child 5.
    seed_commodity* entry(const std::string& name, const std::string& price, int unit, const std::string& code = "") {
        engine::GameObject* item = engine::GameObject::create("item");
        // Every child gets both an image and a text, so the card finds the component it wants
        // whichever child it reads.
        for (int i = 0; i < 9; ++i) {
            engine::GameObject* c = engine::GameObject::create("c" + std::to_string(i), item->transform());
            c->addComponent<engine::Image>();
            c->addComponent<engine::Text>();
            // Child 6 is the frame that the card moves into. Its second text is the one handed to
            // the shop as the seed count.
            if (i == 6) {
                textObject("frame_text_0", c->transform());
                textObject("frame_text_1", c->transform());
            }
        }
        auto* card = item->transform()->child(5)->gameObject()->addComponent<seed_commodity>();
        item->transform()->child(1)->gameObject()->getComponent<engine::Text>()->text = name;
        item->transform()->child(3)->gameObject()->getComponent<engine::Text>()->text = price;
        card->setPriceUnit(unit);
        card->setShopManager(shop->gameObject());
        card->setFruitCode(code);
        // The texts and setters above must come before this frame, because it is the one in which
        // the card starts, reads them and changes its parent. From here on the old child 6 is at
        // index 5.
        engine.step(1);
        return card;
    }

    std::string text(const char* name) const {
        // The object must exist, as the result of find is used without a check.
        return engine::GameObject::find(name)->getComponent<engine::Text>()->text;
    }

    Shop* shop = nullptr;
};

TEST_F(GroceryCardTest, PropPictureKeepsTwoDigitNumbers) {
    // The cut comes after the last digit, not at a fixed length. Keeping six characters would turn
    // this into "prop_1", and keeping seven would leave the letter on "prop_5a".
    EXPECT_EQ(seed_commodity::propBase("prop_12ab"), "prop_12");
    EXPECT_EQ(seed_commodity::propBase("prop_5a"), "prop_5");
    EXPECT_EQ(seed_commodity::propBase("prop_3"), "prop_3");
}

TEST_F(GroceryCardTest, SeedCardShowsLengthsCountAndPriceInFarmCoins) {
    Sys_Seed guava = seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Guava", "芭樂", 90);
    guava.ss_harvest_length = 60;
    guava.ss_wither_length = 45;
    catalogue({guava});
    seed_commodity* card = entry("芭樂", "$25", 2, "Seed_Guava");
    // The card now hangs below the frame, so the entry is two levels up.
    engine::Transform* item = card->transform()->parent()->parent();
    engine::Transform* frame = item->child(5);  // child 6 moved up once the card left
    EXPECT_EQ(card->transform()->parent(), frame);
    EXPECT_EQ(frame->childCount(), 4);  // its two texts, the card and the count

    card->get_info();
    auto infoText = [&](int i) {
        return shop->info->transform()->child(i)->gameObject()->getComponent<engine::Text>()->text;
    };
    // 90 minutes are split into 1 hour and 30 minutes, while exactly 60 stays "60分": the hour form
    // starts only above one hour.
    EXPECT_EQ(infoText(0), "1小時30分");
    EXPECT_EQ(infoText(1), "60分");
    EXPECT_EQ(infoText(2), "45分");
    EXPECT_EQ(infoText(3), "12顆");
    // A seed's name gets a prefix in the panel. A prop, as the next test shows, keeps its name
    // unchanged.
    EXPECT_EQ(text("fruit_name_name"), "努芭樂");
    EXPECT_EQ(text("prop_description"), "");
    EXPECT_EQ(text("unit_text"), "包(10顆)");
    // The unit text moves with its length: x is 106 for this longer seed unit and 86 for the
    // single character of a prop.
    EXPECT_FLOAT_EQ(engine::GameObject::find("unit_text")->transform()->localPosition().x, 106);
    EXPECT_EQ(engine::GameObject::find("fruit_img")->getComponent<engine::Image>()->sprite->path,
              "fruit_false/Seed_Guava");
    EXPECT_EQ(shop->seedCount, frame->child(1)->gameObject()->getComponent<engine::Text>());
    EXPECT_EQ(shop->effectFrom, frame);
    // The price is read from the label, so "$25" has to lose its sign before it becomes 25.
    EXPECT_EQ(shop->price, 25);
    EXPECT_EQ(shop->unit, 2);
    EXPECT_EQ(shop->have->text, "你的豆幣還有350枚");
    EXPECT_EQ(text("gold_or_farm"), "枚豆幣");

    card->drag();
    EXPECT_EQ(shop->drags, 1);
}

TEST_F(GroceryCardTest, PropCardShowsPictureDescriptionAndGoldCoins) {
    Sys_Tool water = toolRow("00000000-0000-0000-0000-0000000000b1", "prop_12ab", "能量水");
    water.st_desc = "恢復努嚕的體力";
    catalogue({}, {water});
    // No code is given here, so the name on child 1 is what ties the entry to its catalogue row.
    seed_commodity* card = entry("能量水", "$8", 1);
    engine::Transform* item = card->transform()->parent()->parent();
    // Unit 1 means gold. The coin picture is already changed in the card's first frame, before
    // get_info. Index 4 lies before the card's old place, so it has not shifted.
    EXPECT_EQ(item->child(4)->gameObject()->getComponent<engine::Image>()->sprite, shop->gold);

    card->get_info();
    EXPECT_EQ(engine::GameObject::find("fruit_img")->getComponent<engine::Image>()->sprite->path, "prop/prop_12");
    EXPECT_EQ(text("fruit_name_name"), "能量水");
    EXPECT_EQ(text("prop_description"), "恢復努嚕的體力");
    EXPECT_EQ(text("unit_text"), "個");
    EXPECT_FLOAT_EQ(engine::GameObject::find("unit_text")->transform()->localPosition().x, 86);
    EXPECT_EQ(shop->price, 8);
    EXPECT_EQ(shop->have->text, "你的金幣還有7枚");
    EXPECT_EQ(text("gold_or_farm"), "枚金幣");
}

TEST_F(GroceryCardTest, BoughtPictureFliesThroughTheShopIntoTheBag) {
    shop->transform()->setPosition({10, 0, 0});
    engine::GameObject* bigBuy = engine::GameObject::create("big_buy");
    bigBuy->transform()->setPosition({10, 10, 0});
    engine::GameObject* bag = engine::GameObject::create("bag");
    engine::GameObject* picture = engine::GameObject::create("picture");
    auto* flight = picture->addComponent<shop_bag_seed_move>();
    flight->big_target = bag;
    flight->big_size = {1.3f, 1.3f, 1};
    flight->go = true;
    // The picture destroys itself at the end, and a Ref can be asked whether its object still
    // lives, which a plain pointer cannot.
    engine::Ref<engine::GameObject> alive = picture;

    engine.step(1);
    EXPECT_NEAR(picture->transform()->position().x, 5, 1e-4);       // half the way
    EXPECT_NEAR(picture->transform()->localScale().x, 1.1f, 1e-4);  // a quarter toward 1.4 times
    // The frame stepped above counts as the first. The limits in both loops keep a flight that
    // never arrives from hanging the test.
    int frames = 1;
    while (!flight->go_2 && frames < 60) engine.step(1), ++frames;
    // Each frame halves the distance: after 7 frames 10 / 128 = 0.078 is still too far, and after
    // 8 it is 0.039.
    EXPECT_EQ(frames, 8);  // 10 / 2^8 < 0.05
    EXPECT_EQ(flight->target.get(), bigBuy);

    // At 60 frames a second 0.3 s is 18 frames, so 17 are just too few and 19 are enough. The same
    // margin is used around the 15 frames of the last wait.
    engine.step(17);  // the second leg waits 0.3 s
    EXPECT_FALSE(flight->wait);
    EXPECT_NEAR(picture->transform()->position().y, 0, 0.05f);
    engine.step(2);
    EXPECT_TRUE(flight->wait);
    while (!flight->stop && frames < 120) engine.step(1), ++frames;
    EXPECT_EQ(bag->transform()->localScale(), (engine::Vector3{1.3f, 1.3f, 1}));
    // 1.1^8 is about 2.14 and 0.75^8 about 0.10, which leaves a scale near 0.21.
    EXPECT_LT(picture->transform()->localScale().x, 0.25f);  // grown 1.1^8, then shrunk 0.75^8

    engine.step(14);  // 0.25 s later without an eating sound
    EXPECT_EQ(shop->bigTexts, 0);
    engine.step(2);
    EXPECT_EQ(shop->bigTexts, 1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace rulestest
