/*
 * Adds up two static lists owned by other classes and writes the sum to the badge, so no
 * notification is needed when either changes.
 */
#include "social/Friend_Icon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"

void Friend_Icon::start() { Count_text = getComponentInChildren<engine::Text>(true); }

// Two rows in invite status and three messages not yet read show "5". At 0 the badge is hidden.
void Friend_Icon::CountCheck() {
    const auto& rows = UI_FriendList::GetFriends;
    const auto& chats = UI_FriendChat::friendChats;
    const auto n = std::count_if(rows.begin(), rows.end(),
                                 [](const Member_FriendInfo& f) {
                                     return f.mf_status == static_cast<int>(UI_FriendList::FriendMode::invite);
                                 }) +
                   std::count_if(chats.begin(), chats.end(), [](const Chat_PrivateInfo& m) { return !m.Read; });
    // The label was looked up once in start(), which spares a search per frame.
    if (engine::Text* t = Count_text.get()) t->text = std::to_string(n);
    if (engine::GameObject* badge = Count.get()) badge->setActive(n > 0);
}

void Friend_Icon::bind(engine::TypeBuilder<Friend_Icon>& type) {
    type.field("Count", &Friend_Icon::Count).method("CountCheck", &Friend_Icon::CountCheck);
}
