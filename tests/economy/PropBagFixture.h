#pragma once
// The farm's heads-up display with the prop bag bar, on a phone, under a perspective camera in
// front of the field; a tool catalogue of farm and creature props.
#include <string>
#include <vector>

#include "economy/ui_prop_manageer.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "model/Member_Tool.h"
#include "platform/services/Services.h"
#include "state/ports/use_propPort.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace economytest {

// The use button of a strip item, as the bar reads it.
struct UseButton : engine::Component, use_propPort {
    std::int32_t target = 0;
    void setUseTarget(std::int32_t t) override { target = t; }
    std::int32_t useTarget() const override { return target; }
};

class PropBagTest : public EconomyTest {
protected:
    PropBagTest() {
        platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
        engine::GameObject* eye = object("Main Camera", {0, 0, -20});
        eye->setTag("MainCamera");
        eye->addComponent<engine::Camera>()->orthographic = false;
        auto hud = engine::Resources::load<engine::Prefab>("farm/hud");
        EXPECT_TRUE(hud);
        if (hud) engine::instantiate(*hud, mainCanvas->transform());
        frames(1);
        bar = engine::GameObject::find("ui_prop_manageer")->getComponent<ui_prop_manageer>();
    }

    // A catalogue prop; `target` 1 acts on the farm, 2 on the creature.
    struct Prop {
        const char* id;
        const char* code;
        std::int32_t target;
        std::int32_t owned;
    };
    void props(const std::vector<Prop>& list) {
        std::vector<Sys_Tool> rows;
        earth_sql::pubMemberTool.clear();
        for (const Prop& p : list) {
            Sys_Tool row = rulestest::toolRow(p.id, p.code, p.code, 24);
            row.st_target = p.target;
            rows.push_back(row);
            if (p.owned == 0) continue;
            Member_Tool held;
            held.st_gu_id = rulestest::guid(p.id);
            held.mt_count = p.owned;
            earth_sql::pubMemberTool.push_back(held);
        }
        catalogue({}, rows);
    }
    // Opens the bar on the farm tab. The strip's use buttons come with the prop template;
    // where it has none yet they get the catalogue's target, as the hub gives it.
    void open(int tab = 1) {
        bar->open_prop_Mode(tab);
        bool laidAgain = false;
        for (engine::GameObject* item : strip()) {
            engine::GameObject* use =
                item->transform()->childCount() ? item->transform()->child(0)->gameObject() : nullptr;
            if (!use || use->getComponent<use_propPort>()) continue;
            for (std::size_t i = 0; i < earth_sql::st_code.size(); ++i)
                if (earth_sql::st_code[i] == item->name())
                    use->addComponent<UseButton>()->target = std::stoi(earth_sql::st_target[i]);
            laidAgain = true;
        }
        if (laidAgain) bar->notian_use(tab);
    }
    std::vector<engine::GameObject*> strip() const {
        std::vector<engine::GameObject*> items;
        for (engine::Transform* t : bar->propUI->transform()->children()) items.push_back(t->gameObject());
        return items;
    }
    engine::GameObject* item(const std::string& name) const {
        for (engine::GameObject* g : strip())
            if (g->name() == name) return g;
        return nullptr;
    }
    static engine::Vector3 at(const engine::GameObject* g) { return g->transform()->localPosition(); }
    bool barOpen() const { return bar->lerp_Move->go_move; }

    ui_prop_manageer* bar = nullptr;
};

}  // namespace economytest
