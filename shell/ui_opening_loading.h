#pragma once
// ui_opening_loading: the loader of the scene "Opening" (object "load"; its first child is the
// progress bar, drawn by fill amount). When it starts it refreshes the local database from
// the packaged copy if the stored version differs, subscribes to the server link's status
// callback and starts the connection; it shows the progress of both start-up chains, sends a
// player without a member to "FB_login", and after the download hands the link to the state
// hub and loads the last farm map. A failure leaves the loading screen with the failure box.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "net/QelEventCallBack.h"
#include "net/QelPhoton_Manager.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_opening_loading : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_opening_loading>& type);

    std::string NowSqlVersion = "1.6";
    engine::Ref<QelPhoton_Manager> QelPhotonMgr;

    // Subscribes and starts the connection; runs once per loader (later calls do nothing).
    void init();
    // Starts the database refresh when the per-device record names another version; false
    // when none is needed. The refresh calls init() once the new file is in place.
    bool SQLiteVersionCheck();
    void setLoadProgress(float percent, const std::string& msg);
    void OnQelEvent(Enum_QelEvent evt, Enum_EventStatus status, const std::string& msg);
    void Login();
    void Logout();
    void es2_save_check();
    std::string LoadLastScense();
    std::string title();

    bool subscribed() const { return subscription_ != 0; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void refreshDone(const std::vector<std::uint8_t>& bytes);
    void unsubscribe();
    void showFailureBox();
    // After a failed initialisation: true when the player was sent to the log-in scene.
    bool loginRedirect();
    void handOver();
    void setLoginState(std::int32_t state);

    bool initDone_ = false;
    QelEventCallBack::Subscription subscription_ = 0;
};
