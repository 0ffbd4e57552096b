/*
 * Drives the prop bar: one strip, prop_club, shared by two prop tabs and two skin tabs. Opening
 * through toggle fills the strip, and each tab change goes through notian_use, which moves the
 * entries of the chosen tab into a row and parks the rest at kParkX instead of destroying them.
 * Skin entries are made the first time their tab is shown and last until des_obj empties the strip
 * on closing. notian_use also sets max_X, the left scroll limit that propUISetPos enforces each
 * frame. Which entry belongs to which skin tab is decided by the start of its object name, so
 * names matter here.
 */
#include "economy/ui_prop_manageer.h"

#include <algorithm>

#include "economy/MoldingShop.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "economy/Skin_Prop.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot_Skin.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_strips.h"
#include "state/ports/use_propPort.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/PointerDrag.h"

namespace {

constexpr float kPropSpacing = 60;
constexpr float kSkinSpacing = 110;

bool desktop() { return platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop; }

// Returns null for a null parent or an index out of range, so calls can be nested without a check
// in between, as captionOf does.
engine::GameObject* childAt(engine::GameObject* g, int index) {
    if (!g || index < 0 || index >= g->transform()->childCount()) return nullptr;
    return g->transform()->child(index)->gameObject();
}

// A tab's caption: the text on the first child of its first child.
engine::Text* captionOf(engine::GameObject* tab) {
    engine::GameObject* label = childAt(childAt(tab, 0), 0);
    return label ? label->getComponent<engine::Text>() : nullptr;
}

// Searching backwards from position 0 can match only at the very start of the string.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Gives null if the prefab does not load or there is no parent, so callers test the result.
engine::GameObject* makeUnder(const std::string& resource, engine::GameObject* parent) {
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    return prefab && parent ? engine::instantiate(*prefab, parent->transform()) : nullptr;
}

}  // namespace

void ui_prop_manageer::start() {
    if (engine::GameObject* window = engine::GameObject::find("UI_prop"))
        lerp_Move = window->getComponent<lerp_move_ani_public>();
    button.clear();
    if (engine::GameObject* club = engine::GameObject::find("UI_prop_button_club"))
        for (engine::Transform* child : club->transform()->children()) button.emplace_back(child->gameObject());
    if (!button.empty()) {
        engine::GameObject* first = button.front().get();
        // The first tab's colours are taken as the resting look of all tabs, so this must run
        // before anything highlights that tab.
        if (auto* image = first->getComponent<engine::Image>()) o_color = image->color;
        if (engine::Text* caption = captionOf(first)) o_color_text = caption->color;
    }
    propUI = engine::GameObject::find("prop_club");
    if (engine::GameObject* strip = propUI.get()) {
        OLocalPos = strip->transform()->localPosition();
        O_X = OLocalPos.x;
        // No scrolling is possible until notian_use has laid out a row and set the real limit.
        max_X = O_X;
    }
}

void ui_prop_manageer::update() {
    touch_close();
    propUISetPos();
}

// A missing slide component counts as closed.
bool ui_prop_manageer::isOpen() const {
    const lerp_move_ani_public* slide = lerp_Move.get();
    return slide && slide->go_move;
}

void ui_prop_manageer::open_prop() { toggle(1); }

void ui_prop_manageer::open_prop_Mode(int mode) { toggle(mode); }

void ui_prop_manageer::toggle(int mode) {
    if (!button.empty()) {
        engine::GameObject* first = button.front().get();
        const engine::Color white = engine::Color::white();
        tint(first, choose_color, &white);
        which_button = first;
    }
    // The slide is switched first and isOpen read afterwards, so the test below sees the new
    // state: closed means this call was a closing one and the strip is emptied.
    if (lerp_move_ani_public* slide = lerp_Move.get()) slide->set_go_move();
    if (!isOpen()) {
        des_obj();
        return;
    }
    engine::GameObject* strip = propUI.get();
    if (!strip) return;
    earth_sql_strips::ui_prop();
    // Sized before the shop and headset entries are added, so the loop over prop in notian_use
    // covers only the children present now. With five props it visits indices 0 to 4 and leaves
    // the two extra entries alone.
    prop.assign(static_cast<std::size_t>(strip->transform()->childCount()), {});
    engine::GameObject* shop = makeUnder("obj/prop_shop", strip);
    headset = makeUnder("obj/headset", strip);
    prop_shop_but = shop;
    if (shop) {
        // Parked at first; notian_use brings it in when a prop tab is shown.
        place(shop, {kParkX, 0, 0});
        shop->transform()->setLocalScale({0.5093378f, 0.5093378f, 1});
    }
    notian_use(mode);
}

void ui_prop_manageer::place(engine::GameObject* item, engine::Vector3 at) {
    if (item) item->transform()->setLocalPosition(at);
}

// Lays out the strip for one tab: 1 and 2 are the prop tabs, 3 the farm skins, and other values
// the mascot skins. It creates nothing, so the entries must exist before it is called.
void ui_prop_manageer::notian_use(int use_target) {
    engine::GameObject* strip = propUI.get();
    if (!strip) return;
    // Back to the start position, so a scroll left over from the previous tab does not carry into
    // the new row.
    strip->transform()->setLocalPosition(OLocalPos);
    which_status = use_target;
    const bool props = use_target == 1 || use_target == 2;
    const float a = props ? kPropSpacing : kSkinSpacing;
    engine::Transform* t = strip->transform();
    int n = 0;
    if (props) {
        engine::GameObject* third = nullptr;
        engine::GameObject* growth = nullptr;
        for (std::size_t k = 0; k < prop.size(); ++k) {
            engine::GameObject* item = childAt(strip, static_cast<int>(k));
            if (!item) break;
            engine::GameObject* use = childAt(item, 0);
            prop[k] = use;
            const use_propPort* button = use ? use->getComponent<use_propPort>() : nullptr;
            // The prop's first child carries the use button, and its useTarget decides the tab. An
            // entry without that button is parked on both prop tabs.
            if (button && button->useTarget() == use_target) {
                place(item, {a * static_cast<float>(n), -6.4f, 0});
                if (++n == 3) third = item;
                if (item->name() == "prop_1_100") growth = item;
            } else {
                place(item, {kParkX, 0, 0});
            }
        }
        // Skin entries made earlier in the same opening are still in the strip but lie outside
        // prop, so they are parked by name.
        for (engine::Transform* child : t->children()) {
            const std::string& name = child->gameObject()->name();
            if (startsWith(name, "Skin") || startsWith(name, "m_skin")) place(child->gameObject(), {kParkX, 0, 0});
        }
        // The tutorial's growth prop step expects it in the third place.
        if (engine::GameObject::find("Teachobj5(Clone)") && growth && third && third != growth) {
            // The two entries trade places. If the growth prop stood fifth, at x 240, the third
            // one moves there and the growth prop takes x 120. Nothing happens when the tab has
            // fewer than three props or lacks the growth prop.
            place(third, growth->transform()->localPosition());
            place(growth, {2 * a, -6.4f, 0});
        }
        place(headset.get(), {a * static_cast<float>(n), -4, 0});
        place(prop_shop_but.get(), {a * static_cast<float>(n + 1), 0, 0});
        ++n;
        // n now counts the props plus the headset. Six props put the headset at 360 and the shop
        // at 420, n is 7, and the limit becomes O_X - 180.
        max_X = n < 4 ? O_X : O_X - a * static_cast<float>(n - 4);
    } else {
        const char* prefix = use_target == 3 ? "Skin" : "m_skin";
        for (engine::Transform* child : t->children()) {
            engine::GameObject* item = child->gameObject();
            if (startsWith(item->name(), prefix)) {
                // n advances only for matching entries, so the row has no gaps: x runs 25, 135,
                // 245 and so on. The headset and prop shop entries do not match and are parked.
                place(item, {a * static_cast<float>(n++) + 25, -20, 0});
            } else {
                place(item, {kParkX, 0, 0});
            }
        }
        // Three skin entries fit without scrolling; five give 110 * 2, so 220 units of travel. The
        // molding shop entry counts as one when its name matches.
        max_X = n < 3 ? O_X : O_X - a * static_cast<float>(n - 3);
    }
    // The skin tabs leave the tab colours and NowMode as they are.
    if (!props) return;
    NowMode = use_target == 1 ? ButtonMode::Notian : ButtonMode::Nuru;
    const char* shown = use_target == 1 ? "notian_use" : "nubu_use";
    const engine::Color white = engine::Color::white();
    // Tabs are recognised by object name, so renaming these objects in the scene would stop the
    // highlight.
    for (const engine::Ref<engine::GameObject>& tab : button) {
        if (engine::GameObject* g = tab.get())
            g->name() == shown ? tint(g, choose_color, &white) : tint(g, o_color, &o_color_text);
    }
}

// Makes one skin entry in place n. A missing image, Name or Count child is simply left out; null
// comes back only when the entry itself could not be made.
engine::GameObject* ui_prop_manageer::skinItem(const std::string& resource, int n, const std::string& picture,
                                               const std::string& title, std::int32_t count) {
    engine::GameObject* item = makeUnder(resource, propUI.get());
    if (!item) return nullptr;
    place(item, {kSkinSpacing * static_cast<float>(n) + 25, -20, 0});
    if (auto* image = item->getComponent<engine::Image>()) image->sprite = engine::SpriteLoader::load(picture);
    if (engine::Transform* t = item->transform()->find("Name"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->text = title;
    if (engine::Transform* t = item->transform()->find("Count"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->text = std::to_string(count);
    return item;
}

void ui_prop_manageer::setSkin(engine::GameObject* item, const std::string& code, std::int32_t count,
                               UI_Modeling::LoadMode mode) {
    // The item must not be null; both callers skip failed entries first.
    if (auto* button = item->getComponent<Skin_Prop>()) {
        button->Skin_Code = code;
        button->AllCount = count;
        button->_GetMode = mode;
    }
}

void ui_prop_manageer::countSkins() {
    engine::GameObject* strip = propUI.get();
    if (!strip) return;
    for (engine::Transform* item : strip->transform()->children()) {
        if (auto* button = item->gameObject()->getComponent<Skin_Prop>()) {
            // Called on one entry only, the first that carries a Skin_Prop; the return ends the
            // loop there.
            button->CountJudge();
            return;
        }
    }
}

void ui_prop_manageer::Notian_Skin() {
    // Skin_Ins lets the entries be built once per opening; later visits to the tab only lay them
    // out again. des_obj clears it.
    if (!Skin_Ins && propUI) {
        Skin_Ins = true;
        NowMode = ButtonMode::Farm_Skin;
        std::vector<Sys_Farm_Skin> catalogue;
        HubContext::sysFarmSkins(catalogue);
        int n = 0;
        // Walking the catalogue rather than the owned list gives the entries catalogue order. If
        // only the second and fourth of five skins are owned, they stand at x 25 and 135 and the
        // shop at 245.
        for (const Sys_Farm_Skin& row : catalogue) {
            const auto& owned = earth_sql::pubMemberFarmSkin;
            auto skin = std::find_if(owned.begin(), owned.end(),
                                     [&](const Member_Farm_Skin& s) { return s.sfs_gu_id == row.gu_id; });
            if (skin == owned.end()) continue;
            engine::GameObject* item =
                skinItem("Notian/Skin_Prop", n, "Notian/" + row.sfs_code, row.sfs_name, skin->mfs_count);
            if (!item) continue;
            setSkin(item, row.sfs_code, skin->mfs_count, UI_Modeling::LoadMode::Farm_Skin);
            ++n;
        }
        countSkins();
        if (engine::GameObject* shop = makeUnder("ui/Skin_Molding_shop", propUI.get()))
            place(shop, {kSkinSpacing * static_cast<float>(n) + 25, -20, 0});
    }
    // Runs on every visit, after any building, so that new entries are placed and those of other
    // tabs are parked.
    notian_use(3);
}

void ui_prop_manageer::Mascot__Skin() {
    if (!Mascot_Skin_Ins && propUI) {
        Mascot_Skin_Ins = true;
        NowMode = ButtonMode::Mascot_Skin;
        int n = 0;
        for (const Sys_Mascot_Skin& row : MoldingShop::Mascot_Skins) {
            const auto& owned = earth_sql::pubMemberMascotSkin;
            auto skin = std::find_if(owned.begin(), owned.end(), [&](const Member_Mascot_Skin& s) {
                // Mascot skins are matched by code, and an empty code is refused so that two blank
                // codes do not count as a match.
                return !s.mms_code.empty() && s.mms_code == row.sms_code;
            });
            if (skin == owned.end()) continue;
            engine::GameObject* item = skinItem("Nuru_Skin/Shop/Skin_Mascot", n, "Nuru_Skin/Shop/" + skin->mms_code,
                                                row.sms_name, skin->mms_count);
            if (!item) continue;
            // notian_use shows this entry on the mascot tab only if the code begins with "m_skin".
            item->setName(skin->mms_code);
            setSkin(item, skin->mms_code, skin->mms_count, UI_Modeling::LoadMode::Mascot_Skin);
            ++n;
        }
        countSkins();
        if (engine::GameObject* shop = makeUnder("ui/Skin_Molding_shop", propUI.get())) {
            // Named this way so that the prefix test in notian_use puts this shop entry on the
            // mascot tab and not among the farm skins.
            shop->setName("m_skin");
            place(shop, {kSkinSpacing * static_cast<float>(n) + 25, -20, 0});
        }
    }
    notian_use(4);
}

void ui_prop_manageer::des_obj() {
    // Both flags must fall together with the entries; otherwise the next opening would believe the
    // skins were still there and show empty tabs.
    Skin_Ins = false;
    Mascot_Skin_Ins = false;
    if (engine::GameObject* strip = propUI.get()) {
        // The children are held in a separate list so that destroying them cannot disturb the
        // loop.
        const std::vector<engine::Transform*> items = strip->transform()->children();
        for (engine::Transform* item : items) engine::destroy(item->gameObject());
    }
    for (const engine::Ref<engine::GameObject>& tab : button) tint(tab.get(), o_color, nullptr);
    // A bar raised above the creature stage draws in the heads-up display's order again.
    if (lerp_move_ani_public* slide = lerp_Move.get())
        if (auto* canvas = slide->getComponent<engine::Canvas>()) canvas->overrideSorting = false;
}

// A null caption colour means the caption keeps the colour it has.
void ui_prop_manageer::tint(engine::GameObject* tab, const engine::Color& color, const engine::Color* caption) {
    if (!tab) return;
    if (auto* image = tab->getComponent<engine::Image>()) image->color = color;
    if (caption)
        if (engine::Text* text = captionOf(tab)) text->color = *caption;
}

void ui_prop_manageer::change_color(engine::GameObject* obj) {
    which_button = obj;
    const engine::Color white = engine::Color::white();
    for (const engine::Ref<engine::GameObject>& tab : button) {
        if (engine::GameObject* g = tab.get(); g && g != obj) tint(g, o_color, &o_color_text);
    }
    // Tinted outside the loop, so obj is highlighted even if it is not in the tab list. A null obj
    // leaves all tabs in their resting colours.
    tint(obj, choose_color, &white);
}

void ui_prop_manageer::color_to_o_color() {
    // Only the images go back to the resting colour; the captions of the other tabs are not
    // touched.
    for (const engine::Ref<engine::GameObject>& tab : button) tint(tab.get(), o_color, nullptr);
    const engine::Color white = engine::Color::white();
    tint(which_button.get(), choose_color, &white);
}

// Takes a snapshot of the tab colours for load_color. A tab without an image or caption keeps a
// default colour in its slot, so the indices stay in step with button.
void ui_prop_manageer::save_color() {
    s_color.assign(button.size(), engine::Color());
    s_text_color.assign(button.size(), engine::Color());
    for (std::size_t i = 0; i < button.size(); ++i) {
        engine::GameObject* tab = button[i].get();
        if (auto* image = tab ? tab->getComponent<engine::Image>() : nullptr) s_color[i] = image->color;
        if (engine::Text* caption = captionOf(tab)) s_text_color[i] = caption->color;
    }
}

void ui_prop_manageer::load_color() {
    // The size checks make a load without an earlier save do nothing, and cover a tab list that
    // has changed length since.
    for (std::size_t i = 0; i < button.size() && i < s_color.size() && i < s_text_color.size(); ++i)
        tint(button[i].get(), s_color[i], &s_text_color[i]);
}

void ui_prop_manageer::PropUIDrag() {
    // Dragging stays off until the tutorial is done.
    if (!HubContext::tutorialDone()) return;
    ui::dragSideways(propUI.get());
}

void ui_prop_manageer::propUISetPos() {
    engine::GameObject* strip = propUI.get();
    // No easing while the strip is held, or it would pull against the drag.
    if (!strip || touch) return;
    engine::Vector3 p = strip->transform()->localPosition();
    // Past the left limit only x is eased, by 30 % a frame: 100 units over become 70. Past the
    // right end the whole position is drawn back to OLocalPos. max_X never exceeds O_X, so only
    // one of the two applies in a frame.
    if (p.x < max_X) {
        p.x += (max_X - p.x) * 0.3f;
        strip->transform()->setLocalPosition(p);
    }
    if (p.x > O_X) strip->transform()->setLocalPosition(p + (OLocalPos - p) * 0.3f);
}

// Closes the open bar when a press lands on nothing. It stays open while a tool is in use, and
// presses do not close it until the tutorial is done.
void ui_prop_manageer::touch_close() {
    if (useingTool_) return;
    engine::Vector2 at{};
    if (desktop())
        at = engine::Input::mousePosition();
    else if (engine::Input::touchCount() == 1)
        at = engine::Input::getTouch(0).position;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !HubContext::tutorialDone() || !isOpen()) return;
    const bool pressed =
        (desktop() && engine::Input::getMouseButtonDown(0)) ||
        (engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Began);
    if (!pressed) return;
    const engine::Ray ray = camera->screenPointToRay(at);
    // A 2D collider under the pointer within 100 units means the press was meant for that object,
    // so the bar stays.
    if (engine::PhysicsSystem2D::of(*gameObject()->engine()).getRayIntersection(ray.origin, ray.direction, 100)) return;
    // open_prop toggles, and isOpen was checked above, so this call closes the bar; the mode it
    // passes is not used on that path.
    open_prop();
}

void ui_prop_manageer::bind(engine::TypeBuilder<ui_prop_manageer>& type) {
    // The string is the registered name and can differ from the member, as useing_tool does from
    // useingTool_.
    type.field("lerp_Move", &ui_prop_manageer::lerp_Move)
        .field("choose_color", &ui_prop_manageer::choose_color)
        .field("o_color", &ui_prop_manageer::o_color)
        .field("o_color_text", &ui_prop_manageer::o_color_text)
        .field("useing_tool", &ui_prop_manageer::useingTool_)
        .field("which_status", &ui_prop_manageer::which_status)
        .field("max_X", &ui_prop_manageer::max_X)
        .field("O_X", &ui_prop_manageer::O_X)
        .field("touch", &ui_prop_manageer::touch)
        .field("NowMode", &ui_prop_manageer::NowMode)
        .method("open_prop", &ui_prop_manageer::open_prop)
        .method("open_prop_Mode", &ui_prop_manageer::open_prop_Mode)
        .method("notian_use", &ui_prop_manageer::notian_use)
        .method("Notian_Skin", &ui_prop_manageer::Notian_Skin)
        .method("Mascot__Skin", &ui_prop_manageer::Mascot__Skin)
        .method("des_obj", &ui_prop_manageer::des_obj)
        .method("color_to_o_color", &ui_prop_manageer::color_to_o_color)
        .method("save_color", &ui_prop_manageer::save_color)
        .method("load_color", &ui_prop_manageer::load_color)
        .method("PropUIDrag", &ui_prop_manageer::PropUIDrag)
        .method("propUIDown", &ui_prop_manageer::propUIDown)
        .method("propUIUp", &ui_prop_manageer::propUIUp);
}
