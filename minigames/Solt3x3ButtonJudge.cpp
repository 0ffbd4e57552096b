/*
 * Each frame turns the slot machine's public state into the pictures of its two buttons and sets
 * the sorting order of two farm canvases. start() raises both canvases and saves the raised
 * values; order() works from these, so start() has to run first.
 */
#include "minigames/Solt3x3ButtonJudge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "farm/FarmCamera.h"
#include "minigames/Solt3x3.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// Assigns only a picture that differs; an entry past the end of the list leaves the button as it
// is.
void show(engine::Image* image, const std::vector<engine::SpritePtr>& pictures, std::size_t entry) {
    if (image && entry < pictures.size() && image->sprite != pictures[entry]) image->sprite = pictures[entry];
}

}  // namespace

void Solt3x3ButtonJudge::start() {
    GetSolt = getComponent<Solt3x3>();
    FarmCamera::MoveEnable = false;
    if (engine::GameObject* bar = engine::GameObject::find("UI_Status")) {
        UI_Status = bar->getComponent<engine::Canvas>();
        if (engine::Transform* back = bar->transform()->find("MainBackGround"))
            MainBackGround = back->gameObject()->getComponent<engine::Canvas>();
    }
    // The saved value is the raised one: a canvas at 3 goes to 53, so order(0) gives 53 and
    // order(kRaise) gives 3 again.
    if (engine::Canvas* c = UI_Status.get()) OrderSave1 = c->sortingOrder += kRaise;
    if (engine::Canvas* c = MainBackGround.get()) OrderSave2 = c->sortingOrder += kRaise;
}

void Solt3x3ButtonJudge::order(int lowered) {
    if (engine::Canvas* c = UI_Status.get()) c->sortingOrder = OrderSave1 - lowered;
    if (engine::Canvas* c = MainBackGround.get()) c->sortingOrder = OrderSave2 - lowered;
}

void Solt3x3ButtonJudge::update() {
    if (const Solt3x3* slot = GetSolt.get()) {
        std::size_t entry = 2;
        // The first match wins: auto play covers every other state, and AniCount, which starts at
        // 10, is tested before ForcedStop.
        if (slot->AutoPlay)
            entry = 2;
        else if (slot->OnBingoAni)
            entry = 1;
        else if (slot->AniCount >= 9)
            entry = 0;
        else if (slot->ForcedStop)
            entry = 1;
        show(b_Start.get(), StartImg, entry);
        show(b_Auto.get(), AutoImg, slot->AutoPlay ? 1 : 0);
    }
    const auto* slide = getComponent<lerp_move_ani_public>();
    // Raised only while the slide component has go_move set; without that component the canvases
    // keep their initial order.
    order(slide && slide->go_move ? 0 : kRaise);
}

void Solt3x3ButtonJudge::onDestroy() {
    FarmCamera::MoveEnable = true;
    order(kRaise);
}

void Solt3x3ButtonJudge::bind(engine::TypeBuilder<Solt3x3ButtonJudge>& type) {
    type.field("b_Start", &Solt3x3ButtonJudge::b_Start)
        .field("b_Auto", &Solt3x3ButtonJudge::b_Auto)
        .field("StartImg", &Solt3x3ButtonJudge::StartImg)
        .field("AutoImg", &Solt3x3ButtonJudge::AutoImg);
}
