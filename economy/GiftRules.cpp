/*
 * Holds the arithmetic, texts and order records of the gift exchange, plus the download of a
 * gift's picture. A draw runs from chance() through shownChance() to wins(), and charge() then
 * takes the fruit by the result. newOrder() and completeOrder() fill the same record in two
 * stages. Apart from the picture loader, the functions keep no state and work on what the caller
 * passes in; charge() and completeOrder() change their arguments in place.
 */
#include "economy/GiftRules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "model/Enum_OrderStatus.h"
#include "platform/WebClient.h"
#include "platform/services/Services.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"

namespace economy::gift {

namespace {

// 4 MiB, or 4,194,304 bytes; a larger answer is dropped before it reaches the disk.
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

// Compares the eight signature bytes and wants at least one more, so a bare signature is refused.
bool isPng(const std::string& bytes) { return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

}  // namespace

float chance(std::int32_t vit, float intimacy, std::int32_t mp, std::int32_t probability, std::int32_t fails) {
    const float value = (static_cast<float>(vit) / 100.0f + intimacy / 100.0f) * static_cast<float>(mp) *
                            (static_cast<float>(probability) / 100.0f) +
                        5.0f * static_cast<float>(fails);
    return std::min(100.0f, value);
}

std::int32_t shownChance(float chance) {
    // Converting a float outside the integer range is undefined, so very low values become 0 here.
    // The negated comparison also catches NaN. The upper end relies on chance() having capped the
    // value at 100.
    if (!(chance > static_cast<float>(std::numeric_limits<std::int32_t>::min()))) return 0;
    return static_cast<std::int32_t>(std::round(chance));
}

// Without the first test a draw of 0 would win at a chance of 0. As r has 101 possible values, a
// chance of 36 wins on 37 of them.
bool wins(std::int32_t chance, std::int32_t r) { return chance > 0 && r <= chance; }

// A need of 30 gives 1.5 and costs 2, a need of 10 costs 1, and a need of 9 or less costs nothing.
std::int32_t lostFruit(std::int32_t needed) {
    return static_cast<std::int32_t>(std::round(static_cast<double>(needed) * 0.05));
}

// The pointer leads into the caller's vector and holds only until that vector grows or is
// rearranged.
Member_Harvest* livingRow(std::vector<Member_Harvest>& rows, const std::string& code) {
    for (Member_Harvest& row : rows)
        if (row.mh_dead == 0 && row.mh_code == code) return &row;
    return nullptr;
}

// Reads the first living row only and does not add up several, which matches the row charge()
// takes from.
std::int32_t owned(const std::vector<Member_Harvest>& rows, const std::string& code) {
    for (const Member_Harvest& row : rows)
        if (row.mh_dead == 0 && row.mh_code == code) return row.mh_count;
    return 0;
}

bool affordable(const Sys_Gift& gift, const std::vector<Member_Harvest>& rows, std::int32_t gold) {
    for (const Sys_Gift_Sub& line : gift.SysGiftSubList)
        if (!line.sgs_small_code.empty() && owned(rows, line.sgs_small_code) < line.sgs_small_count) return false;
    return gold >= gift.SysGiftMain.sgm_cost;
}

// Only fruit is taken here; the gold is left to the caller. A line without a code or a living row
// is skipped and not reported, while a line whose loss rounds to 0 is still reported.
std::vector<std::string> charge(const Sys_Gift& gift, std::vector<Member_Harvest>& rows, bool won) {
    std::vector<std::string> codes;
    for (const Sys_Gift_Sub& line : gift.SysGiftSubList) {
        if (line.sgs_small_code.empty()) continue;
        Member_Harvest* row = livingRow(rows, line.sgs_small_code);
        if (!row) continue;
        const std::int32_t taken = won ? line.sgs_small_count : lostFruit(line.sgs_small_count);
        // A negative amount counts as 0 and the stock stops at 0: taking 5 from 3 leaves 0.
        row->mh_count = std::max(0, row->mh_count - std::max(0, taken));
        codes.push_back(line.sgs_small_code);
    }
    return codes;
}

std::string grouped(std::int64_t n) {
    const bool negative = n < 0;
    // Adding 1 before negating keeps the most negative value from overflowing; the missing 1 is
    // put back once the number is unsigned.
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    // Digits before the first comma, 0 meaning a full group: 1234567 has a lead of 1 and gets
    // commas before indexes 1 and 4. It is signed because i - lead can be negative; an unsigned 1
    // - 2 would wrap to a multiple of three and add a stray comma.
    const int lead = static_cast<int>(digits.size()) % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string boxContent(const Sys_Gift& gift) {
    std::string text;
    for (const Sys_Gift_Sub& line : gift.SysGiftSubList)
        if (!line.sgs_fruit_name.empty()) text += line.sgs_fruit_name + std::to_string(line.sgs_fruit_count) + "顆，";
    // The last character (the comma, three bytes) goes.
    static const std::string comma = "，";
    if (text.size() >= comma.size() && text.compare(text.size() - comma.size(), comma.size(), comma) == 0)
        text.erase(text.size() - comma.size());
    return text;
}

std::string dialogBody(std::int32_t fails, std::int32_t chance) {
    const std::string prefix = fails == 0 ? "依你的努嚕魔力、體質、親密度來看，轉換成功率有"
                                          : "依你的努嚕魔力、體質、親密度加上失敗經驗加乘來看，轉換成功率有";
    return prefix + std::to_string(chance) + "%\n轉換失敗將會損失5％的水果\n你確定讓努嚕轉換嗎？";
}

// All empty fields are reported together, and consent is asked for only once they are filled. Only
// emptiness is tested, so a single space passes.
std::string formError(const std::string& name, const std::string& address, const std::string& phone, bool consent) {
    if (name.empty() || address.empty() || phone.empty()) {
        std::string text = "資料錯誤\n";
        if (name.empty()) text += "請填寫姓名\n";
        if (address.empty()) text += "請填寫地址\n";
        if (phone.empty()) text += "請填寫手機號碼";
        return text;
    }
    if (!consent) return "請勾選同意";
    return std::string();
}

Sys_Gift_Order newOrder(const Sys_Gift& gift, const Guid& member) {
    Sys_Gift_Order order;
    Sys_Order_Main& head = order.SysOrderMain;
    head.mbr_gu_id = member;
    head.som_path = gift.SysGiftMain.sgm_path;
    head.som_gift_name = gift.SysGiftMain.sgm_name;
    head.som_gift_code = gift.SysGiftMain.sgm_code;
    head.som_status = static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_1);
    return order;
}

// head.gu_id must be final before this call, since each line copies it as its link to the order.
// Calling it again replaces the lines and gives them new ids.
void completeOrder(Sys_Gift_Order& order, const Sys_Gift& gift, const std::string& name, const std::string& address,
                   const std::string& phone) {
    Sys_Order_Main& head = order.SysOrderMain;
    head.som_name = name;
    head.som_address = address;
    head.som_phone = phone;
    head.som_count = 1;
    head.som_price = gift.SysGiftMain.sgm_cost;
    head.som_status = static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_2);
    order.SysOrderSubList.clear();
    for (const Sys_Gift_Sub& line : gift.SysGiftSubList) {
        Sys_Order_Sub sub;
        sub.gu_id = NewGuid::make();
        sub.som_gu_id = head.gu_id;
        sub.sos_fruit_count = line.sgs_fruit_count;
        sub.sos_fruit_name = line.sgs_fruit_name;
        sub.sos_small_code = line.sgs_small_code;
        sub.sos_small_count = line.sgs_small_count;
        order.SysOrderSubList.push_back(std::move(sub));
    }
}

// The path and image are taken by value because the routine goes on after the caller has returned,
// when references could dangle.
engine::Routine loadPicture(std::string path, engine::Ref<engine::Image> image, bool nativeSize) {
    const std::optional<std::string> address = platform::WebClient::pictureAddress(earth_sql::wwwTitle, path);
    if (!address) co_return;
    platform::WebGetPtr get = platform::Services::current().web.getAsync(*address);
    co_await get;
    const platform::WebResponse& response = get->response();
    if (!response.ok() || response.body.size() > kMaxPictureBytes || !isPng(response.body)) {
        engine::Log::warning("gift picture not fetched (",
                             response.answered ? "status " + std::to_string(response.status) : response.error, ")");
        co_return;
    }
    // Sprites are drawn from files: the picture is kept in the data folder.
    const std::filesystem::path folder = platform::Services::current().folders.persistentData() / "gift_pictures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Only the file name is kept, so folders in the path do not lead out of the picture folder. A
    // path ending in a slash has no name and stops here.
    std::string name = std::filesystem::path(path).filename().string();
    if (name.empty()) co_return;
    const std::filesystem::path file = folder / name;
    {
        // The inner block closes the stream, so the bytes are written out before the sprite is
        // read from the file. A folder that could not be created shows up here as a failed write.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
        if (!out) co_return;
    }
    auto sprite = engine::Sprite::fromPng("gift/" + name, file.string());
    if (!sprite) co_return;
    sprite->pivot = {0, 0};
    // Looked up only now because the image may have gone while the download ran.
    if (engine::Image* frame = image.get()) {
        frame->sprite = sprite;
        if (nativeSize) frame->setNativeSize();
    }
}

}  // namespace economy::gift

namespace economy::gift {

std::string recordTime(const DateTime& t) {
    char text[64];
    // Hours 0 and 12 both show as 12, told apart by the designator; 13:05:09 becomes 下午 01:05:09.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %s %02d:%02d:%02d", t.year(), t.month(), t.day(),
                  t.hour() < 12 ? "上午" : "下午", hour12, t.minute(), t.second());
    return text;
}

}  // namespace economy::gift
