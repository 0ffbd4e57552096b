/*
 * Lists the catalogue's seeds with stock and price, after a bounded wait when the catalogue is due
 * for a refresh. start either opens the list or asks for the refresh; in the latter case update
 * opens it once NeedWait falls, through setNeedWait or the timeout. Opening is latched by OneShot
 * and builds the rows from the static price helpers and the shared harvest store. update also
 * springs a list scrolled too far back between MinY and MaxY, unless touch is set.
 */
#include "economy/NusumExchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/SeedData.h"
#include "model/Sys_Seed.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/PointerDrag.h"

namespace {

// Share of the overshoot taken back at each update.
constexpr float kSpring = 0.3f;
// Rows that need no scrolling; seeds beyond this number add scroll range.
constexpr int kRowsShown = 6;

float engineTime() { return static_cast<float>(engine::Time::time()); }

// Taken to the hundredth, halves to the even neighbour.
float hundredth(double v) { return static_cast<float>(std::nearbyint(v * 100) / 100); }

// Writes the fewest digits that read back as the same float: 2.5f gives "2.5", not "2.500000".
std::string shortest(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// The second piece of a fruit code split at "_" ("Small_Mango" → "Mango").
std::string fruitPart(const std::string& code) {
    // A code without "_" gives empty text, and a third piece is dropped: "Small_Mango_X" still
    // gives "Mango".
    const std::size_t first = code.find('_');
    if (first == std::string::npos) return std::string();
    const std::size_t second = code.find('_', first + 1);
    return code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// The price share of one fruit plus the growing length in units of 60, counted from 60 up: with
// OneFruit 3, a length of 90 gives 3 + 1.5 = 4.5, while 59 leaves 3.
double base(const Sys_Seed& seed, float OneFruit) {
    double b = OneFruit;
    if (seed.ss_grow_length >= 60) b += seed.ss_grow_length / 60.0;
    return b;
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// Compares clock hours, not elapsed time: 09:59 against 10:00 is due, 10:01 against 10:59 is not.
// A last refresh dated after today is not due either.
bool NusumExchange::refreshDue(const std::string& lastRefresh, DateTime now) {
    DateTime last;
    if (!LocalInfo::readTime(lastRefresh, last)) return true;
    if (last.date() < now.date()) return true;
    return last.date() == now.date() && last.hour() < now.hour();
}

float NusumExchange::oneFruit(const Sys_Seed& seed) {
    // A seed without fruit has no price rather than a division by zero.
    if (seed.ss_harvest_count <= 0) return 0;
    // A price of 120 with a harvest count of 4 gives 120 / 40 = 3.
    return static_cast<float>(seed.ss_price) / static_cast<float>(seed.ss_harvest_count * 10.0);
}

// With a base of 4.5 and odds of 2 the price is 9, against a CostPrice of 13.5; the two meet at
// odds of 3.
float NusumExchange::RealPrice(float OneFruit, const Sys_Seed& seed) {
    if (seed.ss_harvest_count <= 0) return 0;
    return static_cast<float>(seed.ss_odds.toDouble() * base(seed, OneFruit));
}

float NusumExchange::CostPrice(float OneFruit, const Sys_Seed& seed) {
    if (seed.ss_harvest_count <= 0) return 0;
    return static_cast<float>(3 * base(seed, OneFruit));
}

std::int32_t NusumExchange::HaveCount(const std::string& code) {
    // The store code "Small_Mango" matches the seed "Seed_Mango". The first living match decides;
    // the counts of further rows are not added to it.
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest)
        if (row.mh_dead == 0 && "Seed_" + fruitPart(row.mh_code) == code) return row.mh_count;
    return 0;
}

void NusumExchange::start() {
    if (engine::Transform* club = transform()->find("Allobj/Mask/SeedClub")) {
        // The list's starting height becomes its lower scroll limit, so it is read before
        // InsSeedInfo derives MaxY from it.
        MinY = club->localPosition().y;
        if (!SeedClub) SeedClub = club->gameObject();
    }
    const LocalInfo local = earth_sql::LoadLoacalInfo();
    if (refreshDue(local.CheckSysSeedUpdate, HubContext::now())) CallUpdateSysSeedInfo();
    // With a refresh pending, update does the opening later.
    if (!NeedWait) open();
}

void NusumExchange::CallUpdateSysSeedInfo() {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->UpdateSysSeed();
    earth_sql::InsUI(earth_sql::kOverlayResource);
    // The wait begins even when there is no link to ask; the timeout in update then ends it.
    NeedWait = true;
    waitUntil_ = engineTime() + kRefreshTimeout;
}

// The hub clears the wait when the refreshed catalogue has been stored: only then is the
// refresh remembered, so a failed one is tried again on the next opening.
void NusumExchange::setNeedWait(bool wait) {
    // Just the step from waiting to not waiting stores a time. An answer that arrives after the
    // timeout finds NeedWait already false and stores none.
    if (NeedWait && !wait) {
        LocalInfo local = earth_sql::LoadLoacalInfo();
        local.CheckSysSeedUpdate = LocalInfo::timeText(HubContext::now());
        earth_sql::ChangeLocalInfo(local);
    }
    NeedWait = wait;
}

void NusumExchange::update() {
    // The timeout clears NeedWait directly, not through setNeedWait, so no refresh time is stored.
    // It also takes down the loading overlay, which would otherwise stay over the opened market.
    if (NeedWait && engineTime() >= waitUntil_) {
        if (engine::GameObject* overlay = engine::GameObject::find(earth_sql::kOverlayObject))
            overlay->engine()->destroy(overlay);
        NeedWait = false;
    }
    if (!NeedWait && !OneShot) open();
    spring();
}

void NusumExchange::open() {
    // Keeps update from opening again: InsSeedInfo adds rows without removing earlier ones, so a
    // second run would double the list.
    OneShot = true;
    if (auto* slide = gameObject()->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    InsSeedInfo();
}

void NusumExchange::InsSeedInfo() {
    std::vector<Sys_Seed> seeds;
    HubContext::sysSeeds(seeds);
    // The size becomes an int before the subtraction, so a short list goes negative instead of
    // wrapping. At a spacing of 63, ten seeds allow 4 × 63 = 252 units of scroll; four seeds would
    // give -126 and are held at MinY.
    MaxY = std::max(MinY, MinY + Spacing * static_cast<float>(static_cast<int>(seeds.size()) - kRowsShown));

    std::vector<SeedDataTemp> rows;
    for (const Sys_Seed& seed : seeds) {
        const float one = oneFruit(seed);
        SeedDataTemp row;
        row.code = seed.ss_code;
        row.name = seed.ss_name;
        row.Count = HaveCount(seed.ss_code);
        row.Price = hundredth(RealPrice(one, seed));
        row.Cost = hundredth(CostPrice(one, seed));
        row.odds = seed.ss_odds.toFloatViaText();
        row.old_odds = seed.ss_old_odds.toFloatViaText();
        rows.push_back(row);
    }
    // A stable sort, so fruits held in equal number keep their catalogue order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SeedDataTemp& a, const SeedDataTemp& b) { return a.Count > b.Count; });

    const engine::GameObject* templ = SeedInfoObj.get();
    engine::GameObject* club = SeedClub.get();
    if (!templ || !club) return;
    // Rows are placed downwards from the template's own position: the third one sits 2 × Spacing
    // below it.
    const engine::Vector3 origin = templ->transform()->localPosition();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const SeedDataTemp& row = rows[k];
        engine::GameObject* copy = engine::instantiate(*templ, club->transform());
        if (!copy) return;
        // The sale dialog finds the row by this name to correct its count after a sale.
        copy->setName(row.code + kRowSuffix);
        copy->transform()->setLocalPosition(origin - engine::Vector3{0, Spacing * static_cast<float>(k), 0});
        copy->setActive(true);
        auto* data = copy->getComponent<SeedData>();
        if (!data) continue;
        setText(data->Name.get(), "努" + row.name);
        setText(data->Price.get(), shortest(row.Price) + "豆幣");
        setText(data->Count.get(), std::to_string(row.Count) + " 顆");
        if (engine::Image* image = data->FruitImg.get())
            image->sprite = engine::SpriteLoader::load("fruit_false/" + row.code);
        data->price = row.Price;
        data->count = row.Count;
        data->code = row.code;
        data->dataTemp = row;
        // Fewer than 10, or a fruit with no price, cannot be sold.
        if (row.Count < 10 || row.Price <= 0)
            if (engine::GameObject* button = data->ButtonImg.get()) button->setActive(false);
    }
}

void NusumExchange::spring() {
    engine::GameObject* club = SeedClub.get();
    // While touch is set the pull rests, as it would work against the drag.
    if (!club || touch) return;
    engine::Vector3 p = club->transform()->localPosition();
    // A list 100 units below MinY moves 30 at the first update and 21 at the next, so it slows as
    // it nears the limit.
    if (p.y < MinY) p.y += (MinY - p.y) * kSpring;
    if (p.y > MaxY) p.y += (MaxY - p.y) * kSpring;
    club->transform()->setLocalPosition(p);
}

void NusumExchange::SeedClubDrag() { ui::dragUpright(SeedClub.get()); }

void NusumExchange::CloseShop() {
    // The market leaves the stack, which brings its stall back; the stall then closes as well,
    // bringing back the window under it (the chooser).
    if (auto* own = getComponent<lerp_move_ani_public>()) own->CloseButPro();
    if (engine::GameObject* stall = Stall.get())
        if (auto* slide = stall->getComponent<lerp_move_ani_public>()) slide->CloseButPro();
    // Under the new name, a search for kObject no longer matches this closing market.
    gameObject()->setName("Destroy_In3Time");
}

void NusumExchange::bind(engine::TypeBuilder<NusumExchange>& type) {
    type.field("NeedWait", &NusumExchange::NeedWait)
        .field("OneShot", &NusumExchange::OneShot)
        .field("SeedInfoObj", &NusumExchange::SeedInfoObj)
        .field("SeedClub", &NusumExchange::SeedClub)
        .field("Spacing", &NusumExchange::Spacing)
        .field("MinY", &NusumExchange::MinY)
        .field("MaxY", &NusumExchange::MaxY)
        .field("touch", &NusumExchange::touch)
        .method("CallUpdateSysSeedInfo", &NusumExchange::CallUpdateSysSeedInfo)
        .method("InsSeedInfo", &NusumExchange::InsSeedInfo)
        .method("CloseShop", &NusumExchange::CloseShop)
        .method("SeedClubDrag", &NusumExchange::SeedClubDrag)
        .method("propUIDown", &NusumExchange::propUIDown)
        .method("propUIUp", &NusumExchange::propUIUp);
}
