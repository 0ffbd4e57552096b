/*
 * Makes the creature components known to the engine's registry, pairing each class with the name
 * it is registered under. One function does it all in a flat run of calls that share nothing but
 * the registry passed in. Since each call is a template on the class, the header of every
 * component has to be included above. The caller owns the registry and decides when this runs.
 */
#include "creature/CreatureComponents.h"

#include "creature/BellyCheck.h"
#include "creature/ColdTimeText.h"
#include "creature/CustomDie.h"
#include "creature/ELFFoolproof.h"
#include "creature/EatAni.h"
#include "creature/FindNubuBossMove.h"
#include "creature/NubuBodyFollow.h"
#include "creature/NubuMoodLook.h"
#include "creature/NoneMood_AddAni.h"
#include "creature/NubuPosSet.h"
#include "creature/NuruChange.h"
#include "creature/NuruSkinChange.h"
#include "creature/NuruStage_manager.h"
#include "creature/Out_Info_Manager.h"
#include "creature/PlayerExe.h"
#include "creature/EXEpos.h"
#include "creature/LvUpMessage.h"
#include "creature/StarPos.h"
#include "creature/UI_elf_exe.h"
#include "creature/UpstarExeJudge.h"
#include "creature/addHpImgSet.h"
#include "creature/exe_update.h"
#include "creature/Nuru_Eat.h"
#include "creature/Nuru_FalseToTrue.h"
#include "creature/Nuru_Info.h"
#include "creature/RestPosClub.h"
#include "creature/Skin_Enable.h"
#if NURUFARM_DEVELOPER
#include "creature/SimpleClosthChange.h"
#endif
#include "creature/TouchAddInti.h"
#include "creature/TouchAddintiCry.h"
#include "creature/UI_BellyExpand.h"
#include "creature/UI_BellyOverSize.h"
#include "creature/UI_NewNubuTip.h"
#include "creature/UI_NuruSkinChange.h"
#include "creature/CauseOfDead.h"
#include "creature/DeadMessage.h"
#include "creature/DeadMessageByStarve.h"
#include "creature/DeadTip.h"
#include "creature/ReliveTime.h"
#include "creature/TimeToGetNewNuru.h"
#include "creature/getNewNubu.h"
#include "creature/ifNubuIsDead.h"
#include "creature/nubuDead.h"
#include "creature/nubu_talk_dead.h"
#include "creature/UpTitle.h"
#include "creature/elf_eat_manager.h"
#include "creature/elf_eat_managerV2.h"
#include "creature/elf_obj.h"
#include "creature/elf_rig_target.h"
#include "creature/elf_rota_mid.h"
#include "creature/elf_v2_pos.h"
#include "creature/find_nubu_check.h"
#include "creature/find_nubu_manager.h"
#include "creature/m_skin_pos.h"
#include "creature/move_heart.h"
#include "creature/move_to_elf_eat.h"
#include "creature/music_drag.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/nubu_go_out_text_2.h"
#include "creature/nubu_move_str_reduce.h"
#include "creature/nubu_talk_judge.h"
#include "creature/nubu_warning.h"
#include "creature/nubu_warning_touch.h"
#include "creature/nubu_wash.h"
#include "creature/nubu_wearing_Local.h"
#include "creature/s_elf_AI.h"
#include "creature/s_elf_R.h"
#include "creature/s_elf_ai_v2.h"
#include "creature/s_elf_touch.h"
#include "creature/tack_back_maneger.h"
#include "creature/ui_elf_manager.h"
#include "creature/ui_warn_des_manager.h"
#include "engine/core/Registry.h"

namespace creature {

// A new component needs its include and one line here. The names are plain strings, so renaming a
// class in C++ does not change them, and the compiler will not notice a name that no longer agrees
// with its class. In this list each name is spelled exactly like its class, and no name occurs
// twice.
void registerCreatureComponents(engine::Registry& r) {
    // CreatureStage sets UIFindNubu on this component and reads its NubuStatus when the stage
    // closes. The v2 class on the next line is a separate type with its own name.
    r.add<s_elf_AI>("s_elf_AI");
    r.add<s_elf_ai_v2>("s_elf_ai_v2");
    r.add<s_elf_touch>("s_elf_touch");
    r.add<nubu_warning>("nubu_warning");
    r.add<nubu_warning_touch>("nubu_warning_touch");
    r.add<nubu_wearing_Local>("nubu_wearing_Local");
    r.add<nubu_move_str_reduce>("nubu_move_str_reduce");
    r.add<elf_obj>("elf_obj");
    r.add<elf_rig_target>("elf_rig_target");
    r.add<elf_rota_mid>("elf_rota_mid");
    r.add<elf_v2_pos>("elf_v2_pos");
    r.add<s_elf_R>("s_elf_R");
    r.add<NubuPosSet>("NubuPosSet");
    r.add<NubuBodyFollow>("NubuBodyFollow");
    r.add<NubuMoodLook>("NubuMoodLook");
    // CreatureStage fetches this one from the object "elf_v7_3d" and asks it whether the creature
    // is out.
    r.add<nubu_go_out_manager>("nubu_go_out_manager");
    r.add<nubu_go_out_text_2>("nubu_go_out_text_2");
    r.add<Out_Info_Manager>("Out_Info_Manager");
    r.add<UI_NewNubuTip>("UI_NewNubuTip");
    r.add<PlayerExe>("PlayerExe");
    r.add<exe_update>("exe_update");
    r.add<UI_elf_exe>("UI_elf_exe");
    r.add<StarPos>("StarPos");
    r.add<LvUpMessage>("LvUpMessage");
    r.add<UpstarExeJudge>("UpstarExeJudge");
    r.add<EXEpos>("EXEpos");
    r.add<addHpImgSet>("addHpImgSet");
    r.add<CustomDie>("CustomDie");
    // Only the class and its name are given here. Which fields go by name is listed in the class's
    // own bind, as ColdTimeText does for its texts and colours.
    r.add<ColdTimeText>("ColdTimeText");
    r.add<ELFFoolproof>("ELFFoolproof");
    r.add<NuruStage_manager>("NuruStage_manager");
    r.add<find_nubu_check>("find_nubu_check");
    r.add<Nuru_Info>("Nuru_Info");
    r.add<Nuru_Eat>("Nuru_Eat");
    r.add<Nuru_FalseToTrue>("Nuru_FalseToTrue");
    r.add<TouchAddInti>("TouchAddInti");
    // Written with a small "i" in "inti", unlike TouchAddInti above; the two names differ by more
    // than their ending.
    r.add<TouchAddintiCry>("TouchAddintiCry");
    r.add<UpTitle>("UpTitle");
    // CreatureStage::moveToSmall looks for this component on SleepObj and starts it through
    // GoMove.
    r.add<FindNubuBossMove>("FindNubuBossMove");
    r.add<move_heart>("move_heart");
    r.add<nubu_wash>("nubu_wash");
    r.add<nubu_talk_judge>("nubu_talk_judge");
    r.add<music_drag>("music_drag");
    r.add<elf_eat_manager>("elf_eat_manager");
    // Registered beside elf_eat_manager and not in its place, so both names stay usable.
    r.add<elf_eat_managerV2>("elf_eat_managerV2");
    r.add<move_to_elf_eat>("move_to_elf_eat");
    r.add<EatAni>("EatAni");
    r.add<BellyCheck>("BellyCheck");
    r.add<UI_BellyOverSize>("UI_BellyOverSize");
    r.add<UI_BellyExpand>("UI_BellyExpand");
    r.add<NuruSkinChange>("NuruSkinChange");
    r.add<UI_NuruSkinChange>("UI_NuruSkinChange");
    r.add<RestPosClub>("RestPosClub");
    r.add<m_skin_pos>("m_skin_pos");
    r.add<NuruChange>("NuruChange");
    r.add<Skin_Enable>("Skin_Enable");
#if NURUFARM_DEVELOPER
    // The include sits behind the same switch. The two conditions have to change together, or the
    // class is unknown at this line. Without the switch the name is not registered at all.
    r.add<SimpleClosthChange>("SimpleClosthChange");
#endif
    r.add<ui_elf_manager>("ui_elf_manager");
    r.add<CauseOfDead>("CauseOfDead");
    r.add<DeadMessage>("DeadMessage");
    r.add<DeadMessageByStarve>("DeadMessageByStarve");
    r.add<DeadTip>("DeadTip");
    r.add<ReliveTime>("ReliveTime");
    r.add<TimeToGetNewNuru>("TimeToGetNewNuru");
    r.add<getNewNubu>("getNewNubu");
    r.add<ifNubuIsDead>("ifNubuIsDead");
    r.add<nubuDead>("nubuDead");
    r.add<nubu_talk_dead>("nubu_talk_dead");
    r.add<find_nubu_manager>("find_nubu_manager");
    r.add<NoneMood_AddAni>("NoneMood_AddAni");
    r.add<ui_warn_des_manager>("ui_warn_des_manager");
    // The spelling "maneger" is that of the class and its header, so correcting it in the string
    // alone would part the name from its class.
    r.add<tack_back_maneger>("tack_back_maneger");
}

}  // namespace creature
