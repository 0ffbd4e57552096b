#pragma once
// A headless world for the state hub: manual clocks, a fresh data folder, the test prefabs,
// and recording stand-ins for the panels and holders of later subsystems.
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "state/ports/GetOrderMainPort.h"
#include "state/ports/Message_PubPort.h"
#include "state/ports/NusumExchangePort.h"
#include "state/ports/UI_GetGiftPort.h"
#include "state/ports/block_masskPort.h"
#include "state/ports/block_massk_canPort.h"
#include "state/ports/find_nubu_bossPort.h"
#include "state/ports/get_map_namePort.h"
#include "state/ports/lerp_move_ani_publicPort.h"
#include "state/ports/loading_v3Port.h"
#include "state/ports/save_last_uiPort.h"
#include "state/ports/ui_ChangeCheckPort.h"
#include "state/ports/ui_message_managerPort.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/ShippedSettings.h"

namespace hubtest {

// The starting values are the opposite of what a test would want to see set, or impossible as a
// mode, so a call from the hub leaves a visible change.
struct MessageBox : engine::Component, ui_message_managerPort {
    std::string text;
    bool confirmShown = true;
    bool cancel = true;
    int mode = -1;
    bool open = false;
    int toggles = 0;
    void setMessageText(const std::string& t) override { text = t; }
    void setConfirmShown(bool shown) override { confirmShown = shown; }
    void setCancel(bool c) override { cancel = c; }
    void setTouchProMode(int m) override { mode = m; }
    // One call opens the box and the next closes it. A message sent twice therefore ends up
    // closed, and toggles shows that even when open looks unchanged.
    void call_message() override {
        open = !open;
        ++toggles;
    }
    bool isOpen() const override { return open; }
};

struct Mask : engine::Component, block_masskPort {
    bool enabled = false;
    bool imageEnabled() const override { return enabled; }
    void setImageEnabled(bool on) override { enabled = on; }
};

struct MaskCanvas : engine::Component, block_massk_canPort {
    int order = 500;
    int sortingOrder() const override { return order; }
    void setSortingOrder(int o) override { order = o; }
};

struct Spinner : engine::Component, loading_v3Port {
    int particleOrder = 0;
    void setParticleSortingOrder(int o) override { particleOrder = o; }
};

struct MessagePub : engine::Component, Message_PubPort {
    std::string message;
    void setMessage_(const std::string& t) override { message = t; }
};

// The position is held in three separate floats so that each can be registered as a field by name;
// the vector is put together on request.
struct SlidingWindow : engine::Component, lerp_move_ani_publicPort {
    float o_localpos_x = 0, o_localpos_y = 0, o_localpos_z = 0;
    bool go_move = false;
    engine::Vector3 closedLocalPosition() const override {
        return engine::Vector3(o_localpos_x, o_localpos_y, o_localpos_z);
    }
    // This toggles like the message box: a second call undoes the first.
    void set_go_move() override { go_move = !go_move; }
};

struct OrderList : engine::Component, GetOrderMainPort {
    std::vector<Sys_Gift_Order> orders;
    // set tells a delivered empty list from no delivery at all.
    bool set = false;
    void setSys_Gift_Orders(const std::vector<Sys_Gift_Order>& o) override {
        orders = o;
        set = true;
    }
};

struct ChangeCheck : engine::Component, ui_ChangeCheckPort {
    // Both calls go into one list, so a test can check their order as well as their number.
    std::vector<std::string> calls;
    void GoChangeGift() override { calls.push_back("GoChangeGift"); }
    void destroyObj() override { calls.push_back("destroyObj"); }
};

struct Boss : engine::Component, find_nubu_bossPort {
    std::vector<std::string> triggers;
    void setTrigger(const std::string& t) override { triggers.push_back(t); }
};

struct Market : engine::Component, NusumExchangePort {
    // It starts as true so that the hub's clearing of the wait can be seen.
    bool needWait = true;
    void setNeedWait(bool w) override { needWait = w; }
};

struct MapName : engine::Component, get_map_namePort {
    std::string code;
    std::string map_code() const override { return code; }
};

// This and Windows are not components, so they hang on no object; the fixture owns them and hands
// their addresses to the hub.
struct GiftForm : UI_GetGiftPort {
    bool isOrder = false;
    int stage = 0;
    bool IsOrder() const override { return isOrder; }
    void setIsOrder(bool p) override { isOrder = p; }
    int Stage() const override { return stage; }
    void setStage(int s) override { stage = s; }
    int awaited = 2;
    int Awaited() const override { return awaited; }
    void setAwaited(int n) override { awaited = n; }
};

struct Windows : save_last_uiPort {
    int count = 0;
    int closed = 0;
    int lv() const override { return count; }
    void setLv(int c) override { count = c; }
    // Closing a window counts the request but leaves count alone, so lv keeps its value until
    // setLv changes it.
    void closeTopWindow() override { ++closed; }
};

inline engine::EngineOptions options() {
    // The clock starts at a fixed date and time, so expected times can be written as constants.
    return testsupport::manualOptions(1, engine::DateTime::fromParts(2024, 3, 1, 8, 30, 15), NURUFARM_TEST_DATA);
}

// The hub in a farm-like scene: a main canvas, the input mask and its canvas, a message box.
class HubTest : public testsupport::CleanWorld {
protected:
    HubTest() {
        // The configured key: the packaged database in the asset folder is encrypted under it.
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        // These types are registered because they are created by name, while the mask, its canvas
        // and the message box are attached directly below.
        engine.registry().add<Spinner>("loading_v3");
        engine.registry().add<MessagePub>("Message_Pub");
        engine.registry()
            .add<SlidingWindow>("lerp_move_ani_public")
            .field("o_localpos_x", &SlidingWindow::o_localpos_x)
            .field("o_localpos_y", &SlidingWindow::o_localpos_y)
            .field("o_localpos_z", &SlidingWindow::o_localpos_z);
        engine.registry().add<OrderList>("GetOrderMain");
        canvas = engine::GameObject::createRect("main_canvas");
        mask = engine::GameObject::create("block_massk")->addComponent<Mask>();
        maskCanvas = engine::GameObject::create("block_massk_can")->addComponent<MaskCanvas>();
        box = engine::GameObject::create("ui_message_manager")->addComponent<MessageBox>();
        // The hub gets the addresses of fixture members, which are valid no longer than the
        // fixture itself.
        earth_sql::neighbours.UI_GetGift = &form;
        earth_sql::neighbours.save_last_ui = &windows;
    }
    // Ends the frame so that destroys take effect.
    void endFrame() { engine.step(1); }
    // The object is looked up anew on every call, so a test does not hold on to an overlay
    // destroyed in an earlier frame.
    engine::GameObject* overlay() const { return engine::GameObject::find(earth_sql::kOverlayObject); }

    // The order of these members matters: the folder is created before the engine and removed
    // after it, so the engine can still reach its files while shutting down.
    TempFolder temp;
    engine::Engine engine{options()};
    engine::GameObject* canvas = nullptr;
    Mask* mask = nullptr;
    MaskCanvas* maskCanvas = nullptr;
    MessageBox* box = nullptr;
    GiftForm form;
    Windows windows;
};

}  // namespace hubtest
