#include "shell/fb_login.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/user_temp_Info.h"
#include "platform/services/Services.h"
#include "shell/sqlite_V6.h"

void fb_login::initSignIn() {
    platform::SocialSignIn& social = platform::Services::current().socialSignIn;
    if (social.initialised())
        social.activateApp();
    else
        social.initialise([&social] { social.activateApp(); });
}

void fb_login::hideWaiting() {
    if (Fbloading) Fbloading->setActive(false);
}

void fb_login::FB_Login() {
    platform::SocialSignIn& social = platform::Services::current().socialSignIn;
    if (Fbloading) Fbloading->setActive(true);
    social.logIn({"public_profile", "email"}, [this, &social](const platform::SocialSignIn::Result& result) {
        if (result.status != platform::SignInStatus::SignedIn) return hideWaiting();
        user_temp_Info::fb_id = result.userId;
        user_temp_Info::FB_token = result.accessToken;
        social.requestProfile([this](const platform::SocialSignIn::Profile& profile) {
            if (!profile.ok) return hideWaiting();
            user_temp_Info::fb_name = profile.name;
            user_temp_Info::FB_email = profile.email;
            if (auto* login = getComponent<sqlite_V6>()) login->write_fb_info();
        });
    });
}

void fb_login::bind(engine::TypeBuilder<fb_login>& type) {
    type.field("Fbloading", &fb_login::Fbloading).method("FB_Login", &fb_login::FB_Login);
}
