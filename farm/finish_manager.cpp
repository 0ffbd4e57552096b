/*
 * Turns a list of drawn prize codes into rows on the canvas and into payments. finish_prop_get()
 * groups equal codes, then builds one row per group and pays the beans on the way. It passes the
 * number of groups to the finish_button, whose delay depends on it, and last pays the other props
 * from the ungrouped list.
 */
#include "farm/finish_manager.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/battle_prop_get.h"
#include "farm/finish_button.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_battle.h"

namespace {

// st_code and st_name are parallel lists, read up to the shorter one. An unknown code gives an
// empty name, so its label is just "X" and the count.
std::string nameOf(const std::string& code) {
    for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_name.size(); ++i)
        if (earth_sql::st_code[i] == code) return earth_sql::st_name[i];
    return {};
}

}  // namespace

void finish_manager::start() { earth_sql::loadss_battle(); }

std::string finish_manager::pictureCode(const std::string& code) {
    // Keeps seven characters if the seventh is a digit, otherwise six: "prop_12_3" becomes
    // "prop_12". The cast is needed because isdigit is undefined for negative char values.
    if (code.size() <= 6) return code;
    return code.substr(0, std::isdigit(static_cast<unsigned char>(code[6])) ? 7 : 6);
}

void finish_manager::finish_prop_get() {
    prop_ = earth_sql_battle::battle_get();
    prop.clear();
    std::vector<int> counts;
    for (const std::string& code : prop_) {
        // counts runs parallel to prop, in order of first appearance: draws A, B, A give prop {A,
        // B} and counts {2, 1}.
        std::size_t g = 0;
        while (g < prop.size() && prop[g] != code) ++g;
        if (g == prop.size()) {
            prop.push_back(code);
            counts.push_back(0);
        }
        ++counts[g];
    }

    engine::GameObject* canvas = engine::GameObject::find("finish_Canvas");
    auto rowPrefab = engine::Resources::load<engine::Prefab>("obj/battle_get");
    for (std::size_t a = 0; a < prop.size(); ++a) {
        const std::string& code = prop[a];
        std::int32_t count = counts[a];
        std::string picture = "prop/" + pictureCode(code);
        if (code == kBeans) {
            picture = "prop/bean_coin";
            // Turns the number of draws into an amount with one random factor for the whole group:
            // two draws and a factor of 700 show and pay 1400. It is paid before the row is built,
            // so the payment doesn't depend on the prefab.
            count *= HubContext::random().rangeInclusive(kBeansLow, kBeansHigh);
            earth_sql_battle::battle_update_coin(count);
        }
        engine::GameObject* row = rowPrefab ? engine::instantiate(*rowPrefab, transform()) : nullptr;
        if (!row) continue;
        engine::Transform* t = row->transform();
        if (canvas) t->setParent(canvas->transform(), true);
        // Local position and scale are relative to the parent, so they are set after the move to
        // the canvas.
        t->setLocalPosition({0, -kRowStep * static_cast<float>(a), 0});
        t->setLocalScale({1, 1, 1});
        if (auto* growth = row->getComponent<battle_prop_get>()) growth->order = static_cast<std::int32_t>(a) + 1;
        if (t->childCount() > 0)
            if (auto* label = t->child(0)->gameObject()->getComponent<engine::Text>())
                label->text = nameOf(code) + "X" + std::to_string(count);
        if (t->childCount() > 1)
            if (auto* icon = t->child(1)->gameObject()->getComponent<engine::Image>())
                icon->sprite = engine::SpriteLoader::load(picture);
    }
    engine::GameObject* leave = engine::GameObject::find("finish_button");
    if (auto* button = leave ? leave->getComponent<finish_button>() : nullptr)
        button->get_prop_i = static_cast<std::int32_t>(prop.size());

    // Every draw is paid, a prop drawn twice twice; the beans were paid with their row.
    for (const std::string& code : prop_) {
        if (code == kBeans) continue;
        for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_name.size(); ++i)
            if (earth_sql::st_code[i] == code) earth_sql_battle::battle_get_prop(earth_sql::st_name[i], 1);
    }
}

void finish_manager::bind(engine::TypeBuilder<finish_manager>& type) {
    type.method("finish_prop_get", &finish_manager::finish_prop_get);
}
