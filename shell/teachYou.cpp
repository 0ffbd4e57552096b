/*
 * Runs a guided practice on the numbered plots without storing a step number. teachyou_open clears
 * the field and the progress flags; update then calls teach_pro, which each frame reads the plots,
 * camera, seed bar and plot panel and shows the hints that fit. Later steps of a frame may undo
 * what earlier ones showed, so their order matters. ripenCrops and endGuide carry out the last two
 * steps. After endGuide the practice normally stays open until finish_but sets exe_ to 1 and
 * clears teach_op.
 */
#include "shell/teachYou.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodCall.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider3D.h"
#include "engine/ui/Image.h"
#include "shell/ports/movePort.h"
#include "shell/ports/notian_infoPracticePort.h"
#include "shell/ports/ui_notian_infoPort.h"
#include "state/HubContext.h"

namespace {

constexpr int kPlots = 9;
// A plot object holds its touch area and shadow; a third child is its crop.
constexpr int kCropChild = 2;

// Looks the plot up by name on every call, "earth_1" to "earth_9". The result may be null, and
// callers skip such a plot.
engine::GameObject* plot(int number) { return engine::GameObject::find("earth_" + std::to_string(number)); }

// An empty reference is ignored, so a hint that is not assigned does not stop the guide.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* g = object.get()) g->setActive(shown);
}

bool shown(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* g = object.get();
    return g && g->activeSelf();
}

// Works only on objects whose transform is a RectTransform; for others the cast gives null and
// nothing changes.
void place(const engine::Ref<engine::GameObject>& object, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* g = object.get();
    auto* rect = g ? dynamic_cast<engine::RectTransform*>(g->transform()) : nullptr;
    if (!rect) return;
    rect->setAnchoredPosition(at);
    rect->setSizeDelta(size);
}

void plotSound(engine::GameObject& plotObject, bool on) {
    if (auto* sound = plotObject.getComponent<engine::AudioSource>()) sound->setEnabled(on);
}

}  // namespace

// Remembers where the camera and the text image stood, since the guide moves the image and
// teachyou_open puts both back for a new practice.
void teachYou::start() {
    if (engine::GameObject* camera = g_camera.get()) camera_o = camera->transform()->position();
    if (engine::GameObject* g = text_img.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(g->transform())) text_img_o = rect->anchoredPosition();
}

void teachYou::update() {
    if (teach_op) teach_pro();
}

// Numbers start at 1. Number 0 becomes -1 and wraps to a huge index as size_t, so the one
// upper-bound test also rejects numbers below 1.
engine::GameObject* teachYou::text(int number) const {
    const auto index = static_cast<std::size_t>(number - 1);
    return index < teach_you_text.size() ? teach_you_text[index].get() : nullptr;
}

void teachYou::showText(int number, bool on) const {
    if (engine::GameObject* g = text(number)) g->setActive(on);
}

// For hands whose animation is driven by an Animator on the parent object; gives null when the
// object, its parent or the component is absent.
engine::Animator* teachYou::animatorAbove(engine::GameObject* object) {
    engine::Transform* parent = object ? object->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->getComponent<engine::Animator>() : nullptr;
}

engine::Animator* teachYou::animatorOn(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<engine::Animator>() : nullptr;
}

bool teachYou::seedBarOpen() const {
    // The bar slides up from below the screen; it is open once its opening has played out.
    engine::GameObject* bar = ui_seed.get();
    // The state test alone would already pass while the bar is still sliding; a normalized time of
    // 1 means the clip has played through once.
    auto* animator = bar ? bar->getComponent<engine::Animator>() : nullptr;
    return animator && animator->isInState("open") && animator->normalizedTime() >= 1;
}

// Restarts the practice from any earlier state. exe_ drops to 0 before the plots get reset_info,
// so a plot that reads the flag while handling the message already sees practice mode.
void teachYou::teachyou_open() {
    teach_op = true;
    if (engine::GameObject* camera = g_camera.get()) camera->transform()->setPosition(camera_o);
    exe_ = 0;
    for (int n = 1; n <= kPlots; ++n) {
        engine::GameObject* p = plot(n);
        if (!p) continue;
        if (engine::Transform* crop = p->transform()->child(kCropChild)) engine::destroy(crop->gameObject());
        engine::sendMessage(*p, "reset_info");
    }
    if (engine::Animator* sickle = animatorOn("sickle_club")) sickle->setBool("go", false);
    if (engine::Animator* option = animatorOn("option")) option->setTrigger("go");
    // A count of 2 left from an earlier practice would keep step 2 from showing its hints, which
    // needs 0.
    if (auto* panel = HubContext::portOn<ui_notian_infoPort>("UI_notian_info")) panel->set_speed_ups(0);
    set_pos = false;
    set_exit = false;
    finish = false;
    // The state is chosen first and the animator then switched off, so the swipe does not play
    // before its step.
    if (engine::Animator* swipe = animatorAbove(ui_hand_6_3.get())) {
        swipe->play("hand_6_3");
        swipe->setEnabled(false);
    }
    // Undoes the move and resize that step 6 gives the text image.
    place(text_img, text_img_o, {100, 135});
}

// Derives the whole guide from the present scene each frame. The values read at the top serve the
// entire pass, so a change made by one step, such as the speed-up count set in ripenCrops, is seen
// by the other steps only on the next frame.
void teachYou::teach_pro() {
    if (exe_ > 0) return;
    show(teach_you_block_club, true);
    show(teachyou_mask, true);

    engine::GameObject* camera = g_camera.get();
    const float depth = camera ? camera->transform()->position().z : 0;
    int planted = 0;
    int selected = 0;
    engine::GameObject* lastPlanted = nullptr;
    for (int n = 1; n <= kPlots; ++n) {
        engine::GameObject* p = plot(n);
        if (!p) continue;
        // Child indexes start at 0, so a planted plot has at least three children: 3 > 2 counts as
        // planted, 2 does not.
        if (p->transform()->childCount() > kCropChild) {
            ++planted;
            lastPlanted = p;
        }
        // A plot counts as chosen by its enlarged scale; step 5 sets the scale back to 1, which
        // ends the choice.
        if (p->transform()->localScale().x > 1.1f) ++selected;
    }
    engine::GameObject* moveObject = GetMove.get();
    auto* cameraControl = moveObject ? moveObject->getComponent<movePort>() : nullptr;
    const bool dragging = cameraControl && cameraControl->seed_taken();
    engine::GameObject* panelObject = g_ui_notian_info.get();
    auto* panel = panelObject ? panelObject->getComponent<ui_notian_infoPort>() : nullptr;
    const bool panelOpen = panel && panel->is_open();
    const float speedUps = panel ? panel->speed_ups() : 0;

    // 1. Far away: the hint to come closer; not close enough: no guide yet.
    const bool far = depth < kFarDepth;
    // At depth -40 hint 1 shows; at -30 it is hidden but the guide still returns below; at -10 the
    // steps run. Without a camera the depth is 0, so the steps run as well.
    show(h1_sprite, far);
    showText(1, far);
    if (depth <= kGuideDepth) {
        show(h2_sprite, false);
        return;
    }
    // 2. Where to touch: an empty field, or the last planted plot.
    if (!dragging && speedUps == 0 && !panelOpen) {
        // Steps 3 and 4 may hide this hint again in the same frame, so this block must stay ahead
        // of them.
        show(h2_sprite, true);
        if (planted == 0) {
            showText(2, true);
        } else {
            showText(4, true);
            if (engine::GameObject* hand = ui_hand_2.get()) {
                // lastPlanted is set whenever planted is above 0, so it cannot be null here. Plots
                // are scanned upwards, so it is the planted plot with the highest number.
                hand->transform()->setPosition(lastPlanted->transform()->position());
                if (engine::GameObject* picture = h2_sprite.get())
                    picture->transform()->setLocalPosition({1.5f, -1, 0});
            }
        }
    }
    // 3. A plot chosen: the seed bar opens.
    if (selected > 0) {
        if (planted == 0) show(h2_sprite, false);
        showText(2, false);
        showText(4, false);
        if (engine::GameObject* bar = ui_seed.get())
            if (auto* animator = bar->getComponent<engine::Animator>()) animator->setBool("chose", true);
        if (engine::GameObject* block = engine::GameObject::find("ui_block_mid"))
            if (auto* collider = block->getComponent<engine::Collider3D>()) collider->setEnabled(false);
    }
    // 4. The seed bar open and nothing planted: drag a seed; once planted the bar closes.
    engine::Animator* seedAnimator = ui_seed.get() ? ui_seed->getComponent<engine::Animator>() : nullptr;
    engine::Animator* hand3 = ui_hand_3.get() ? ui_hand_3->getComponent<engine::Animator>() : nullptr;
    // A planted count of 0 is needed because the bar can still be open just after planting; the
    // other branch then stops the hand and closes the bar.
    if (seedBarOpen() && planted == 0) {
        show(h3_sprite, true);
        if (hand3) hand3->setEnabled(true);
        showText(3, true);
        show(h2_sprite, false);
        showText(2, false);
    } else if (planted > 0 && !dragging) {
        show(h3_sprite, false);
        if (hand3) {
            hand3->play("handpapa3");
            hand3->setEnabled(false);
        }
        // Runs after step 3, so with a crop planted and no drag under way it overrides the opening
        // requested there.
        if (seedAnimator) seedAnimator->setBool("chose", false);
    }
    // Unlike the branch above, this also closes the bar during a drag, as no empty plot remains to
    // take a seed.
    if (planted == kPlots && seedAnimator) seedAnimator->setBool("chose", false);
    // 5. The plot panel open: swipe it (noted once before the swipe).
    if (panelOpen) {
        for (int n = 1; n <= kPlots; ++n)
            if (engine::GameObject* p = plot(n)) p->transform()->setLocalScale({1, 1, 1});
        if (!set_exit) {
            show(h6_3_sprite, true);
            show(teach_you_block, true);
            if (engine::Animator* swipe = animatorOn("ui_handpapa_6-3")) swipe->setEnabled(true);
            // The place is noted once per practice; noting it every frame would make the distance
            // in step 6 measure from the moving panel and stay near zero.
            if (!set_pos) {
                t_pos = panelObject->transform()->localPosition();
                set_pos = true;
            }
        }
    } else {
        show(h4_sprite, false);
        showText(5, false);
    }
    // 6. Swiped: the hint to the speed-up control.
    if (panelOpen && set_pos && !set_exit && std::fabs(panelObject->transform()->localPosition().x - t_pos.x) > 100) {
        set_exit = true;
        show(h6_3_sprite, false);
        showText(5, true);
        show(h4_sprite, true);
        showText(7, false);
        show(teach_you_block, false);
        if (engine::Animator* swipe = animatorOn("ui_handpapa_6-3")) swipe->setEnabled(false);
        show(text_img, true);
        place(text_img, {69, 73}, {100, 100});
    }
    // 7. Sped up: every crop ripe, the sickle comes.
    if (speedUps == 1) ripenCrops();
    // 8. Harvested: the finish image.
    if (planted == 0 && shown(h5_sprite)) {
        engine::GameObject* sickle = engine::GameObject::find("sickle");
        if (sickle && sickle->transform()->localPosition().x < 46) endGuide();
    }
}

void teachYou::ripenCrops() {
    // The time is read once, so every crop is ripened against the same moment.
    const DateTime now = HubContext::now();
    for (int n = 1; n <= kPlots; ++n) {
        engine::GameObject* p = plot(n);
        if (!p || p->transform()->childCount() <= kCropChild) continue;
        if (auto* crop = p->getComponent<notian_infoPracticePort>()) crop->ripen(now);
        // Planted plots stay silent from here until finish_but enables their sounds again.
        plotSound(*p, false);
    }
    if (auto* panel = g_ui_notian_info.get() ? g_ui_notian_info->getComponent<ui_notian_infoPort>() : nullptr)
        panel->set_speed_ups(2);
    if (engine::Animator* hand = animatorAbove(ui_hand_5.get())) {
        hand->setEnabled(true);
        hand->play("hand_5");
    }
    show(h5_sprite, true);
    if (engine::Animator* sickle = animatorOn("sickle_club")) {
        sickle->setEnabled(true);
        sickle->setBool("go", true);
    }
    showText(6, true);
    showText(4, false);
    showText(5, false);
    show(h4_sprite, false);
    show(text_img, false);
    show(teach_you_block_notian, true);
}

// Shows the finish image but, while finish is unset, leaves exe_ at 0, so teach_pro keeps running
// and the practice waits for finish_but.
void teachYou::endGuide() {
    showText(6, false);
    show(h5_sprite, false);
    show(teach_you_block_club, false);
    if (engine::GameObject* mask = teachyou_mask.get())
        if (auto* cover = mask->getComponent<engine::Image>()) cover->raycastTarget = false;
    if (engine::GameObject* image = finish_img.get()) {
        image->setActive(true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) rect->setAnchoredPosition({0, 0});
    }
    if (finish) {
        exe_ = 1;
        show(teachyou_mask, false);
        show(finish_img, false);
    }
}

// Ends the practice in normal play mode: exe_ is 1 and teach_op is false before the plots are told
// to reset and reload, so plots that read the flag then no longer see a practice. The reset goes
// first because it would otherwise follow the loaded data.
void teachYou::finish_but() {
    finish = true;
    exe_ = 1;
    show(teachyou_mask, false);
    show(finish_img, false);
    show(teach_you_block_club, false);
    show(teach_you_block, false);
    show(teach_you_block_notian, false);
    teach_op = false;
    for (int n = 1; n <= kPlots; ++n) {
        engine::GameObject* p = plot(n);
        if (!p) continue;
        engine::sendMessage(*p, "reset_info");
        engine::sendMessage(*p, "load_data");
        plotSound(*p, true);
    }
}

void teachYou::bind(engine::TypeBuilder<teachYou>& type) {
    // Registered as "exe", without the underscore of the member; lookups by name must use that
    // spelling.
    type.field("exe", &teachYou::exe_)
        .field("ui_hand_1", &teachYou::ui_hand_1)
        .field("ui_hand_2", &teachYou::ui_hand_2)
        .field("ui_hand_3", &teachYou::ui_hand_3)
        .field("ui_hand_4", &teachYou::ui_hand_4)
        .field("ui_hand_5", &teachYou::ui_hand_5)
        .field("ui_hand_6_3", &teachYou::ui_hand_6_3)
        .field("h1_sprite", &teachYou::h1_sprite)
        .field("h2_sprite", &teachYou::h2_sprite)
        .field("h3_sprite", &teachYou::h3_sprite)
        .field("h4_sprite", &teachYou::h4_sprite)
        .field("h5_sprite", &teachYou::h5_sprite)
        .field("h6_3_sprite", &teachYou::h6_3_sprite)
        .field("teachyou_mask", &teachYou::teachyou_mask)
        .field("teach_you_block_club", &teachYou::teach_you_block_club)
        .field("teach_you_block", &teachYou::teach_you_block)
        .field("teach_you_block_notian", &teachYou::teach_you_block_notian)
        .field("text_img", &teachYou::text_img)
        .field("teach_you_text", &teachYou::teach_you_text)
        .field("g_camera", &teachYou::g_camera)
        .field("finish_img", &teachYou::finish_img)
        .field("GetMove", &teachYou::GetMove)
        .field("ui_seed", &teachYou::ui_seed)
        .field("g_ui_notian_info", &teachYou::g_ui_notian_info)
        .method("teachyou_open", &teachYou::teachyou_open)
        .method("teach_pro", &teachYou::teach_pro)
        .method("finish_but", &teachYou::finish_but);
}
