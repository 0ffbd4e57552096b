#pragma once
// fb_login: the social-network sign-in of the log-in scene, beside sqlite_V6 on
// "Game_MANAGER". A signed-in player's id and access token go to user_temp_Info; the profile
// answer then logs in (or, for a newcomer, opens account creation) through sqlite_V6.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class fb_login : public engine::Component {
public:
    static void bind(engine::TypeBuilder<fb_login>& type);

    // Shown while the sign-in service works.
    engine::Ref<engine::GameObject> Fbloading;

    // Reports the app's activation to the sign-in service, initialising it first when needed.
    void initSignIn();
    void FB_Login();
    void hideWaiting();

protected:
    void awake() override { initSignIn(); }
};
