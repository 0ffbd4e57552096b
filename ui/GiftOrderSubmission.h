#pragma once
// The submission of the gift delivery form ("UI_GetGift(Clone)"): the order completed with the
// recipient (status 2) and written behind the loading overlay, the form closed, and the
// contact data kept in the member record as the path asks. The overlay then waits for this
// submission's own acknowledgements: its order write, then the member record's when it wrote
// that too.
class UI_GetGiftFormPort;

namespace ui {

enum class GiftSubmission {
    Unchanged,  // the stored contact data: the phone is saved again with the member record
    Save,       // changed and to be kept: name, address and phone into the member record
    NoSave,     // changed, not kept: only the order is written
};

void submitGiftOrder(const UI_GetGiftFormPort& form, GiftSubmission path);

}  // namespace ui
