/*
 * Composes the referral message, passes it to the platform's share service and reports the result
 * in a message window once the service calls back. At start the button switches its object off
 * unless offered() finds a fitting mail; referralShare() does not repeat that test.
 */
#include "social/Share.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Member_DataInfo.h"
#include "model/Sys_Mail.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"

std::string Share::referralText(const std::string& memberId, const std::string& webPage) {
    return "現在超火紅的遊戲，可以換真的水果!!"
           "\n第一次安裝註冊，記得輸入我的推薦人ID，才可拿到10個金幣喔～\n我的推薦人ID是：" +
           memberId + "\n很重要，得到金幣才能換水果 !!!\n" + webPage;
}

bool Share::offered() {
    // An empty mail list counts as no offer.
    return std::any_of(earth_sql::pubSysMail.begin(), earth_sql::pubSysMail.end(),
                       [](const Sys_Mail& m) { return m.SysMailMain.smm_work_code == kShareCode; });
}

void Share::referralShare() {
    platform::Services& services = platform::Services::current();
    const std::string text = referralText(HubContext::member().mbr_id, services.settings.gameWebPage());
    services.share.share(kSubject, text, [](platform::ShareOutcome outcome) {
        engine::GameObject* notice = earth_sql::InsUI("Message/Message_Pub");
        // Without a window or its port the result goes unreported.
        auto* pub = notice ? notice->getComponent<Message_PubPort>() : nullptr;
        // Each outcome other than Shared is shown as a failure.
        if (pub) pub->setMessage_(outcome == platform::ShareOutcome::Shared ? "分享成功" : "分享失敗");
    });
}

void Share::start() {
    if (!offered()) gameObject()->setActive(false);
}

void Share::bind(engine::TypeBuilder<Share>& type) { type.method("_Share", &Share::_Share); }
