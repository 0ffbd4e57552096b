/*
 * Keeps the window list and its depth as static state shared by the whole game, and adapts them to
 * the port the hub uses. Lookups by index tolerate bad positions and dead windows.
 */
#include "ui/save_last_ui.h"

#include "engine/Engine.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

std::vector<engine::Ref<engine::GameObject>> save_last_ui::last_ui;
std::int32_t save_last_ui::lv = 0;

void save_last_ui::reset() {
    lv = 0;
    last_ui.clear();
}

engine::GameObject* save_last_ui::window(int index) {
    if (index < 0 || index >= static_cast<int>(last_ui.size())) return nullptr;
    engine::GameObject* g = last_ui[static_cast<std::size_t>(index)].get();
    return g && !g->isBeingDestroyed() ? g : nullptr;
}

lerp_move_ani_public* save_last_ui::slider(int index) {
    engine::GameObject* g = window(index);
    return g ? g->getComponent<lerp_move_ani_public>() : nullptr;
}

// Leaves lv untouched; the caller keeps the depth in step.
void save_last_ui::removeAt(int index) {
    if (index >= 0 && index < static_cast<int>(last_ui.size())) last_ui.erase(last_ui.begin() + index);
}

namespace {

class StackPort final : public save_last_uiPort {
public:
    int lv() const override { return save_last_ui::lv; }
    void setLv(int count) override {
        if (count <= 0)
            save_last_ui::reset();
        else
            save_last_ui::lv = std::min(count, static_cast<int>(save_last_ui::last_ui.size()));
    }
    void closeTopWindow() override {
        // The close request is carried by a throwaway object with its own slider, so no open
        // window has to be found here.
        engine::GameObject* blank = engine::GameObject::create("New Game Object");
        auto* closer = blank->addComponent<lerp_move_ani_public>();
        closer->UI_lv_judge_Fix();
        closer->set_return_ok = true;
        blank->addComponent<go_die_in_3ss>();
    }
};

}  // namespace

save_last_uiPort& save_last_ui::port() {
    static StackPort instance;
    return instance;
}
