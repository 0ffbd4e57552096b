/*
 * Sets up the button that opens the slot panel. start first decides by the server address whether
 * the button stays, then records its resting place and scales it to the screen. Click opens the
 * panel through InMail and keeps the reference that stops a second one; ChatBoxCheck needs the
 * positions start has stored.
 */
#include "minigames/solt3x3UI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "net/QelPhoton_Manager.h"
#include "platform/messaging/MessagingClient.h"
#include "platform/services/Services.h"
#include "social/ChatBox.h"
#include "social/InMail.h"
#include "state/earth_sql.h"

void solt3x3UI::start() {
    std::string address;
    if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get())
        if (platform::MessagingClient* client = link->client()) address = client->masterAddress();
    engine::Log::debug("使用主機 ip", address);
    const std::string production = platform::Services::current().settings.gameServerProduction();
    // Without a link the address stays empty. The check for an empty production setting keeps two
    // empty texts from matching and hiding the button.
    if (!production.empty() && address == production) {
        gameObject()->setActive(false);
        return;
    }
    O_Pos = transform()->localPosition();
    // Only the y of NextPos is kept from data, so the move toward it is vertical in x and y.
    NextPos.x = O_Pos.x;
    NextPos.z = 0;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (w > 0 && h > 0) {
        // Scales by the screen's height to width against 1.77: a 1000 by 2000 screen has 2, which
        // gives 0.885. The sizes are floats so that h / w keeps its fraction, and the check above
        // avoids a division by zero.
        const float k = 1.77f / (h / w);
        transform()->setLocalScale({k, k, 0});
    }
}

void solt3x3UI::Click() {
    // One slot panel, however it was opened.
    if (!InsSolt3x3) InsSolt3x3 = InMail::openSlot(Solt3x3);
}

void solt3x3UI::ChatBoxCheck() {
    const ChatBox* chat = GetChat.get();
    const engine::Vector3 target = chat && chat->OpenChatBox ? NextPos : O_Pos;
    const float k = std::clamp(Speed, 0.0f, 1.0f);
    const engine::Vector3 at = transform()->localPosition();
    // Each call covers a share of what is left: at Speed 0.2 a way of 100 goes to 20, then 36. The
    // step depends on the number of calls, not on time.
    transform()->setLocalPosition(at + (target - at) * k);
}

void solt3x3UI::bind(engine::TypeBuilder<solt3x3UI>& type) {
    type.field("Solt3x3", &solt3x3UI::Solt3x3)
        .field("NextPos", &solt3x3UI::NextPos)
        .field("Speed", &solt3x3UI::Speed)
        .field("GetChat", &solt3x3UI::GetChat)
        .method("Click", &solt3x3UI::Click)
        .method("ChatBoxCheck", &solt3x3UI::ChatBoxCheck);
}
