/*
 * Builds the hub's strips of items: shop seeds, shop props, the seed bar, the prop bar and two
 * fruit strips. Each builder takes a template, walks a catalogue or the in-memory stock, and makes
 * copies side by side. The children of a copy are filled by fixed index, so the child order of the
 * templates must match the numbers used here; children or components that are missing are passed
 * over. The counts shown come from earth_sql's lists in memory, and the seed bar keeps its
 * pictures in a cache that reset empties.
 */
#include "state/earth_sql_strips.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/LocalDatabase.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "model/TableMapper.h"
#include "state/FarmTools.h"
#include "state/HubContext.h"
#include "state/PropUse.h"
#include "state/earth_sql.h"
#include "state/ports/fruit_touchPort.h"
#include "state/ports/seed_commodityPort.h"
#include "state/ports/ui_elf_managerPort.h"
#include "state/ports/ui_seed_managerPort.h"
#include "state/ports/ui_shop_managerPort.h"
#include "state/ports/use_propPort.h"

namespace {

// The x of an object in the frame of another (under its position, rotation and scale).
float xUnder(const engine::Transform& frame, const engine::Transform& object) {
    // Undoing the frame's rotation and then its scale turns a distance in the world into the
    // frame's own units: 6 to the right of an unrotated frame with scale 2 gives 3. A scale of 0
    // gives 0 instead of a division by zero.
    const engine::Vector3 rel = frame.rotation().inverse().rotate(object.position() - frame.position());
    const float scale = frame.lossyScale().x;
    return scale != 0 ? rel.x / scale : 0;
}

// Null for a missing item or an index past the last child, which lets the helpers below do nothing
// instead of failing. The index must not be negative.
engine::GameObject* childOf(engine::GameObject* item, int index) {
    if (!item || index >= item->transform()->childCount()) return nullptr;
    engine::Transform* t = item->transform()->child(index);
    return t ? t->gameObject() : nullptr;
}

void setText(engine::GameObject* item, int index, const std::string& text) {
    if (engine::GameObject* c = childOf(item, index)) {
        if (auto* label = c->getComponent<engine::Text>()) label->text = text;
    }
}

engine::Text* textOf(engine::GameObject* item, int index) {
    engine::GameObject* c = childOf(item, index);
    return c ? c->getComponent<engine::Text>() : nullptr;
}

void setPicture(engine::GameObject* item, int index, const std::string& path) {
    if (engine::GameObject* c = childOf(item, index)) {
        if (auto* image = c->getComponent<engine::Image>()) image->sprite = engine::SpriteLoader::load(path);
    }
}

// Scale and position are local to the parent, so they are set once the copy hangs under it. A null
// parent gives a copy without one, and null comes back when the copy could not be made.
engine::GameObject* copyUnder(const engine::GameObject& original, engine::GameObject* parent, engine::Vector3 position,
                              engine::Vector3 scale) {
    engine::GameObject* item = engine::instantiate(original, parent ? parent->transform() : nullptr);
    if (!item) return nullptr;
    item->transform()->setLocalScale(scale);
    item->transform()->setLocalPosition(position);
    return item;
}

// Catalogue rows in shop order: sort number first, the latest change first among equals.
template <class T> std::vector<T> shopOrder(const char* table) {
    // T has to be the row type of the named table. The connection is opened only if none is held.
    std::vector<T> rows;
    std::string error;
    LocalDatabase& db = earth_sql::database();
    if ((!db.GetSQLitecon() && !db.open(error)) ||
        !TableMapper::query(*db.GetSQLitecon(),
                            std::string("select * from ") + table + " order by sort_number asc, mod_time desc", {},
                            rows, error)) {
        engine::Log::error("local database: " + error);
        // Drops rows read before the failure, so callers get either the full catalogue or an empty
        // one.
        rows.clear();
    }
    return rows;
}

// The cache is created on first use and keyed by seed code. It outlives the bar it was filled for,
// until reset clears it.
std::map<std::string, engine::SpritePtr>& seedPictures() {
    static std::map<std::string, engine::SpritePtr> cache;
    return cache;
}

}  // namespace

// LoadImgOK is left as it is. The seed bar also checks that a code is really in the cache, so
// after a reset the pictures are simply loaded again.
void earth_sql_strips::reset() { seedPictures().clear(); }

void earth_sql_strips::shop_get_data_2(engine::GameObject& shopPanel) {
    auto* shop = shopPanel.getComponent<ui_shop_managerPort>();
    engine::GameObject* templ = shop ? shop->show_item() : nullptr;
    engine::GameObject* parent = engine::GameObject::find("itiem_pos");
    if (!templ) return;
    const auto seeds = shopOrder<Sys_Seed>("Sys_Seed");
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const Sys_Seed& seed = seeds[i];
        // The place follows the row's index, 80 units apart: the third seed stands at x 160.
        engine::GameObject* item = copyUnder(*templ, parent, {80.0f * static_cast<float>(i), 0, 0}, {1, 1, 1});
        if (!item) continue;
        // Stays 0 for a seed the player has no record of, so the shop lists it all the same.
        // Otherwise the first matching record gives the count.
        std::int32_t held = 0;
        if (earth_sql::pubMemberSeeds) {
            for (const Member_Seed& s : *earth_sql::pubMemberSeeds) {
                if (s.ss_gu_id == seed.gu_id) {
                    held = s.ms_count;
                    break;
                }
            }
        }
        setPicture(item, 0, "100x100/" + seed.ss_code);
        setText(item, 1, seed.ss_name);
        setText(item, 8, std::to_string(held));
        setText(item, 3, "$" + std::to_string(seed.ss_price));
        if (engine::GameObject* card = childOf(item, 5)) {
            if (auto* c = card->getComponent<seed_commodityPort>()) {
                c->setPriceUnit(seed.price_unit);
                c->setShopManager(&shopPanel);
                c->setFruitCode(seed.ss_code);
            }
        }
        // Only rows priced in gold change the coin picture; the others keep the one from the
        // template.
        if (seed.price_unit == 1) setPicture(item, 4, "prop/gold_coin");
    }
}

void earth_sql_strips::shop_prop_get(engine::GameObject& shopPanel) {
    // The template comes from the shop manager found by name; the panel passed in is only handed
    // on to the cards.
    auto* shop = HubContext::portOn<ui_shop_managerPort>("ui_shop_manager");
    engine::GameObject* templ = shop ? shop->show_item() : nullptr;
    engine::GameObject* parent = engine::GameObject::find("itiem_pos");
    if (!templ) return;
    // Counts the props listed, not the rows read, so hidden props leave no gap: shown, hidden,
    // shown end up at x 0 and 80.
    int k = 0;
    for (const Sys_Tool& tool : shopOrder<Sys_Tool>("Sys_Tool")) {
        if (tool.st_show != 0) continue;
        engine::GameObject* item = copyUnder(*templ, parent, {80.0f * static_cast<float>(k++), 0, 0}, {1, 1, 1});
        if (!item) continue;
        std::string name;
        // The name comes from the hub's parallel code and name lists, not from the row itself. A
        // code missing there leaves the label empty.
        for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_name.size(); ++i) {
            if (earth_sql::st_code[i] == tool.st_code) {
                name = earth_sql::st_name[i];
                break;
            }
        }
        setText(item, 1, name);
        const std::string value = std::to_string(tool.st_value);
        // Unit 2 is shown as hours and unit 1 as a percentage, so a value of 6 reads (6hr) or
        // (6%). Other units show nothing.
        setText(item, 2, tool.st_unit == 2 ? "(" + value + "hr)" : tool.st_unit == 1 ? "(" + value + "%)" : "");
        setPicture(item, 0, "prop/" + FarmTools::name_change(tool.st_code));
        setText(item, 3, "$" + std::to_string(tool.st_price));
        // The stock in memory is the live copy; the local table follows it.
        setText(item, 8, std::to_string(PropUse::held(earth_sql::pubMemberTool, tool.gu_id.toString())));
        if (engine::GameObject* card = childOf(item, 5)) {
            if (auto* c = card->getComponent<seed_commodityPort>()) {
                c->setPriceUnit(tool.price_unit);
                c->setShopManager(&shopPanel);
                c->setFruitCode(tool.st_code);
            }
        }
    }
}

void earth_sql_strips::get_player_seed_data() {
    auto* bar = HubContext::portOn<ui_seed_managerPort>("ui_seed_manager");
    engine::GameObject* templ = bar ? bar->seed_bag() : nullptr;
    engine::GameObject* parent = engine::GameObject::find("seed_club");
    std::vector<Sys_Seed> seeds;
    // The stock pointer must be tested before the loops dereference it; without stock, template or
    // catalogue the bar stays as it is.
    if (!templ || !earth_sql::pubMemberSeeds || !HubContext::sysSeeds(seeds)) return;
    int n = 0;
    for (const Sys_Seed& seed : seeds) {
        // The outer loop gives the bags the catalogue's order, and the inner one makes a bag for
        // each record that still holds seeds.
        for (const Member_Seed& held : *earth_sql::pubMemberSeeds) {
            if (held.ss_gu_id != seed.gu_id || held.ms_count <= 0) continue;
            // n rises with each bag asked for, so seeds without stock take no place: the third bag
            // stands at x 146.2.
            engine::GameObject* bag =
                copyUnder(*templ, parent, {73.1f * static_cast<float>(n++), 0, 0}, {0.6f, 0.6f, 1});
            if (!bag) continue;
            bag->setName(seed.ss_code);
            auto& cache = seedPictures();
            auto cached = cache.find(seed.ss_code);
            engine::SpritePtr picture;
            // A cached picture is used only after an earlier run has set LoadImgOK and only if
            // this code is in the cache. In other cases it is loaded and stored under the code,
            // replacing an older entry.
            if (earth_sql::LoadImgOK && cached != cache.end()) {
                picture = cached->second;
            } else {
                picture = engine::SpriteLoader::load("100x100/" + seed.ss_code);
                cache[seed.ss_code] = picture;
            }
            if (auto* image = bag->getComponent<engine::Image>()) image->sprite = picture;
            setText(bag, 0, std::to_string(held.ms_count));
            setText(bag, 1, seed.ss_name);
        }
    }
    earth_sql::LoadImgOK = true;
}

// Refreshes the prop bar in place. Items are named after their prop code, so a later call finds
// them and updates the count instead of adding a second item.
void earth_sql_strips::ui_prop() {
    engine::GameObject* club = engine::GameObject::find("prop_club");
    if (!club) return;
    // One running total per entry of st_gu, because a prop can have several stock records: records
    // of 2 and 3 show 2 first and then 5. The 64-bit sum leaves room for adding 32-bit counts.
    std::vector<std::int64_t> totals(earth_sql::st_gu.size(), 0);
    int made = 0;
    for (const Member_Tool& record : earth_sql::pubMemberTool) {
        const std::string prop = record.st_gu_id.toString();
        int entry = -1;
        for (std::size_t i = 0; i < earth_sql::st_gu.size(); ++i) {
            if (earth_sql::st_gu[i] == prop) entry = static_cast<int>(i);
        }
        // Without a place in both lists there is no code to name the item with, so the record is
        // passed over.
        if (entry < 0 || static_cast<std::size_t>(entry) >= earth_sql::st_code.size()) continue;
        const auto e = static_cast<std::size_t>(entry);
        totals[e] += record.mt_count;
        const std::string& code = earth_sql::st_code[e];
        engine::GameObject* existing = nullptr;
        for (int c = 0; c < club->transform()->childCount(); ++c) {
            engine::GameObject* item = club->transform()->child(c)->gameObject();
            if (item->name() == code) existing = item;
        }
        if (existing) {
            setText(existing, 1, std::to_string(totals[e]));
            continue;
        }
        // A new item needs a positive total, while one already in the bar was updated above even
        // if its total is 0.
        if (totals[e] <= 0) continue;
        auto prefab = engine::Resources::load<engine::Prefab>("obj/prop");
        engine::GameObject* item = prefab ? engine::instantiate(*prefab, club->transform()) : nullptr;
        if (!item) continue;
        item->transform()->setLocalScale({0.6f, 0.6f, 1});
        item->transform()->setLocalPosition({67.0f * static_cast<float>(made++), -4.3f, 0});
        item->setName(code);
        setText(item, 1, std::to_string(totals[e]));
        setText(item, 2, e < earth_sql::st_name.size() ? earth_sql::st_name[e] : std::string());
        setPicture(item, 3, "prop/" + FarmTools::name_change(code));
        if (engine::GameObject* button = childOf(item, 0)) {
            // The targets are kept as text; a missing entry, or one that does not start with a
            // number, gives 0.
            if (auto* use = button->getComponent<use_propPort>())
                use->setUseTarget(e < earth_sql::st_target.size() ? std::atoi(earth_sql::st_target[e].c_str()) : 0);
        }
    }
}

// Fills a panel with the player's live fruit and returns the number of items made. A panel named
// ui_FalseToTrue is the exchange view: its items go under fruit_pos when that child exists, and
// are drawn differently further down.
std::int32_t earth_sql_strips::UI_elf_eat_fruit(engine::GameObject& panel) {
    const bool exchange = panel.name() == "ui_FalseToTrue";
    engine::GameObject* parent = &panel;
    if (exchange) {
        engine::Transform* pos = panel.transform()->find("fruit_pos");
        if (pos) parent = pos->gameObject();
    }
    std::vector<Sys_Seed> seeds;
    // The list may stay empty; the fruit still appears then, only with its name label left as the
    // prefab has it.
    HubContext::sysSeeds(seeds);
    auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_bellyFruit");
    std::int32_t count = 0;
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest) {
        // Empty and dead rows take no place either, since count rises only for items really made:
        // with rows of 4, 0 and 2 the last one stands at x 70.
        if (row.mh_count <= 0 || row.mh_dead != 0) continue;
        engine::GameObject* item = prefab ? engine::instantiate(*prefab, parent->transform()) : nullptr;
        // Stops at the first item that cannot be made; the result then covers the ones already
        // placed.
        if (!item) break;
        item->transform()->setLocalScale({0.77f, 0.77f, 0.77f});
        item->transform()->setLocalPosition({static_cast<float>(count) * 70.0f, 0, 0});
        ++count;
        // Picture and name go by the seed code derived here, while the touch component further
        // down receives the row's full harvest code.
        const std::string seedCode = Member_Harvest::SeedCodeOf(row.mh_code);
        setPicture(item, 1, "fruit_false/" + seedCode);
        auto seed = std::find_if(seeds.begin(), seeds.end(), [&](const Sys_Seed& s) { return s.ss_code == seedCode; });
        if (seed != seeds.end()) setText(item, 2, "努" + seed->ss_name);
        setText(item, 3, std::to_string(row.mh_count));
        engine::GameObject* touch = childOf(item, 4);
        if (touch) {
            if (auto* t = touch->getComponent<fruit_touchPort>()) t->setFruitCode(row.mh_code);
        }
        // Looks an image up by child index and gives null if the child or the component is
        // missing, so each use below tests the result.
        auto imageOf = [&](int index) {
            engine::GameObject* c = childOf(item, index);
            return c ? c->getComponent<engine::Image>() : nullptr;
        };
        if (exchange) {
            // Turns off only the image component; the object itself and its touch component stay
            // active.
            if (engine::Image* image = imageOf(4)) image->setEnabled(false);
            if (engine::Image* background = imageOf(0)) background->setEnabled(false);
            if (engine::Text* name = textOf(item, 2)) name->color = engine::Color::white();
            if (engine::Text* number = textOf(item, 3)) number->color = engine::Color::white();
        } else if (engine::Image* image = imageOf(4)) {
            image->setEnabled(true);
        }
    }
    return count;
}

// Fills the status panel's strip with the fruit that is not dead and adds up all_fruit_count on
// the way. Items are added to whatever the strip already holds.
void earth_sql_strips::UI_elf_open() {
    auto* panel = HubContext::portOn<ui_elf_managerPort>("UI_elf_manager");
    engine::GameObject* original = panel ? panel->fruitItem() : nullptr;
    engine::GameObject* strip = panel ? panel->fruitStrip() : nullptr;
    if (!original || !strip) {
        engine::Log::error("UI_elf_open: the status panel's fruit strip is missing");
        return;
    }
    std::vector<Sys_Seed> seeds;
    HubContext::sysSeeds(seeds);
    // Cleared before the loop adds to it, or opening the panel again would count the fruit twice.
    earth_sql::all_fruit_count = 0;
    // The items' x is measured under the strip's mask, which stays put while the strip scrolls.
    engine::GameObject* maskObject = engine::GameObject::find("mask_fruit");
    // Without a mask the strip itself serves as the frame of reference.
    const engine::Transform& mask = maskObject ? *maskObject->transform() : *strip->transform();
    float firstX = 0;
    engine::GameObject* firstItem = nullptr;
    int n = 0;
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest) {
        // Only dead rows are skipped here; a row with a count of 0 still gets an item, unlike in
        // UI_elf_eat_fruit.
        if (row.mh_dead != 0) continue;
        engine::GameObject* item = engine::instantiate(*original, strip->transform());
        if (!item) break;
        // Switched on explicitly, so the original can stay hidden in the panel.
        item->setActive(true);
        // Set in world coordinates, 0.63 apart from the strip's own position: the third item
        // stands 1.26 to the right of it.
        item->transform()->setPosition(strip->transform()->position() +
                                       engine::Vector3{0.63f * static_cast<float>(n), 0, 0});
        const float x = xUnder(mask, *item->transform());
        // The first item is remembered once and stays the left end for the whole loop.
        if (n == 0) {
            firstX = x;
            firstItem = item;
        }
        // Reports the first and the latest item on each pass, so after the last one the panel
        // knows both ends of the strip. With no fruit to show it is not called at all.
        panel->stripLimits(firstX, firstItem, x, item);
        ++n;
        const std::string seedCode = Member_Harvest::SeedCodeOf(row.mh_code);
        setPicture(item, 0, "fruit_false/" + seedCode);
        auto seed = std::find_if(seeds.begin(), seeds.end(), [&](const Sys_Seed& s) { return s.ss_code == seedCode; });
        if (seed != seeds.end()) setText(item, 1, "迷你" + seed->ss_name);
        setText(item, 2, std::to_string(row.mh_count));
        // Adds the number of fruits, not of items: rows of 4 and 2 make 6.
        earth_sql::all_fruit_count += row.mh_count;
    }
}
