// The farm screen's share button: shown while a system mail offers sharing, and its press opens
// the referral share.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "platform/services/Services.h"
#include "social/Share.h"
#include "state/earth_sql.h"
#include "tests/farm/FarmSceneFixture.h"

namespace {

class ShareButtonTest : public farmtest::FarmSceneTest {};

TEST_F(ShareButtonTest, TheFarmShowsItWhileAMailOffersSharingAndItsPressShares) {
    // The pass without an offer runs first and ends at the continue, so the single share call
    // expected below comes from the press in the second pass.
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        Sys_Mail mail;
        mail.SysMailMain.smm_work_code = offered ? Share::kShareCode : "solt3x3";
        // The mail list is replaced before the scene loads, so the button already finds it when it
        // starts.
        earth_sql::pubSysMail = {mail};
        load();
        engine::GameObject* button = engine::GameObject::find("main_canvas/share_button");
        bool placed = false;
        // The lookup by path is expected to give null for a hidden button, so the canvas's
        // children are walked too. This tells a button that is hidden from one that is absent from
        // the scene.
        for (engine::Transform* t : engine::GameObject::find("main_canvas")->transform()->children())
            placed = placed || t->gameObject()->name() == "share_button";
        ASSERT_TRUE(placed);
        EXPECT_EQ(button != nullptr, offered);
        if (!button) continue;
        platform::ShareSheet& sheet = platform::Services::current().share;
        button->getComponent<engine::Button>()->press();
        eng.step(1);
        ASSERT_EQ(sheet.journal().calls("share").size(), 1u);
        EXPECT_EQ(sheet.journal().calls("share")[0].arguments.at(0), Share::kSubject);
    }
}

}  // namespace
