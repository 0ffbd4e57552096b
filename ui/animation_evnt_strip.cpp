// animation_evnt's need buttons of the creature stage: the item strip shows the icons of one
// need, with the shop shortcut right after them; and its close button.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/GroceriesShopStagePort.h"

namespace {

// Climbs n parents. A climb past the root gives null, as does a null start, so callers can pass
// the result on and test it once.
engine::Transform* above(engine::Transform* t, int n) {
    for (int i = 0; i < n && t; ++i) t = t->parent();
    return t;
}

// Sets a whole-number field of the component of that registered type on the object.
void setNumber(engine::GameObject* g, const char* type, const char* field, int value) {
    engine::Engine* eng = engine::Engine::current();
    if (!g || !eng) return;
    // Components are matched by their registered type name and the value travels as JSON through
    // the field's own reader, so the target's class need not be known here. A missing object, type
    // or field leaves everything unchanged.
    for (const auto& c : g->components()) {
        const engine::ComponentType* t = eng->registry().typeOf(*c);
        if (!t || t->name != type) continue;
        std::string error;
        if (const engine::FieldInfo* f = t->field(field))
            f->read(*c, nlohmann::json(value), engine::FieldContext{}, error);
    }
}

lerp_move_ani_public* slideOf(engine::Transform* t) {
    return t ? t->gameObject()->getComponent<lerp_move_ani_public>() : nullptr;
}

}  // namespace

// The strings are object names of the strip's children, compared exactly by layOutStrip(). A
// number outside the enum falls through to the empty list, which hides every icon and leaves the
// shop shortcut at x 0.
std::vector<std::string> animation_evnt::iconsOf(int but) {
    switch (static_cast<addition>(but)) {
        case addition::life:
            return {"prop_4"};
        case addition::str:
            return {"prop_3"};
        case addition::water:
            return {"prop_5"};
        case addition::muck:
            return {"prop_6"};
        case addition::heart:
            return {"prop_9", "music"};
        case addition::egg:
            return {"prop_13"};
    }
    return {};
}

void animation_evnt::layOutStrip(engine::Transform* anchor, int but, const char* stageType) {
    if (!anchor) return;
    engine::Transform* club = anchor->find("ui_button_club");
    engine::Transform* items = anchor->find("FmPropPos/ItiemPos");
    // Both components are told the chosen need before the strip is looked up, so they get it even
    // when the anchor has no "FmPropPos/ItiemPos".
    setNumber(anchor->gameObject(), "find_nubu_check", "getPropBut", but);
    setNumber(engine::GameObject::find("find_nubu_manager"), stageType, "LastBut", but);
    if (!items) return;
    lerp_move_ani_public* strip = slideOf(items->parent());
    // set_go_move() flips, so it is called here just while the strip is closed. Choosing another
    // need with the strip already open changes the icons and moves neither the strip nor the
    // buttons.
    if (strip && !strip->go_move) {
        if (lerp_move_ani_public* buttons = slideOf(club)) buttons->set_go_move();
        strip->set_go_move();
    }
    const std::vector<std::string> icons = iconsOf(but);
    int k = 0;
    const int n = items->childCount();
    for (int i = 0; i < n; ++i) {
        engine::Transform* item = items->child(i);
        engine::Vector3 at = item->localPosition();
        const bool shown = std::find(icons.begin(), icons.end(), item->gameObject()->name()) != icons.end();
        // k counts the shown icons, so they close up without gaps in child order, not in the order
        // of iconsOf(). For the heart need with both icons present they sit at x 0 and 55, and k
        // ends at 2. Hidden ones stay active but are parked at x -3000.
        at.x = shown ? 55.0f * static_cast<float>(k++) : -3000.0f;
        at.y = shown ? 0.0f : at.y;
        item->setLocalPosition(at);
    }
    if (n > 0) {
        // The last child must be the shop shortcut. The loop has parked it with the hidden icons,
        // since its name is not in the list, and this brings it back behind the last shown one: x
        // 55 after one icon, 110 after two.
        engine::Transform* shop = items->child(n - 1);
        engine::Vector3 at = shop->localPosition();
        at.x = 55.0f * static_cast<float>(k);
        at.y = 0;
        shop->setLocalPosition(at);
    }
}

// The climb must match the button's depth in the hierarchy, as the anchor is the object that holds
// both "ui_button_club" and "FmPropPos". The other variants differ in that depth or in the stage
// type that receives LastBut.
void animation_evnt::ui_Addition(int but) { layOutStrip(above(transform(), 3), but, "NuruStage_manager"); }
void animation_evnt::ui_AdditionV2(int but) {
    layOutStrip(transform()->parent(), but, "NuruStage_manager");
    if (GroceriesShopStagePort* shop = neighbours.GroceriesShop) {
        // The stall may close after this button's stage is gone: the handle then reads empty.
        engine::Ref<animation_evnt> self = this;
        // The stall gets this need together with a callback that lays the strip out again for the
        // need it is handed. That second run passes through here too and registers the new need.
        shop->setStageNeed(
            [self](std::int32_t need) {
                if (animation_evnt* again = self.get()) again->ui_AdditionV2(need);
            },
            but);
    }
}

void animation_evnt::ui_AdditionForHeart(int but) { layOutStrip(above(transform(), 2), but, "find_nubu_manager"); }
void animation_evnt::ui_AdditionForEgg(int but) { layOutStrip(above(transform(), 3), but, "find_nubu_manager"); }

// Flips back the two sliders that layOutStrip() flipped on opening: the need buttons three levels
// up and the strip two levels up. There is no test of go_move, so it belongs to a strip that is
// open.
void animation_evnt::closeProp() {
    if (engine::Transform* anchor = above(transform(), 3))
        if (lerp_move_ani_public* buttons = slideOf(anchor->find("ui_button_club"))) buttons->set_go_move();
    if (lerp_move_ani_public* strip = slideOf(above(transform(), 2))) strip->set_go_move();
}
