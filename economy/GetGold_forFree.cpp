/*
 * Runs the panel that offers gold for watching a video. The button hands over to the AdsVer002 on
 * the same object, whose callbacks lead either to a flying coin and closing or to a notice that
 * leaves the panel open. Closing by hand asks first, and a yes costs one coin. Flags keep the
 * repeated paths, such as the per-frame check and a second yes, from acting twice.
 */
#include "economy/GetGold_forFree.h"

#include "economy/AdsVer002.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/MessageBoxVer002.h"
#include "ui/Move_Size_Target.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_messageYesNoVer002.h"

engine::Ref<engine::GameObject> GetGold_forFree::UI_GetGoldforFree;

// The static handle points to the panel that woke last.
void GetGold_forFree::awake() { UI_GetGoldforFree = gameObject(); }

AdsVer002* GetGold_forFree::ads() const { return gameObject()->getComponent<AdsVer002>(); }

void GetGold_forFree::update() {
    AdsVer002* wrapper = ads();
    const bool ready = wrapper && wrapper->ready();
    // Without a video service the panel is still shown, with the failure, so it can be closed.
    if (!ready && !unavailableShown_) {
        unavailableShown_ = true;
        notice(kFailed);
    }
    if (engine::DevelopmentKeys::down(engine::KeyCode::Q)) notice(kSkipped);
}

void GetGold_forFree::ButtonClick() {
    AdsVer002* wrapper = ads();
    if (!wrapper) return notice(kFailed);
    // The callbacks are set on the first click only. They can hold a bare this because the wrapper
    // sits on the same game object as this panel.
    if (!attached_) {
        attached_ = true;
        wrapper->sussFull = [this] { finished(); };
        wrapper->skip = [this] { notice(kSkipped); };
        wrapper->fail = [this] { notice(kFailed); };
    }
    wrapper->ShowAd();
}

// Only shows the coin flying and closes the panel; the member's gold is not changed here.
void GetGold_forFree::finished() {
    if (engine::GameObject* coin = insGold.get()) {
        engine::GameObject* canvas = engine::GameObject::find("main_canvas");
        // Placed under the main canvas, not under this panel, so it can keep flying after close
        // destroys the panel.
        engine::GameObject* copy = engine::instantiate(*coin, canvas ? canvas->transform() : nullptr);
        if (copy) {
            // Removes up to the first two children. Removal must be immediate: child(0) has to be
            // the next child on the second pass, and a deferred destroy would find the same one
            // again.
            for (int i = 0; i < 2 && copy->transform()->childCount() > 0; ++i)
                copy->engine()->destroyImmediate(copy->transform()->child(0)->gameObject());
            copy->transform()->setPosition(coin->transform()->position());
            auto* fly = copy->addComponent<Move_Size_Target>();
            fly->TargetName = "gold_coin_text_pos";
            fly->BigTargetName = "gold_coin_text";
            fly->moveMode = Move_Size_Target::MoveMode::BigTarget;
        }
    }
    close();
}

// The box is made beside the panel, under the same parent, so destroying the panel does not take
// the notice with it. Its cancel control is hidden because there is nothing to choose.
void GetGold_forFree::notice(const char* text) {
    engine::Transform* parent = transform()->parent();
    auto prefab = engine::Resources::load<engine::Prefab>("Message/MessageBoxVer002");
    if (!prefab) return;
    engine::GameObject* box = engine::instantiate(*prefab, parent);
    if (auto* message = box->getComponent<MessageBoxVer002>()) {
        if (engine::GameObject* cancel = message->Cancel.get()) cancel->setActive(false);
        message->ShowText = text;
    }
    auto* canvas = box->getComponent<engine::Canvas>();
    // Reuses the box's own canvas if it has one, so a second is not added.
    if (!canvas) canvas = box->addComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 400;
    canvas->sortingLayerName = "New Layer";
}

void GetGold_forFree::ClickClose() {
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_messageYesNoVer002");
    if (!prefab || !canvas) return;
    engine::GameObject* box = engine::instantiate(*prefab, canvas->transform());
    auto* question = box->getComponentInChildren<ui_messageYesNoVer002>(true);
    if (!question) return;
    if (engine::Text* body = question->Body.get()) body->text = kQuestion;
    // Both handlers share this reference, so they can tell when the box has already gone.
    engine::Ref<engine::GameObject> held(box);
    if (engine::EventTrigger* yes = question->m_EventTrigger.get())
        yes->add(engine::EventTriggerType::PointerUp, [this, held](engine::PointerEventData&) { giveUp(held.get()); });
    if (engine::EventTrigger* no = question->m_EventTrigger_No.get())
        no->add(engine::EventTriggerType::PointerUp, [held](engine::PointerEventData&) {
            if (engine::GameObject* b = held.get()) engine::destroy(b);
        });
}

// The coin of the day goes back once, and never below nothing.
void GetGold_forFree::giveUp(engine::GameObject* box) {
    if (box) engine::destroy(box, 3);
    // The box stays for a delay after the first yes and can be pressed again; this check stops a
    // second coin from being taken.
    if (gaveUp_) return;
    gaveUp_ = true;
    Member_DataInfo& member = HubContext::member();
    // A balance of 5 becomes 4, and 0 stays 0; the member data is written in both cases.
    if (member.mbr_gold_coin > 0) member.mbr_gold_coin -= 1;
    HubContext::link().WriteMemberData();
    close();
}

void GetGold_forFree::close() {
    // The slide component is told to move before the object holding it is destroyed.
    if (auto* slide = gameObject()->getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    engine::destroy(gameObject());
}

void GetGold_forFree::bind(engine::TypeBuilder<GetGold_forFree>& type) {
    type.field("insGold", &GetGold_forFree::insGold)
        .method("ButtonClick", &GetGold_forFree::ButtonClick)
        .method("ClickClose", &GetGold_forFree::ClickClose);
}
