/*
 * A tap hands this row itself to the chat window found among its parents; with no window, nothing
 * happens.
 */
#include "social/OtherSay.h"

#include "engine/core/Registry.h"
#include "social/UI_BigChatBox.h"

void OtherSay::AddFriend() {
    if (auto* window = getComponentInParent<UI_BigChatBox>()) window->CallAddFriend(*this);
}

void OtherSay::bind(engine::TypeBuilder<OtherSay>& type) {
    type.field("SaveID", &OtherSay::SaveID).field("Name", &OtherSay::Name).method("AddFriend", &OtherSay::AddFriend);
}
