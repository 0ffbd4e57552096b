/*
 * Fills the engine's registry with the shell's component types, each under a string name. The list
 * is split in two: one function adds what every build carries, the other calls it and then adds
 * the developer types. A type therefore stands in one of the two lists, not both.
 */
#include "shell/ShellComponents.h"

#include "engine/core/Registry.h"
#include "shell/ArrowPosSet.h"
#include "shell/ArrowShow.h"
#include "shell/ButAppleOnly.h"
#include "shell/But_Member_Verification.h"
#include "shell/Creat_UI_go.h"
#include "shell/ForObbSplit.h"
#include "shell/GameTip.h"
#include "shell/GetKey.h"
#include "shell/InviteCodeCheck.h"
#include "shell/LoginGetGoldCoin.h"
#include "shell/NeedCheckUpdate.h"
#include "shell/PageClub_drag.h"
#include "shell/PlayerLVUnlock.h"
#include "shell/QuestionBUT.h"
#include "shell/SaveTip.h"
#include "shell/ScrectButton.h"
#include "shell/ScrectCodeBut.h"
#include "shell/SetPos_Arrow.h"
#include "shell/ShowlittleMsgCheck.h"
#include "shell/TeachMessage.h"
#include "shell/Teachobj0.h"
#include "shell/Teachobj1.h"
#include "shell/Teachobj2.h"
#include "shell/Teachobj3.h"
#include "shell/Teachobj4.h"
#include "shell/Teachobj5.h"
#include "shell/Teachobj6.h"
#include "shell/Teachobj7.h"
#include "shell/Teachobj8.h"
#include "shell/Teachobj9.h"
#include "shell/Teachobj10.h"
#include "shell/Teachobj11.h"
#include "shell/Teachobj12.h"
#include "shell/Teachobj13.h"
#include "shell/teachPosSet.h"
#include "shell/teachPosSetHand.h"
#include "shell/teachYou.h"
#include "shell/UI_AccountBinding.h"
#include "shell/UI_SignUp.h"
#include "shell/UpdateMessage.h"
#include "shell/fb_login.h"
#include "shell/initial_head.h"
#include "shell/login_test.h"
#include "shell/logonSet.h"
#include "shell/m_FrieBase.h"
#include "shell/move_head_chos.h"
#include "shell/move_img.h"
#include "shell/print_Etc.h"
#include "shell/print_head_img.h"
#include "shell/scenes_change.h"
#include "shell/sqlite_V6.h"
#if NURUFARM_DEVELOPER
#include "shell/GC_test_1.h"
#include "shell/MemoryTest.h"
#include "shell/SomeTest.h"
#include "shell/TestCode.h"
#include "shell/debugText.h"
#include "shell/demo_option.h"
#include "shell/exe_test.h"
#include "shell/memory_test.h"
#include "shell/test_memary.h"
#endif
#include "shell/ui_control.h"
#include "shell/ui_head_judge.h"
#include "shell/ui_opening_loading.h"
#include "shell/System_Info.h"
#include "shell/new_option_effect.h"
#include "shell/option_new.h"
#include "shell/option_ui.h"
#include "shell/option_but_color.h"
#include "shell/option_falseTotrue.h"
#include "shell/Log_OutAutoSetPos.h"
#include "shell/ui_button_club_PosSet.h"
#include "shell/Pause.h"
#include "shell/pushpush_test.h"
#include "shell/push_Test.h"
#include "shell/PlayerInfo.h"
#include "shell/NameChange.h"

namespace shell {

// A new component needs its header included above and one line here. Put it in this function if
// release scenes use it, since a release build gets nothing from the guarded block further down.
void registerReleaseShellComponents(engine::Registry& r) {
    // The string matches the class name letter for letter, odd spelling and case included. The
    // compiler does not compare the two, so a typo still builds and the component is then
    // registered under the wrong name. Settings and tutorial code look this one up on the object
    // "Game_manager".
    r.add<print_Etc>("print_Etc");
    r.add<scenes_change>("scenes_change");
    r.add<GetKey>("GetKey");
    r.add<ForObbSplit>("ForObbSplit");
    r.add<ui_opening_loading>("ui_opening_loading");
    r.add<UpdateMessage>("UpdateMessage");
    r.add<NeedCheckUpdate>("NeedCheckUpdate");
    r.add<sqlite_V6>("sqlite_V6");
    r.add<fb_login>("fb_login");
    r.add<ui_head_judge>("ui_head_judge");
    r.add<ui_control>("ui_control");
    r.add<move_head_chos>("move_head_chos");
    r.add<move_img>("move_img");
    r.add<initial_head>("initial_head");
    r.add<print_head_img>("print_head_img");
    r.add<Creat_UI_go>("Creat_UI_go");
    r.add<logonSet>("logonSet");
    r.add<ButAppleOnly>("ButAppleOnly");
    r.add<m_FrieBase>("m_FrieBase");
    r.add<LoginGetGoldCoin>("LoginGetGoldCoin");
    r.add<UI_SignUp>("UI_SignUp");
    r.add<UI_AccountBinding>("UI_AccountBinding");
    r.add<But_Member_Verification>("But_Member_Verification");
    // The tutorial port looks for this component on the panel it creates; a panel without it gets
    // an error in the log and no message.
    r.add<TeachMessage>("TeachMessage");
    r.add<InviteCodeCheck>("InviteCodeCheck");
    r.add<teachPosSet>("teachPosSet");
    r.add<teachPosSetHand>("teachPosSetHand");
    r.add<ArrowPosSet>("ArrowPosSet");
    r.add<ArrowShow>("ArrowShow");
    // Binds no fields, yet needs its line like the others, because the registration is what ties
    // the name to the type.
    r.add<SetPos_Arrow>("SetPos_Arrow");
    r.add<PageClub_drag>("PageClub_drag");
    // This type holds a reference to the next one and calls its Open(), so the two belong in the
    // same list.
    r.add<ScrectButton>("ScrectButton");
    r.add<ScrectCodeBut>("ScrectCodeBut");
    r.add<GameTip>("GameTip");
    r.add<SaveTip>("SaveTip");
    r.add<ShowlittleMsgCheck>("ShowlittleMsgCheck");
    r.add<QuestionBUT>("QuestionBUT");
    r.add<PlayerLVUnlock>("PlayerLVUnlock");
    // Numbers 0 to 13 are fourteen separate classes. Nothing is generated from the number, so a
    // further one needs its own header, include and line.
    r.add<Teachobj0>("Teachobj0");
    r.add<Teachobj1>("Teachobj1");
    r.add<Teachobj2>("Teachobj2");
    r.add<Teachobj3>("Teachobj3");
    r.add<Teachobj4>("Teachobj4");
    r.add<Teachobj5>("Teachobj5");
    r.add<Teachobj6>("Teachobj6");
    r.add<Teachobj7>("Teachobj7");
    r.add<Teachobj8>("Teachobj8");
    r.add<Teachobj9>("Teachobj9");
    r.add<Teachobj10>("Teachobj10");
    r.add<Teachobj11>("Teachobj11");
    r.add<Teachobj12>("Teachobj12");
    r.add<Teachobj13>("Teachobj13");
    r.add<teachYou>("teachYou");
    r.add<System_Info>("System_Info");
    r.add<new_option_effect>("new_option_effect");
    r.add<option_new>("option_new");
    r.add<option_ui>("option_ui");
    r.add<option_but_color>("option_but_color");
    r.add<option_falseTotrue>("option_falseTotrue");
    r.add<Log_OutAutoSetPos>("Log_OutAutoSetPos");
    r.add<ui_button_club_PosSet>("ui_button_club_PosSet");
    r.add<Pause>("Pause");
    // Neither this type nor the next is a developer-only one, whatever the names suggest: both are
    // registered in every build.
    r.add<pushpush_test>("pushpush_test");
    r.add<push_Test>("push_Test");
    r.add<PlayerInfo>("PlayerInfo");
    r.add<NameChange>("NameChange");
}

// Where NURUFARM_DEVELOPER is 0 or undefined, the guarded block disappears and this function
// registers exactly the release list.
void registerShellComponents(engine::Registry& r) {
    registerReleaseShellComponents(r);
#if NURUFARM_DEVELOPER
    // The header of this type is included unconditionally, while those of the other nine below are
    // included under the same guard as this block. Moving one of those nine to the release list
    // means moving its include as well, or a release build fails.
    r.add<login_test>("login_test");
    r.add<SomeTest>("SomeTest");
    r.add<demo_option>("demo_option");
    r.add<exe_test>("exe_test");
    r.add<debugText>("debugText");
    r.add<TestCode>("TestCode");
    // This and the next are different classes from different headers; only case and an underscore
    // tell the names apart.
    r.add<MemoryTest>("MemoryTest");
    r.add<memory_test>("memory_test");
    r.add<test_memary>("test_memary");
    r.add<GC_test_1>("GC_test_1");
#endif
}

}  // namespace shell
