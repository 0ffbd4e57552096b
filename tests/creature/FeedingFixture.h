#pragma once
// The stage of "tpe_1" opened over a logged-in player whose creature values and belly each test
// sets, with the uploads counted; the feeding tab reached as a player reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreatureSceneFixture.h"
#include "creature/LvAdditionJudge.h"
#include "creature/NuruStage_manager.h"
#include "creature/elf_eat_managerV2.h"
#include "creature/s_elf_touch.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/fruit_touch.h"
#include "model/Member_Harvest.h"
#include "state/FloatText.h"
#include "state/Unlinked.h"
#include "ui/ui_message_manager.h"

namespace creaturetest {

// Counts the creature and member uploads.
struct Uploads : Unlinked {
    int mascot = 0, member = 0;
    void WriteMemberMascot(std::vector<Member_Mascot>&) override { ++mascot; }
    void WriteMemberData() override { ++member; }
};

class Feeding : public CreatureSceneTest {
protected:
    Feeding() {
        HubContext::setLink(&link);
        storePlayer();
        resting(Nubu_Status::None, 0);
        earth_sql::AutoSize = 1;
    }
    ~Feeding() override { HubContext::setLink(nullptr); }

    // The creature's values and the belly before the stage opens. The run's star bonuses count
    // as done, so the stage keeps the constitution set here instead of its kind's.
    void creature(int vit, const char* s, const char* h, const char* intimacy = "50") {
        LvAdditionJudge::initOK = true;
        Member_Mascot& m = earth_sql::pubMemberMascot.front();
        m.mm_vit = vit;
        Decimal::parse(s, m.mm_str);
        Decimal::parse(h, m.mm_hp);
        Decimal::parse(intimacy, m.mm_intimate);
    }
    static void belly(const std::string& seedCode, int count) {
        Member_Harvest row;
        row.mh_code = Member_Harvest::FruitCodeOf(seedCode);
        row.mh_count = count;
        earth_sql::pubMemberHarvest.push_back(row);
    }
    // The stage opened on the feeding tab.
    elf_eat_managerV2* openTab() {
        load();
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        play(1);
        NuruStage_manager::NewSript->but_ui_belly();
        play(60);  // the tab shows once the creature has eased into its small pose
        engine::GameObject* g = engine::GameObject::find("elf_eat_managerV2");
        return g ? g->getComponent<elf_eat_managerV2>() : nullptr;
    }
    static fruit_touch* entry(elf_eat_managerV2& tab, int index) {
        engine::Transform* item = tab.propUI->transform()->child(index);
        return item ? item->child(4)->gameObject()->getComponent<fruit_touch>() : nullptr;
    }
    // A tap on a strip entry, as its trigger calls it.
    void select(elf_eat_managerV2& tab, int index) {
        fruit_touch* t = entry(tab, index);
        t->get_fruit_name();
        t->color_change_v2();
        play(1);
    }
    void taps(elf_eat_managerV2& tab, int n) {
        for (int i = 0; i < n; ++i) tab.fruit_addition();
        play(1);
    }
    static std::string hint(elf_eat_managerV2& tab) { return tab.FruitAddInfo->text; }
    static std::string field(elf_eat_managerV2& tab) { return tab.eat_count->text; }
    static Member_Mascot& mascot() { return earth_sql::pubMemberMascot.front(); }
    static float satiety() { return FloatText::toFloat(mascot().mm_str); }
    static float health() { return FloatText::toFloat(mascot().mm_hp); }
    static float intimacy() { return FloatText::toFloat(mascot().mm_intimate); }
    static int living(const std::string& seedCode) {
        return earth_sql_creature::living_fruit_count(Member_Harvest::FruitCodeOf(seedCode));
    }
    static std::string message() {
        auto* box = engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>();
        return box->message_text->text;
    }

    Uploads link;
};

}  // namespace creaturetest
