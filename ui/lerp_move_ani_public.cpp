/*
 * Slides windows between a closed and an open position and keeps the stack of open ones in
 * save_last_ui. set_go_move() just flips the direction; update() does the moving and, in LocalPos
 * mode, pushes a window onto the stack when it opens. The UI_lv_judge() methods take the top
 * window off again, bring back the one below, or drop the screen mask when none is left. The list,
 * the level lv and each window's set_return_ok must change together, since the level serves as
 * index into the list.
 */
#include "ui/lerp_move_ani_public.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "state/earth_sql.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/ports/RayCastCheckPort.h"
#include "ui/ports/drag_mapPort.h"
#include "ui/save_last_ui.h"

void lerp_move_ani_public::start() {
    // Only x is fitted to the screen, and only for the local positions: with AutoSize 1.5 an x of
    // 200 becomes 300. NotOpenAutoMoveJudge turns this off for windows whose positions are to be
    // taken as given.
    if (!NotOpenAutoMoveJudge) {
        o_localpos.x *= earth_sql::AutoSize;
        t_localpos.x *= earth_sql::AutoSize;
    }
    // The cast gives null on an object with a plain transform, and the RectPos mode then does
    // nothing.
    Rect = dynamic_cast<engine::RectTransform*>(transform());
}

// The window that really slides is move_obj; without one it is the object carrying this component.
engine::Transform* lerp_move_ani_public::moved() const {
    if (engine::GameObject* g = move_obj.get()) return g->transform();
    return transform();
}

void lerp_move_ani_public::update() {
    switch (GetMode) {
        case MoveMode::RectPos:
            if (engine::RectTransform* r = Rect.get()) {
                engine::Vector3 t = go_move ? t_localpos : o_localpos;
                r->setAnchoredPosition(ui::easeToward(r->anchoredPosition(), engine::Vector2{t.x, t.y}, speed));
            }
            break;
        case MoveMode::WoldPos:
            if (engine::GameObject* g = move_obj.get())
                g->transform()->setPosition(
                    ui::easeToward(g->transform()->position(), go_move ? t_w_pos : o_w_pos, speed));
            break;
        case MoveMode::LocalPos:
            if (engine::GameObject* g = move_obj.get()) {
                engine::Transform* t = g->transform();
                t->setLocalPosition(ui::easeToward(t->localPosition(), go_move ? t_localpos : o_localpos, speed));
                // update() comes by here every frame while the window is open, so set_return_ok
                // limits the push to one per opening. It has to be cleared on closing, or the next
                // opening would not be recorded. The other two modes never enter the stack.
                if (go_move && !set_return_ok) push();
            }
            break;
    }
}

void lerp_move_ani_public::push() {
    save_last_ui::last_ui.emplace_back(move_obj);
    save_last_ui::lv += 1;
    set_return_ok = true;
    if (earth_sql::DebugApear) engine::Log::info(save_last_ui::lv, move_obj->name());
    // Only the first window switches the mask on; those above it find it already showing.
    if (save_last_ui::lv == 1) startRoutine(block_messk());
    if (save_last_ui::lv >= 2) {
        // The new window is at index lv - 1 and the one beneath at lv - 2, so at level 2 that is
        // index 0. Both its object and its slider are fetched before the list changes, because
        // removeAt() shifts the entries.
        int belowIndex = save_last_ui::lv - 2;
        engine::GameObject* below = save_last_ui::window(belowIndex);
        lerp_move_ani_public* belowMove = save_last_ui::slider(belowIndex);
        // An equal name means the same window was opened again. The older copy leaves the list and
        // is destroyed, and the level drops with it, so from level 2 the new copy is left alone at
        // level 1.
        if (below && below->name() == move_obj->name()) {
            save_last_ui::lv -= 1;
            save_last_ui::removeAt(belowIndex);
            engine::destroy(below);
        }
        // The window below slides away while the new one comes in. Its set_return_ok stays true,
        // so it is not pushed a second time when it returns.
        if (belowMove) belowMove->set_go_move();
    }
    audio_open();
}

void lerp_move_ani_public::set_go_move() { go_move = !go_move; }

// Takes the closing window off the stack but does not flip its go_move, so the caller has to do
// that, as CloseButPro() does. At level 0 it does nothing.
void lerp_move_ani_public::UI_lv_judge() {
    if (earth_sql::DebugApear) engine::Log::info("UI層級", save_last_ui::lv);
    if (save_last_ui::lv == 1) {
        if (earth_sql::DebugApear) engine::Log::info("-1", name());
        save_last_ui::lv = 0;
        save_last_ui::removeAt(0);
        set_return_ok = false;
        closeMassk();
        audio_close();
        // closeMassk() has acted at once, but a block_messk() begun in this frame would switch the
        // mask on in the next one; doubleCheck() therefore closes it again there.
        startRoutine(doubleCheck());
    } else if (save_last_ui::lv >= 2) {
        if (earth_sql::DebugApear) engine::Log::info("--1", name());
        // The window below is flipped back to open and placed at its open position directly, so it
        // reappears without a slide.
        if (lerp_move_ani_public* below = save_last_ui::slider(save_last_ui::lv - 2)) {
            below->set_go_move();
            below->moved()->setLocalPosition(below->t_localpos);
        }
        moved()->setLocalPosition(o_localpos);
        // The top slider is reached through the old level, before the decrement. From level 2,
        // index 1 is the top, lv becomes 1, and removeAt(1) then drops that same entry.
        if (lerp_move_ani_public* top = save_last_ui::slider(save_last_ui::lv - 1)) top->set_return_ok = false;
        save_last_ui::lv -= 1;
        save_last_ui::removeAt(save_last_ui::lv);
        audio_close();
    }
}

// Does the work of UI_lv_judge() and also flips the top window itself, so the caller must not flip
// it as well. From level 2 up the top one is set to be destroyed too.
void lerp_move_ani_public::UI_lv_judge_Fix() {
    if (earth_sql::DebugApear) engine::Log::info("UI層級", save_last_ui::lv);
    if (save_last_ui::lv == 1) {
        save_last_ui::lv = 0;
        // The slider must be fetched and flipped while its entry is still in the list, hence
        // before removeAt(0).
        if (lerp_move_ani_public* only = save_last_ui::slider(0)) only->set_go_move();
        set_return_ok = false;
        closeMassk();
        audio_close();
        save_last_ui::removeAt(0);
        startRoutine(doubleCheck());
    } else if (save_last_ui::lv >= 2) {
        if (earth_sql::DebugApear) engine::Log::info("--1", name());
        if (lerp_move_ani_public* below = save_last_ui::slider(save_last_ui::lv - 2)) {
            below->set_go_move();
            below->moved()->setLocalPosition(below->t_localpos);
        }
        moved()->setLocalPosition(o_localpos);
        if (lerp_move_ani_public* top = save_last_ui::slider(save_last_ui::lv - 1)) {
            top->set_return_ok = false;
            top->set_go_move();
            top->add_goDie();
        }
        save_last_ui::lv -= 1;
        save_last_ui::removeAt(save_last_ui::lv);
        audio_close();
    }
}

void lerp_move_ani_public::prop_lv_judge() {
    if (earth_sql::DebugApear) engine::Log::info(save_last_ui::lv);
    if (save_last_ui::lv == 1) {
        if (earth_sql::DebugApear) engine::Log::info("-1", name());
        save_last_ui::lv = 0;
        set_return_ok = false;
        startRoutine(block_messk());
        audio_close();
    } else if (save_last_ui::lv >= 2) {
        if (earth_sql::DebugApear) engine::Log::info("--1", name());
        ui::setMaskOrder(ui::kIdleMaskOrder);
        save_last_ui::lv -= 1;
    }
}

// The flip comes first because UI_lv_judge() leaves the closing window's direction alone. With two
// windows open, this one is sent back and marked for removal, and the other returns as level 1.
void lerp_move_ani_public::CloseButPro() {
    set_go_move();
    add_goDie();
    UI_lv_judge();
    audio_close();
}

void lerp_move_ani_public::add_goDie() {
    // GetClose is a callback that may be empty, so it is tested before the call, and it is used in
    // the "NuTribe" scene alone.
    if (engine::SceneManager::activeName() == "NuTribe" && RayCastCheckPort::GetClose) RayCastCheckPort::GetClose();
    // The object carrying this component is the one removed, not move_obj. The default delay of
    // 1.5 s leaves time for the slide out.
    gameObject()->addComponent<go_die_in_3ss>();
}

void lerp_move_ani_public::closeMassk() {
    engine::Image* img = ui::maskImage();
    if (img && img->enabled()) img->setEnabled(false);
}

void lerp_move_ani_public::audio_open() { ui::playSceneAudio("audio_open"); }

void lerp_move_ani_public::audio_close() { ui::playSceneAudio("audio_close"); }

// Stops the map from being dragged, then closes this window without touching the stack, so it
// suits a window that was never pushed.
void lerp_move_ani_public::map_button() {
    if (engine::GameObject* papa = engine::GameObject::find("map_papa"))
        if (auto* drag = papa->getComponent<drag_mapPort>()) drag->setCan_move(false);
    audio_close();
    add_goDie();
}

void lerp_move_ani_public::find_nubu_button() { startRoutine(block_messk()); }

// Waits one frame before switching the mask on, so a closeMassk() in the calling frame does not
// undo it.
engine::Routine lerp_move_ani_public::block_messk() {
    co_await engine::nextFrame();
    engine::Image* img = ui::maskImage();
    if (img && !img->enabled()) img->setEnabled(true);
}

engine::Routine lerp_move_ani_public::doubleCheck() {
    co_await engine::nextFrame();
    closeMassk();
}

// These strings are what data and calls by name refer to, so renaming a member here means changing
// every place that uses the string. push(), moved() and the two routines are left out and can be
// reached from code alone.
void lerp_move_ani_public::bind(engine::TypeBuilder<lerp_move_ani_public>& type) {
    type.field("o_localpos", &lerp_move_ani_public::o_localpos)
        .field("t_localpos", &lerp_move_ani_public::t_localpos)
        .field("o_w_pos", &lerp_move_ani_public::o_w_pos)
        .field("t_w_pos", &lerp_move_ani_public::t_w_pos)
        .field("move_obj", &lerp_move_ani_public::move_obj)
        .field("go_move", &lerp_move_ani_public::go_move)
        .field("GetMode", &lerp_move_ani_public::GetMode)
        .field("speed", &lerp_move_ani_public::speed)
        .field("NotOpenAutoMoveJudge", &lerp_move_ani_public::NotOpenAutoMoveJudge)
        .method("set_go_move", &lerp_move_ani_public::set_go_move)
        .method("UI_lv_judge", &lerp_move_ani_public::UI_lv_judge)
        .method("UI_lv_judge_Fix", &lerp_move_ani_public::UI_lv_judge_Fix)
        .method("prop_lv_judge", &lerp_move_ani_public::prop_lv_judge)
        .method("CloseButPro", &lerp_move_ani_public::CloseButPro)
        .method("add_goDie", &lerp_move_ani_public::add_goDie)
        .method("closeMassk", &lerp_move_ani_public::closeMassk)
        .method("audio_open", &lerp_move_ani_public::audio_open)
        .method("audio_close", &lerp_move_ani_public::audio_close)
        .method("map_button", &lerp_move_ani_public::map_button)
        .method("find_nubu_button", &lerp_move_ani_public::find_nubu_button);
}
