/*
 * Fills the stage's two strips with buttons made from prefabs and opens the prop bag over the
 * stage. For items, the player's rows are first merged against the catalogue, then filtered by
 * target and laid out left to right, with the shop shortcut last. Skins are built once, on the
 * first slide, and their buttons pass pointer events to the strip's m_skin_pos, whose limit
 * follows the number of buttons. Most steps tolerate missing objects by skipping the part that
 * needs them.
 */
#include "creature/StageStrips.h"

#include <algorithm>
#include <limits>

#include "creature/m_skin_pos.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/Engine.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "model/Sys_Tool.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/MoldingShopPort.h"
#include "state/FarmTools.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/use_propPort.h"
#include "ui/lerp_move_ani_public.h"

namespace creature {
namespace {

constexpr float kItemSpacing = 55;
constexpr float kSkinSpacing = 110;
constexpr float kSkinStart = 25;

// An index outside the child list gives null, so a prefab with fewer children merely loses that
// part of its display.
engine::GameObject* childAt(engine::GameObject* g, int index) {
    if (!g || index < 0 || index >= g->transform()->childCount()) return nullptr;
    return g->transform()->child(index)->gameObject();
}

// StageLookups.h declares a function of the same name and parameters in the enclosing namespace;
// including it here would make the calls in this file ambiguous.
engine::GameObject* childOf(engine::GameObject* g, const char* path) {
    engine::Transform* t = g ? g->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void setText(engine::GameObject* g, const std::string& text) {
    if (auto* label = g ? g->getComponent<engine::Text>() : nullptr) label->text = text;
}

// `parent` must not be null. The result is null when the resource cannot be loaded, so callers
// check it before use.
engine::GameObject* makeAt(const char* resource, engine::GameObject* parent, float x) {
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    engine::GameObject* g = prefab ? engine::instantiate(*prefab, parent->transform()) : nullptr;
    if (g) g->transform()->setLocalPosition({x, 0, 0});
    return g;
}

// The names come from the shop's skin list, so the label stays empty while the shop is not
// available.
std::string skinName(const Member_Mascot_Skin& skin) {
    MoldingShopPort* shop = QelPhoton_Manager::neighbours.MoldingShop;
    return shop ? skin.skin_name(shop->Mascot_Skins()) : std::string();
}

}  // namespace

// Walking the catalogue on the outside gives its order: catalogue A, B with rows B 2, A 1, B 3
// yields A 1, B 5. The catalogue must list each id once, since a repeated id would add the same
// rows again.
std::vector<MergedTool> mergeTools(const std::vector<Member_Tool>& rows, const std::vector<std::string>& catalogue) {
    std::vector<MergedTool> merged;
    for (const std::string& tool : catalogue) {
        for (const Member_Tool& row : rows) {
            const std::string id = row.st_gu_id.toString();
            if (id != tool) continue;
            auto entry =
                std::find_if(merged.begin(), merged.end(), [&](const MergedTool& m) { return m.st_gu_id == id; });
            if (entry == merged.end())
                merged.push_back({id, row.mt_count});
            else
                entry->count += row.mt_count;
        }
    }
    return merged;
}

void buildItemStrip(engine::GameObject* root, bool clearFirst) {
    engine::GameObject* holder = childOf(root, "FmPropPos/ItiemPos");
    if (!holder) return;
    if (clearFirst) {
        // The children are collected before any is destroyed, so that the list being walked does
        // not change underfoot.
        std::vector<engine::GameObject*> old;
        for (engine::Transform* child : holder->transform()->children())
            if (child->gameObject()->name() != "music") old.push_back(child->gameObject());
        for (engine::GameObject* g : old) engine::destroy(g);
    }
    const std::vector<MergedTool> merged = mergeTools(earth_sql::pubMemberTool, earth_sql::st_gu);
    // This tests the merged rows before the target filter. A player who owns only tools for other
    // targets therefore skips this branch and gets the shortcut at the end of the function.
    if (merged.empty()) {
        makeAt("obj/prop_shop", holder, 0);
        return;
    }
    // Counts the buttons actually made, so skipped tools leave no gap: two creature items stand at
    // 0 and 55, and the shop shortcut at 110.
    int b = 0;
    for (const MergedTool& entry : merged) {
        Sys_Tool tool;
        // Only tools with target 2 belong in this strip; an id that Sys_check does not find is
        // passed over as well.
        if (!earth_sql::Sys_check(entry.st_gu_id, tool) || tool.st_target != 2) continue;
        engine::GameObject* button = makeAt("obj/Fm_Prop", holder, kItemSpacing * static_cast<float>(b));
        if (!button) continue;
        button->setName(tool.st_code);
        // The prefab's child order matters: child 0 is the icon with its use port, child 1 the
        // count and child 2 the name.
        if (engine::GameObject* use = childAt(button, 0)) {
            if (auto* icon = use->getComponent<engine::Image>())
                icon->sprite = engine::SpriteLoader::load("prop/" + FarmTools::name_change(tool.st_code));
            if (auto* port = use->getComponent<use_propPort>()) port->setUseTarget(tool.st_target);
        }
        setText(childAt(button, 1), std::to_string(entry.count));
        setText(childAt(button, 2), tool.st_name);
        ++b;
    }
    engine::GameObject* shop = makeAt("obj/Fm_prop_shop", holder, kItemSpacing * static_cast<float>(b));
    // In this scene the shortcut is still created and keeps its place, but its picture and first
    // child are switched off.
    if (shop && engine::SceneManager::activeName() == "NuTribe") {
        if (auto* image = shop->getComponent<engine::Image>()) image->setEnabled(false);
        if (engine::GameObject* first = childAt(shop, 0)) first->setActive(false);
    }
}

void clearItemHolder(engine::GameObject* root) {
    engine::GameObject* pos = childOf(root, "FmPropPos");
    if (!pos) return;
    std::vector<engine::GameObject*> gone;
    for (engine::Transform* child : pos->transform()->children()) {
        const std::string& name = child->gameObject()->name();
        // Exact names of direct children decide what stays; everything else directly below
        // "FmPropPos" goes, "ItiemPos" included.
        if (name != "Fm_prop_shop(Clone)" && name != "close_seed_but" && name != "music")
            gone.push_back(child->gameObject());
    }
    for (engine::GameObject* g : gone) engine::destroy(g);
}

void openPropBag(engine::GameObject* root, std::vector<engine::Ref<engine::GameObject>>& bookmark) {
    if (auto* bar = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer")) {
        bar->open_prop();
        bar->notian_use(2);
    }
    // The bar belongs to the farm's heads-up display, which the stage covers; it draws above
    // the stage until it is emptied.
    engine::GameObject* window = engine::GameObject::find("UI_prop");
    engine::Canvas* own = window ? window->getComponent<engine::Canvas>() : nullptr;
    engine::Canvas* stage = root ? engine::Canvas::of(*root->transform()) : nullptr;
    if (own && stage) {
        own->overrideSorting = true;
        // One above the order the stage really draws at: a stage at 5 puts the bag at 6.
        own->sortingOrder = stage->effectiveSortingOrder() + 1;
    }
    // Emptied even when the tab bar is not found, so no entries from an earlier opening remain.
    // Afterwards it lists every tab, including those that were already hidden, and the caller can
    // use it to show them again.
    bookmark.clear();
    engine::GameObject* club = engine::GameObject::find("UI_prop_button_club");
    if (!club) return;
    for (engine::Transform* child : club->transform()->children()) {
        bookmark.emplace_back(child->gameObject());
        child->gameObject()->setActive(false);
    }
}

engine::GameObject* slideSkinStrip(engine::GameObject* root, bool& built) {
    engine::GameObject* strip = childOf(root, "m_skin_pos");
    if (!strip) return nullptr;
    // Each call flips the direction, so the same button opens and closes the strip; this happens
    // before the early return for a strip already built.
    if (auto* slide = strip->getComponent<lerp_move_ani_public>()) slide->go_move = !slide->go_move;
    if (built) return nullptr;
    // Set before the holder is looked up, so a missing holder is not tried again on later calls.
    built = true;
    engine::GameObject* holder = childOf(strip, "ItiemPos");
    auto* limits = strip->getComponent<m_skin_pos>();
    if (!holder) return nullptr;
    engine::GameObject* last = nullptr;
    // Advances only for buttons that were made: the first stands at 25, the second at 135, the
    // third at 245.
    int k = 0;
    for (const Member_Mascot_Skin& skin : earth_sql::pubMemberMascotSkin) {
        if (skin.mms_code.empty()) continue;
        engine::GameObject* button =
            makeAt("Nuru_Skin/Shop/Skin_Mascot", holder, kSkinSpacing * static_cast<float>(k) + kSkinStart);
        if (!button) continue;
        last = button;
        button->setName(skin.mms_code);
        if (auto* image = button->getComponent<engine::Image>())
            image->sprite = engine::SpriteLoader::load("Nuru_Skin/Shop/" + skin.mms_code);
        setText(childOf(button, "Name"), skinName(skin));
        setText(childOf(button, "Count"), "");
        auto* trigger = button->getComponent<engine::EventTrigger>();
        if (!trigger) trigger = button->addComponent<engine::EventTrigger>();
        if (limits) {
            // The handlers keep a Ref and resolve it at each event, so an event that arrives when
            // the strip no longer resolves does nothing.
            engine::Ref<m_skin_pos> target = limits;
            trigger->add(engine::EventTriggerType::PointerDown, [target](engine::PointerEventData&) {
                if (m_skin_pos* s = target.get()) s->propUIDown();
            });
            trigger->add(engine::EventTriggerType::PointerUp, [target](engine::PointerEventData&) {
                if (m_skin_pos* s = target.get()) s->propUIUp();
            });
            trigger->add(engine::EventTriggerType::Drag, [target](engine::PointerEventData&) {
                if (m_skin_pos* s = target.get()) s->PropUIDrag();
            });
        }
        ++k;
    }
    // The limit moves by one spacing for each button beyond three: with five buttons it is O_X -
    // (550 - 330), or O_X - 220. At exactly three the formula gives O_X, which joins up with the
    // case below three.
    if (limits) limits->max_X = k < 3 ? limits->O_X : limits->O_X - (kSkinSpacing * static_cast<float>(k) - 330);
    return last;
}

}  // namespace creature
