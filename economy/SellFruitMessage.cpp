/*
 * Sells a chosen number of one fruit for farm coins. The row given to setData supplies name, stock
 * and prices, while the input field holds the working count that buttons, typing and totals share.
 * Presses record their time; update turns long ones into repeated steps and refreshes the totals,
 * unless a small number is being typed. ConfirmSell checks the shared store and balance before it
 * changes either, then sends the harvest followed by the sale. sold_ and closing_ keep a sale from
 * running twice.
 */
#include "economy/SellFruitMessage.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "economy/NusumExchange.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/SeedData.h"
#include "model/Member_Purchase.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/SceneObjects.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

// A typed count: its digits read as a whole number; too long a number reads as the largest.
bool readCount(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    // Reading stops at the first character that is not a digit, so "12a" gives 12; text that does
    // not begin with a number is refused. On overflow from_chars leaves out untouched, which is
    // why the largest value is set by hand.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (result.ec == std::errc::result_out_of_range) out = std::numeric_limits<std::int64_t>::max();
    return result.ec == std::errc() || result.ec == std::errc::result_out_of_range;
}

// Rounds to the nearest whole number, with halves going to the even neighbour under the default
// rounding mode: 2.5 gives 2, 3.5 gives 4.
std::int64_t whole(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// The first living store row of the fruit of seed `code`.
Member_Harvest* liveRow(const std::string& code) {
    // The loop takes references, so the returned pointer leads into the shared store and a change
    // made through it changes the store. Codes are matched as in NusumExchange::HaveCount, so the
    // dialog sells from the row whose count the market listed.
    for (Member_Harvest& row : earth_sql::pubMemberHarvest) {
        if (row.mh_dead != 0) continue;
        const std::size_t first = row.mh_code.find('_');
        if (first == std::string::npos) continue;
        const std::size_t second = row.mh_code.find('_', first + 1);
        const std::string part =
            row.mh_code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if ("Seed_" + part == code) return &row;
    }
    return nullptr;
}

}  // namespace

// Fruits added or removed per repeat, growing with the hold. The time is rounded before it is
// compared: 10.4 s counts as 10 and still steps by 1, 10.6 s counts as 11 and steps by 11.
std::int32_t SellFruitMessage::heldStep(float heldSeconds) {
    const double held = std::nearbyint(static_cast<double>(heldSeconds));
    if (held > 20) return 1111;
    if (held > 15) return 111;
    if (held > 10) return 11;
    return 1;
}

// show runs here and again in start, so the dialog is filled whichever comes first. Both runs put
// the count back to kLeast.
void SellFruitMessage::setData(const SeedDataTemp& row) {
    dataTemp = row;
    show();
}

void SellFruitMessage::start() {
    ui::playSceneAudio("audio_open");
    if (!button_) button_ = gameObject()->getComponent<button_ani_public>();
    startRoutine(buttonSet());
    show();
}

engine::Routine SellFruitMessage::buttonSet() {
    co_await engine::waitSeconds(0.1);
    // The button is looked up again after the wait, as it may have gone in the meantime.
    if (button_ani_public* b = button_.get()) {
        b->o_size = {1.2f, 1.2f, 1.2f};
        b->touch_pro();
    }
}

void SellFruitMessage::show() {
    if (engine::Image* image = fruitImg.get())
        image->sprite = engine::SpriteLoader::load("fruit_false/" + dataTemp.code);
    setText(ChName, "努" + dataTemp.name);
    setText(TotalCount, std::to_string(dataTemp.Count) + " 顆");
    setCount(kLeast);
}

// The count is read from the input field at each call instead of being kept in a member. Missing
// or unreadable input counts as kLeast, a negative number as 0, and 99999999999 as 2147483647, the
// top of the 32-bit range.
std::int32_t SellFruitMessage::count() const {
    const engine::InputField* field = InputCount.get();
    std::int64_t c = 0;
    if (!field || !readCount(field->text, c)) return kLeast;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(c, 0, std::numeric_limits<std::int32_t>::max()));
}

void SellFruitMessage::setCount(std::int32_t c) {
    // Written without notification, so a count set by code does not come back as a change event.
    if (engine::InputField* field = InputCount.get()) field->setTextWithoutNotify(std::to_string(c));
    setText(SellCount, std::to_string(c));
}

void SellFruitMessage::update() {
    // With both buttons held the repeats cancel out, so neither runs.
    if (!(addDown && reduceDown)) {
        AddcountForUpdate();
        ReduceCountForUpdate();
    }
    // While OnEdit is set the totals keep their last figures and the typed text is left alone.
    if (!OnEdit) UpdateMessageInfo();
}

// Paces the repeats of a held button. A press at 0 s gives its first repeat just after 1 s; as the
// press set CD to 1, the second follows a second later, and from then on they are at least 0.05 s
// apart. UpdateTime is shared by both buttons.
bool SellFruitMessage::repeatDue(float downTime) {
    const float t = now();
    if (t - downTime <= 1 || t < UpdateTime) return false;
    UpdateTime = t + CD;
    CD = 0.05f;
    return true;
}

void SellFruitMessage::AddcountForUpdate() {
    if (!addDown || !repeatDue(AddDownTime)) return;
    // Summed in 64 bits, so a count near the 32-bit limit cannot overflow. With 95 chosen of 100
    // and a step of 11, the sum of 106 is cut to 100.
    const std::int64_t next = static_cast<std::int64_t>(count()) + heldStep(now() - AddDownTime);
    setCount(next < dataTemp.Count ? static_cast<std::int32_t>(next) : dataTemp.Count);
}

void SellFruitMessage::ReduceCountForUpdate() {
    if (!reduceDown || !repeatDue(ReduceDownTime)) return;
    // The difference may fall below zero, as with 30 - 111 = -81; kLeast is then used.
    const std::int64_t next = static_cast<std::int64_t>(count()) - heldStep(now() - ReduceDownTime);
    setCount(next < kLeast ? kLeast : static_cast<std::int32_t>(next));
}

void SellFruitMessage::AddcountDown() {
    AddDownTime = now();
    addDown = true;
    CD = 1;
}

void SellFruitMessage::AddCountUp() {
    AddUpTime = now();
    // A press shorter than a second is a tap and adds one fruit. Longer holds were already served
    // by repeatDue, which needs more than a second.
    if (AddUpTime - AddDownTime < 1 && count() < dataTemp.Count) setCount(count() + 1);
    addDown = false;
}

void SellFruitMessage::ReduceCountDown() {
    ReduceDownTime = now();
    reduceDown = true;
    CD = 1;
}

void SellFruitMessage::ReduceCountUp() {
    ReduceUptime = now();
    // The counterpart of the tap in AddCountUp, stopping at kLeast instead of the stock.
    if (ReduceUptime - ReduceDownTime < 1 && count() > kLeast) setCount(count() - 1);
    reduceDown = false;
}

// Too large a number is cut to the stock at once. A number up to 9 may be the start of a longer
// one, such as the 2 of 25, so it is left standing and OnEdit pauses the totals until least10Count
// runs.
void SellFruitMessage::CountChange() {
    engine::InputField* field = InputCount.get();
    std::int64_t c = 0;
    if (!field || !readCount(field->text, c)) return;
    if (c > dataTemp.Count)
        setCount(dataTemp.Count);
    else if (c <= 9)
        OnEdit = true;
}

// Ends the typing: the totals resume, and an empty, unreadable or too small entry is raised to
// kLeast.
void SellFruitMessage::least10Count() {
    OnEdit = false;
    engine::InputField* field = InputCount.get();
    std::int64_t c = 0;
    if (!field || !readCount(field->text, c) || c < kLeast) setCount(kLeast);
}

void SellFruitMessage::UpdateMessageInfo() {
    // One leading zero goes per call, so "007" becomes "07" and then "7" at the next update. A
    // lone "0" stays.
    if (engine::InputField* field = InputCount.get())
        if (field->text.size() > 1 && field->text.front() == '0') field->setTextWithoutNotify(field->text.substr(1));
    const double n = count();
    const std::int64_t total = whole(n * dataTemp.Price);
    setText(TotalPrice, "獲得 " + std::to_string(total) + " 豆");
    const double cost = n * dataTemp.Cost;
    // The result is measured from the rounded total. Ten fruits at a price of 2.25 and a cost of 3
    // bring 22.5, rounded to 22; against a cost of 30 that shows a loss of 8.
    if (static_cast<double>(total) < cost)
        setText(Profitl, "損失 " + std::to_string(whole(cost - static_cast<double>(total))));
    else
        setText(Profitl, "獲利 " + std::to_string(whole(static_cast<double>(total) - cost)));
}

void SellFruitMessage::ConfirmSell() {
    if (sold_ || closing_) return;
    const std::int32_t n = count();
    // Stock is checked against the store as it is now, not against dataTemp, which is a copy from
    // when the dialog was filled.
    Member_Harvest* row = liveRow(dataTemp.code);
    if (n < kLeast || !row || row->mh_count < n) {
        ui::showSceneMessage("努果數量不足");
        return;
    }
    // The gain is the count × the shown price, checked: a sum past the balance's range sells nothing.
    Member_DataInfo& member = HubContext::member();
    // Rounded the same way as in UpdateMessageInfo, so the sum credited is the sum shown for this
    // count.
    const std::int64_t gain = whole(static_cast<double>(n) * dataTemp.Price);
    // Added in 64 bits, so the check below sees the true sum and not a wrapped one.
    const std::int64_t after = static_cast<std::int64_t>(member.mbr_farm_coin) + gain;
    if (gain < 0 || after > std::numeric_limits<std::int32_t>::max()) {
        ui::showSceneMessage("豆幣已達上限");
        return;
    }
    // Set after the checks, so a refused sale can be tried again with another count.
    sold_ = true;
    // The store as the device holds it goes first (a harvest reaches the server with the farm's
    // delayed upload), so that the server has the fruit the sale takes.
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
    row->mh_count -= n;
    // Brings the market's row in line with the store; with no such row in the scene the sale goes
    // on regardless.
    if (engine::GameObject* listed = engine::GameObject::find(dataTemp.code + NusumExchange::kRowSuffix)) {
        if (auto* data = listed->getComponent<SeedData>()) {
            data->count = row->mh_count;
            if (engine::Text* text = data->Count.get()) text->text = std::to_string(row->mh_count) + " 顆";
        }
    }
    member.mbr_farm_coin = static_cast<std::int32_t>(after);
    // The server takes the fruit it holds and pays its own price; its answer's figures replace these.
    Member_Purchase sale;
    sale.mp_kind = Member_Purchase::Sale;
    sale.mp_code = dataTemp.code;
    sale.mp_count = n;
    sale.mp_cost = static_cast<std::int32_t>(gain);
    sale.mp_unit = 2;
    // Names the store row the fruit came from, as the code alone does not identify a row.
    sale.mp_stock = row->gu_id;
    HubContext::link().WriteMemberPurchase(sale);
    if (button_ani_public* b = button_.get()) b->touch_pro();

    // The canvas goes by one of two names, depending on the scene; with neither present the coins
    // are left out and the sale still stands.
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (!canvas) canvas = engine::GameObject::find("main_canvas");
    if (auto coin = engine::Resources::load<engine::Prefab>("ui/farm_coin_transaction"); coin && canvas) {
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* piece = engine::instantiate(*coin, canvas->transform());
            if (!piece) break;
            const float x = HubContext::random().range(-1.0f, 1.0f);
            const float y = HubContext::random().range(-5.0f, 5.0f);
            piece->transform()->setLocalPosition({x, y, 0});
        }
    }
    startRoutine(AudioPlay());
    close();
}

engine::Routine SellFruitMessage::AudioPlay() {
    for (int i = 0; i < 5; ++i) {
        // Five sounds with gaps of 0.1 to 0.2 s, so the series lasts about 0.5 to 1 s. The speaker
        // is looked up after each wait, and a missing one skips that sound.
        co_await engine::waitSeconds(HubContext::random().range(0.1f, 0.2f));
        engine::GameObject* speaker = engine::GameObject::find("audio_soundEffect");
        auto* source = speaker ? speaker->getComponent<engine::AudioSource>() : nullptr;
        if (source)
            if (auto clip = engine::Resources::load<engine::AudioClip>("effect/farm_sound_effect"))
                source->playOneShot(clip, 1);
    }
}

void SellFruitMessage::CloseBut() {
    // After a sale or an earlier press the dialog is already leaving, so neither the animation nor
    // the sound is repeated.
    if (closing_) return;
    if (button_ani_public* b = button_.get()) b->touch_pro();
    ui::playSceneAudio("audio_close");
    close();
}

void SellFruitMessage::close() {
    // Blocks both ConfirmSell and CloseBut from here on, as the object stays around until
    // go_die_in_3ss removes it.
    closing_ = true;
    if (!gameObject()->getComponent<go_die_in_3ss>()) gameObject()->addComponent<go_die_in_3ss>();
}

void SellFruitMessage::bind(engine::TypeBuilder<SellFruitMessage>& type) {
    type.field("fruitImg", &SellFruitMessage::fruitImg)
        .field("ChName", &SellFruitMessage::ChName)
        .field("TotalCount", &SellFruitMessage::TotalCount)
        .field("SellCount", &SellFruitMessage::SellCount)
        .field("TotalPrice", &SellFruitMessage::TotalPrice)
        .field("Profitl", &SellFruitMessage::Profitl)
        .field("InputCount", &SellFruitMessage::InputCount)
        .field("button_", &SellFruitMessage::button_)
        .field("CD", &SellFruitMessage::CD)
        .method("AddcountDown", &SellFruitMessage::AddcountDown)
        .method("AddCountUp", &SellFruitMessage::AddCountUp)
        .method("ReduceCountDown", &SellFruitMessage::ReduceCountDown)
        .method("ReduceCountUp", &SellFruitMessage::ReduceCountUp)
        .method("CountChange", &SellFruitMessage::CountChange)
        .method("least10Count", &SellFruitMessage::least10Count)
        .method("ConfirmSell", &SellFruitMessage::ConfirmSell)
        .method("CloseBut", &SellFruitMessage::CloseBut);
}
