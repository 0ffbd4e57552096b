/*
 * Measures the screen ratio, publishes it in earth_sql for readers such as UI_AutoSizeSet, and
 * shrinks parts of the display on tall screens. AutoScreenSet measures again by itself, so it also
 * works when called alone through its bound name. UI_Status is a separate entry that start does
 * not call.
 */
#include "ui/UI_size_Pro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/draw/Screen.h"
#include "state/earth_sql.h"
#include "ui/SceneObjects.h"
#include "ui/TitleCheck.h"
#include "ui/ports/SeedImgPort.h"

namespace {

// A null club, first child or component gives null, and the callers then skip the move.
SeedImgPort* seedImgOf(engine::GameObject* club) {
    engine::Transform* first = club ? club->transform()->child(0) : nullptr;
    return first ? first->gameObject()->getComponent<SeedImgPort>() : nullptr;
}

// Multiplies the scale already there, whereas scaleTo overwrites it with one value on all three
// axes.
void scaleBy(engine::GameObject* g, float f) {
    if (g) g->transform()->setLocalScale(g->transform()->localScale() * f);
}

void scaleTo(engine::GameObject* g, float k) {
    if (g) g->transform()->setLocalScale({k, k, k});
}

}  // namespace

void UI_size_Pro::start() {
    Aspectratio = ui::screenRatio();
    if (earth_sql::DebugApear) engine::Log::info(Aspectratio);
    earth_sql::Aspectratio = Aspectratio;
    AutoScreenSet();
}

void UI_size_Pro::AutoScreenSet() {
    float r = ui::screenRatio();
    if (earth_sql::DebugApear) {
        engine::Log::info(engine::Screen::height(), "||", engine::Screen::width());
        engine::Log::info(r);
    }
    Aspectratio = r;
    earth_sql::Aspectratio = r;
    // A ratio of 2.0 lands here and takes 90 percent of the present scale; 1.9 or less changes
    // nothing.
    if (r > 1.9f && r < 2.1f) {
        if (SeedImgPort* seed = seedImgOf(seedClub.get())) seed->setNPos(seed->NPos() + engine::Vector3{20, 0, 0});
        scaleBy(ui_prop.get(), 0.9f);
        scaleBy(ui_seed.get(), 0.9f);
    } else if (r > 2.1f) {
        // At a ratio of 2.2 this is about 0.805.
        float k = 1.77f / r;
        scaleTo(option_new.get(), k);
        scaleTo(seedClub.get(), k);
        scaleTo(ui_prop.get(), k);
        scaleTo(ui_seed.get(), k);
        // Offsets from OPos, not from the current NPos, so a repeat gives the same place; at 2.2
        // the x offset is about 115.6.
        if (SeedImgPort* seed = seedImgOf(seedClub.get()))
            seed->setNPos(seed->OPos() + engine::Vector3{r / 1.77f * 93, 0, 0});
    }
}

void UI_size_Pro::UI_Status() {
    bool notched = TitleCheck::notchedModel(engine::Screen::deviceModel());
    // Both forms get one name, so a lookup need not know which was built.
    if (engine::GameObject* bar = earth_sql::InsUI(notched ? UI_Status_Long : UI_Status_Short))
        bar->setName("UI_Status");
}

void UI_size_Pro::bind(engine::TypeBuilder<UI_size_Pro>& type) {
    type.field("seedClub", &UI_size_Pro::seedClub)
        .field("ui_prop", &UI_size_Pro::ui_prop)
        .field("ui_seed", &UI_size_Pro::ui_seed)
        .field("option_new", &UI_size_Pro::option_new)
        .field("UI_Status_Short", &UI_size_Pro::UI_Status_Short)
        .field("UI_Status_Long", &UI_size_Pro::UI_Status_Long)
        .method("UI_Status", &UI_size_Pro::UI_Status)
        .method("AutoScreenSet", &UI_size_Pro::AutoScreenSet);
}
