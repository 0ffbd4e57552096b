#include "shell/login_test.h"

#if NURUFARM_DEVELOPER
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "platform/SecureRandom.h"
#include "platform/SignInToken.h"
#include "platform/services/Services.h"
#include "shell/sqlite_V6.h"

void login_test::creat_test_account() {
    engine::GameObject* manager = engine::GameObject::find("Game_MANAGER");
    auto* login = manager ? manager->getComponent<sqlite_V6>() : nullptr;
    if (!login) return;
    Member_DataInfo member;
    member.mbr_alias = kAlias;
    // Moved in whole: g++ 12 at -O3 takes the in-place copy of a short literal for a read of
    // the string's uninitialised buffer.
    member.mbr_sys_img = std::string("A0");
    member.apple_id = "appleTest" + platform::SecureRandom::guid();
    // Signed as the local Apple sign-in signs, so the server accepts the made-up id.
    member.fb_token = platform::SignInToken::sign(platform::Services::current().settings.signInKey(),
                                                  platform::SignInToken::kApple, member.apple_id);
    member.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::AppleID);
    std::string token;
    if (login->callWebApi(Enum_ApiCode::MemberCreate, member, token)) login->goBackInit(token);
}

void login_test::bind(engine::TypeBuilder<login_test>& type) {
    type.method("creat_test_account", &login_test::creat_test_account);
}

#endif
