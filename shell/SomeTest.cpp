/*
 * Polls a key and two flags on each update; the flags are one-shot triggers that data or other
 * code sets. The skin code typed into the component is mirrored into TestCode, and the field swap
 * uses it to build a resource path. Sharing runs through the platform service, which reports back
 * by callback.
 */
#include "shell/SomeTest.h"

#if NURUFARM_DEVELOPER
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/DevelopmentKeys.h"
#include "model/Member_DataInfo.h"
#include "platform/services/Services.h"
#include "shell/TestCode.h"
#include "shell/ports/notian_changePort.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"

void SomeTest::start() {
    // Kept for ChangeNotian, which asks this object whether the new field has feet; it copes with
    // the object being absent.
    GetNotian_Change = engine::GameObject::find("Game_manager");
    if (engine::Resources* resources = engine::Resources::current()) resources->unloadUnused();
}

void SomeTest::update() {
    if (engine::DevelopmentKeys::down(engine::KeyCode::Q)) engine::SceneManager::loadScene("Test");
    // Written on every update, so a value set elsewhere lasts only until the next one.
    TestCode::NotianCode = ChangeCode_Notian;
    if (Test) {
        // Cleared before acting, so setting the flag once opens one panel.
        Test = false;
        earth_sql::InsUI("ui/GetGold_forFree", true);
    }
    if (ChangeNotian_Test) {
        ChangeNotian_Test = false;
        ChangeNotian();
    }
}

void SomeTest::ChangeNotian() {
    engine::GameObject* old = engine::GameObject::find("notian_dry");
    // The wet field is looked for only when there is no dry one.
    if (!old) old = engine::GameObject::find("notian_wet");
    if (!old) return;
    const std::string name = old->name();
    // With code "A" and a dry field this loads "Notian/A/notian_dry". If nothing loads, the old
    // field stays in place.
    auto prefab = engine::Resources::load<engine::Prefab>("Notian/" + ChangeCode_Notian + "/" + name);
    if (!prefab) return;
    engine::GameObject* made = engine::instantiate(*prefab, nullptr);
    made->transform()->setPosition(old->transform()->position());
    // Taking over the old name lets the next swap find the new object.
    made->setName(name);
    auto* swapper = GetNotian_Change ? GetNotian_Change->getComponent<notian_changePort>() : nullptr;
    if (swapper && swapper->no_feet())
        if (engine::GameObject* feet = engine::GameObject::find("Feet")) engine::destroy(feet);
    // Comes last, because the position is still read from the old object above.
    engine::destroy(old);
}

void SomeTest::Click() {
    platform::Services& services = platform::Services::current();
    const std::string text = "我正在玩努嚕，你也來玩吧！\n記得加我好友，我的ID是：" + HubContext::member().mbr_id +
                             "\n" + services.settings.gameWebPage();
    // The callback captures nothing, so it does not depend on this component still existing when
    // the outcome arrives.
    services.share.share(kShareSubject, text, [](platform::ShareOutcome outcome) {
        engine::GameObject* notice = earth_sql::InsUI("Message/Message_Pub");
        auto* pub = notice ? notice->getComponent<Message_PubPort>() : nullptr;
        // Every outcome other than Shared is reported as a failure.
        if (pub) pub->setMessage_(outcome == platform::ShareOutcome::Shared ? "分享成功" : "分享失敗");
    });
}

void SomeTest::bind(engine::TypeBuilder<SomeTest>& type) {
    type.field("Test", &SomeTest::Test)
        .field("ChangeNotian_Test", &SomeTest::ChangeNotian_Test)
        .field("ChangeCode_Notian", &SomeTest::ChangeCode_Notian)
        .method("ChangeNotian", &SomeTest::ChangeNotian)
        .method("Click", &SomeTest::Click);
}

#endif
