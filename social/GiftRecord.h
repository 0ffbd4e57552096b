#pragma once
// GiftRecord: the box beside the gift box that lists the gifts sent to one friend, what and
// how many, whether they were claimed, and when. The sent mails are static, filled by the
// server link.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Mbr_Mail.h"
#include "model/Member_FriendInfo.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class BoxMsgJump;
class GiftRecordPort;

class GiftRecord : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GiftRecord>& type);

    static std::vector<Mbr_Mail> GetMails;

    Member_FriendInfo member_Friend;
    engine::Ref<BoxMsgJump> GetBox;
    engine::Ref<engine::GameObject> RecordObj;
    engine::Ref<engine::GameObject> RecordObjView;
    engine::Ref<engine::GameObject> NoRecord;

    void UpdateSederMail();
    void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    // A row's text; empty for a mail without attachment line, which is not listed.
    static std::string rowText(const Mbr_Mail& mail);

    // What the server link fills.
    static GiftRecordPort& port();

protected:
    void start() override;
    void onDestroy() override;

private:
    QelEventCallBack::Subscription subscription_ = 0;
};
