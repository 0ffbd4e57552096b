// The lock of a locked farm: the key question, and the refusal without keys.
#include <gtest/gtest.h>

#include "SoilFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "farm/LockNotian.h"
#include "model/Member_Success.h"
#include "state/ports/ui_message_managerPort.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"

namespace soiltest {
namespace {

// Takes the place of the scene's message box and records what the lock sends through the port. The
// starting values, cancel true and mode -1, differ from the expected false and 0, so a lock that
// sets neither fails the test.
struct SceneBox : engine::Component, ui_message_managerPort {
    std::string text;
    bool cancel = true;
    int mode = -1;
    int calls = 0;
    void setMessageText(const std::string& t) override { text = t; }
    void setConfirmShown(bool) override {}
    void setCancel(bool on) override { cancel = on; }
    void setTouchProMode(int m) override { mode = m; }
    void call_message() override { ++calls; }
    bool isOpen() const override { return calls > 0; }
};

class LockTest : public SoilTest {
protected:
    LockTest() {
        box = engine::GameObject::create("ui_message_manager")->addComponent<SceneBox>();
        engine::GameObject::createRect("main_canvas")->addComponent<engine::Canvas>();
        // The farm has to be locked before the lock object is placed and its first frame runs.
        farm().mf_unlock = 0;
        // The lock object as the farm scene places it over a locked farm.
        auto prefab = engine::Resources::load<engine::Prefab>("obj/LockNotian");
        engine::GameObject* placed = prefab ? engine::instantiate(*prefab) : nullptr;
        // A missing prefab or component leaves this null. A constructor cannot use a fatal
        // assertion, so each test repeats the check with ASSERT_TRUE before using the pointer.
        lock = placed ? placed->getComponent<LockNotian>() : nullptr;
        eng.step();
        EXPECT_TRUE(lock);
    }
    // Replaces the whole list, so the member has exactly one record and the keys left are earned
    // less used.
    void keys(int earned, int used) {
        Member_Success s;
        s.mbr_gu_id = guid(kMember);
        s.ms_key = earned;
        s.ms_use_key = used;
        earth_sql::pubMemberSuccess = {s};
    }
    int questions() const {
        int n = 0;
        // Goes through every object instead of calling find, which returns one object and would
        // hide a second question box.
        for (const auto& o : eng.objects()) n += o->name() == LockNotian::kQuestionName;
        return n;
    }

    SceneBox* box = nullptr;
    LockNotian* lock = nullptr;
};

TEST_F(LockTest, WithoutKeysTheSceneBoxSaysSo) {
    ASSERT_TRUE(lock);
    // No key record at all counts as no keys; so do keys all spent.
    for (bool record : {false, true}) {
        if (record) keys(2, 2);
        // Cleared on each pass, so one call is expected per refusal and not two at the end.
        box->calls = 0;
        lock->pressLock();
        EXPECT_EQ(box->text, "沒有鑰匙可以使用");
        EXPECT_FALSE(box->cancel);
        EXPECT_EQ(box->mode, 0);
        EXPECT_EQ(box->calls, 1);
        EXPECT_EQ(questions(), 0);
    }
}

TEST_F(LockTest, AKeyLeftAsksOnceWhetherToSpendIt) {
    ASSERT_TRUE(lock);
    // 3 earned less 2 used leaves one key, just enough to be asked.
    keys(3, 2);
    lock->pressLock();
    lock->pressLock();  // the question is still open: no second box
    // The third press comes a frame later, so the rule of one question is tried both within a
    // frame and across frames.
    eng.step();
    lock->pressLock();
    ASSERT_EQ(questions(), 1);
    engine::GameObject* question = engine::GameObject::find(LockNotian::kQuestionName);
    EXPECT_EQ(question->transform()->parent()->gameObject()->name(), "main_canvas");
    auto* yesNo = question->getComponent<ui_messageYesNo>();
    EXPECT_EQ(yesNo->title->text, "使用鑰匙解鎖嗎?");
    EXPECT_EQ(yesNo->body->text, "");
    EXPECT_EQ(yesNo->whatmode, ui_messageYesNo::mode::onlockNotian);
    EXPECT_TRUE(question->getComponent<ui_message>()->touch);
    EXPECT_EQ(box->calls, 0);
    EXPECT_EQ(farm().mf_unlock, 0);  // only its Yes unlocks
}

}  // namespace
}  // namespace soiltest
