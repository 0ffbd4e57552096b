#include "social/SocialComponents.h"

#include "engine/core/Registry.h"
#include "social/ChatBox.h"
#include "social/Friend_Icon.h"
#include "social/GiftRecord.h"
#include "social/InviteYou.h"
#include "social/OtherSay.h"
#include "social/SendGift.h"
#include "social/UI_BigChatBox.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "social/YourFriend.h"
#include "social/PintoMove.h"
#include "social/ScanCamera.h"
#include "social/UI_ScanEvent.h"

namespace social {

void registerSocialComponents(engine::Registry& r) {
    r.add<UI_FriendList>("UI_FriendList");
    r.add<InviteYou>("InviteYou");
    r.add<YourFriend>("YourFriend");
    r.add<ChatBox>("ChatBox");
    r.add<UI_BigChatBox>("UI_BigChatBox");
    r.add<OtherSay>("OtherSay");
    r.add<UI_FriendChat>("UI_FriendChat");
    r.add<Friend_Icon>("Friend_Icon");
    r.add<SendGift>("SendGift");
    r.add<GiftRecord>("GiftRecord");
    r.add<ScanCamera>("ScanCamera");
    r.add<PintoMove>("PintoMove");
    r.add<UI_ScanEvent>("UI_ScanEvent");
}

}  // namespace social
