#pragma once
// The rules of the fruit-for-gift exchange that do not depend on a panel: the chance of a
// conversion, what a won and a lost draw take, the texts of the requirement rows and of the
// delivery form's checks, and the picture of a gift.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/Member_Harvest.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Gift_Order.h"

namespace engine {
class Image;
}

namespace economy::gift {

// min(100, (constitution / 100 + intimacy / 100) × magic × (base odds / 100) + 5 × lost draws
// in a row), in single precision; no lower bound.
float chance(std::int32_t vit, float intimacy, std::int32_t mp, std::int32_t probability, std::int32_t fails);
// The chance as the dialog shows it and the draw uses it: the nearest whole number, halves
// away from zero.
std::int32_t shownChance(float chance);
// A draw r (0 to 100 inclusive) wins when r <= chance; a chance of 0 or less never wins.
bool wins(std::int32_t chance, std::int32_t r);
// The fruit a lost draw takes of a line needing `needed`: 5 %, halves away from zero.
std::int32_t lostFruit(std::int32_t needed);

// The first living belly row of the fruit code, or none.
Member_Harvest* livingRow(std::vector<Member_Harvest>& rows, const std::string& code);
std::int32_t owned(const std::vector<Member_Harvest>& rows, const std::string& code);
// Whether every fruit line and the gold are covered by the live belly store and gold coins.
bool affordable(const Sys_Gift& gift, const std::vector<Member_Harvest>& rows, std::int32_t gold);
// Takes each line's count (won) or 5 % of it (lost) from the living row of its code; the codes
// of the lines charged, in catalogue order.
std::vector<std::string> charge(const Sys_Gift& gift, std::vector<Member_Harvest>& rows, bool won);

// "#,0": 1,200.
std::string grouped(std::int64_t n);
// "蘋果3顆，香蕉2顆": the lines with a box fruit name.
std::string boxContent(const Sys_Gift& gift);
// The dialog's text for the chance and the player's lost draws in a row.
std::string dialogBody(std::int32_t fails, std::int32_t chance);
// The delivery form's check: the error text, or empty when the form may be sent.
std::string formError(const std::string& name, const std::string& address, const std::string& phone, bool consent);

// The order written before the draw (status 1).
Sys_Gift_Order newOrder(const Sys_Gift& gift, const Guid& member);
// The submitted order (status 2) with the recipient and one line per gift line.
void completeOrder(Sys_Gift_Order& order, const Sys_Gift& gift, const std::string& name, const std::string& address,
                   const std::string& phone);

// Fetches the gift picture at the picture host + `path` into the image; a failed fetch keeps
// the template picture. `nativeSize`: the image takes the picture's size.
engine::Routine loadPicture(std::string path, engine::Ref<engine::Image> image, bool nativeSize);

}  // namespace economy::gift

namespace economy::gift {
// The record's time: "yyyy/MM/dd tt hh:mm:ss" with the morning and afternoon designators of
// the game's language.
std::string recordTime(const DateTime& t);
}  // namespace economy::gift
