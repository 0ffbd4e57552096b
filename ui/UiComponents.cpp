/*
 * Fills a registry with the toolkit's component classes, each paired with the string that data
 * uses to ask for it. The same kind of lookup appears in animation_evnt, which finds a type by its
 * string and calls its create to get an instance. The list runs straight through with no
 * conditions, so a class can be named in data once this function has run on that registry. It
 * holds no state of its own.
 */
#include "ui/UiComponents.h"

#include "engine/core/Registry.h"
#include "ui/AddAction.h"
#include "ui/AniButtonApear.h"
#include "ui/animation_evnt.h"
#include "ui/AudioSet.h"
#include "ui/AutoSize_VerUltimate.h"
#include "ui/AutoSize_judge.h"
#include "ui/AutoWidthJudge.h"
#include "ui/Auto_TextPosSet.h"
#include "ui/BigSmallPro.h"
#include "ui/BoxMsgJump.h"
#include "ui/CLoseBut_POSset.h"
#include "ui/EnableWith.h"
#include "ui/EnableWithV2.h"
#include "ui/FollowEffecct.h"
#include "ui/GIZ_OBJOder.h"
#include "ui/GizIndexDown.h"
#include "ui/IgnoreUiRaycastWhenInactive.h"
#include "ui/ImageGz.h"
#include "ui/ImgWithSprite.h"
#include "ui/InputField_V001_public.h"
#include "ui/Lerp_BugFixVer001.h"
#include "ui/LightStop.h"
#include "ui/LockimgPosSet.h"
#include "ui/MessageBoxVer002.h"
#include "ui/Message_Pub.h"
#include "ui/MeterialSetting.h"
#include "ui/MorePosSet.h"
#include "ui/MoveObjLoop.h"
#include "ui/Move_Size_Target.h"
#include "ui/ParticleUP.h"
#include "ui/Particle_exe_v3.h"
#include "ui/prop_move_elf.h"
#include "ui/PosMove.h"
#include "ui/PosSet.h"
#include "ui/Public_Pos_Size_Judge.h"
#include "ui/ShowText_Lerp.h"
#include "ui/SoundManager.h"
#include "ui/SwichMode.h"
#include "ui/TextHightAutoSet.h"
#include "ui/TextLinkSprite.h"
#include "ui/TextSpace.h"
#include "ui/TextSpacing.h"
#include "ui/TextWidthAutoSet.h"
#include "ui/Text_Space_Break.h"
#include "ui/TimeSlow.h"
#include "ui/TitleCheck.h"
#include "ui/UI_AutoSizeSet.h"
#include "ui/UI_AutoSizeVer002.h"
#include "ui/UI_size_Pro.h"
#include "ui/audio_soundEffect.h"
#include "ui/block_massk_can.h"
#include "ui/button_ani_public.h"
#include "ui/des_on_bool_open.h"
#include "ui/effect_move_to.h"
#include "ui/error_login.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_call_event.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/loading_v3.h"
#include "ui/massk_con.h"
#include "ui/menu_isok.h"
#include "ui/music_con.h"
#include "ui/particle_move.h"
#include "ui/particle_rota.h"
#include "ui/particle_v1.h"
#include "ui/particle_v2.h"
#include "ui/play_ani.h"
#include "ui/public_obj.h"
#include "ui/set_pos_public.h"
#include "ui/set_size_inStart.h"
#include "ui/shakeAni.h"
#include "ui/size_con.h"
#include "ui/sound.h"
#include "ui/sound_check.h"
#include "ui/sound＿effect_con.h"
#include "ui/sprr_con.h"
#include "ui/sprr_get_size.h"
#include "ui/text_pos_set.h"
#include "ui/text_size_pub.h"
#include "ui/text_type_public.h"
#include "ui/text_type_write_pro.h"
#include "ui/ui_button.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"
#include "ui/ui_messageYesNoVer002.h"
#include "ui/ui_message_manager.h"

namespace ui {

// To add a component, include its header above and add one entry here, since the template argument
// needs the class's declaration. The string and the template argument are independent: a
// mismatched pair still compiles, but data asking for that string would then get another class.
// Renaming a class does not require changing its string, and changing the string breaks the data
// that uses it.
void registerUiComponents(engine::Registry& r) {
    r.add<AutoSize_judge>("AutoSize_judge");
    // Writes the ratio that UI_AutoSizeSet reads from earth_sql, while UI_AutoSizeVer002 asks
    // ui::screenRatio itself and does not depend on this component.
    r.add<UI_size_Pro>("UI_size_Pro");
    // UI_size_Pro calls this class's notchedModel without an instance, so that check does not need
    // the component in the scene.
    r.add<TitleCheck>("TitleCheck");
    r.add<AutoSize_VerUltimate>("AutoSize_VerUltimate");
    r.add<UI_AutoSizeVer002>("UI_AutoSizeVer002");
    r.add<UI_AutoSizeSet>("UI_AutoSizeSet");
    r.add<AutoWidthJudge>("AutoWidthJudge");
    r.add<Public_Pos_Size_Judge>("Public_Pos_Size_Judge");
    r.add<LockimgPosSet>("LockimgPosSet");
    r.add<set_size_inStart>("set_size_inStart");
    r.add<sprr_get_size>("sprr_get_size");
    // FalseComeTrueExit in animation_evnt expects this component on the gift panel and calls
    // add_goDie on it to close the panel.
    r.add<lerp_move_ani_public>("lerp_move_ani_public");
    // Besides being named in data, this one is added by type at run time, in
    // animation_evnt::prop_close.
    r.add<go_die_in_3ss>("go_die_in_3ss");
    r.add<Lerp_BugFixVer001>("Lerp_BugFixVer001");
    r.add<block_massk_can>("block_massk_can");
    r.add<massk_con>("massk_con");
    r.add<CLoseBut_POSset>("CLoseBut_POSset");
    r.add<loading_v3>("loading_v3");
    r.add<text_type_public>("text_type_public");
    // The gift wheel's description line carries this type; go_rota switches its ShowText off when
    // the wheel starts.
    r.add<text_type_write_pro>("text_type_write_pro");
    // This and the next two entries have similar names but are three separate classes, so check
    // the string against the class when editing them.
    r.add<TextSpacing>("TextSpacing");
    r.add<TextSpace>("TextSpace");
    r.add<Text_Space_Break>("Text_Space_Break");
    r.add<TextWidthAutoSet>("TextWidthAutoSet");
    r.add<TextHightAutoSet>("TextHightAutoSet");
    r.add<MorePosSet>("MorePosSet");
    r.add<text_pos_set>("text_pos_set");
    r.add<text_size_pub>("text_size_pub");
    r.add<Auto_TextPosSet>("Auto_TextPosSet");
    r.add<ShowText_Lerp>("ShowText_Lerp");
    r.add<InputField_V001_public>("InputField_V001_public");
    r.add<TextLinkSprite>("TextLinkSprite");
    r.add<audio_soundEffect>("audio_soundEffect");
    // The class also keeps a static m_soundmanager, which ui::resetStatics clears; registering the
    // type does not touch it.
    r.add<SoundManager>("SoundManager");
    r.add<music_con>("music_con");
    // The character after "sound" is a full-width underscore, in the class name, the header name
    // and the string alike. Typing a plain underscore in the string would register a different
    // name, and data using the full-width form would no longer match.
    r.add<sound＿effect_con>("sound＿effect_con");
    r.add<sound>("sound");
    r.add<sound_check>("sound_check");
    r.add<AudioSet>("AudioSet");
    r.add<button_ani_public>("button_ani_public");
    r.add<EnableWith>("EnableWith");
    r.add<EnableWithV2>("EnableWithV2");
    r.add<ImgWithSprite>("ImgWithSprite");
    r.add<sprr_con>("sprr_con");
    r.add<des_on_bool_open>("des_on_bool_open");
    r.add<SwichMode>("SwichMode");
    r.add<AddAction>("AddAction");
    r.add<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
    r.add<menu_isok>("menu_isok");
    r.add<public_obj>("public_obj");
    r.add<BigSmallPro>("BigSmallPro");
    r.add<AniButtonApear>("AniButtonApear");
    r.add<size_con>("size_con");
    r.add<Move_Size_Target>("Move_Size_Target");
    r.add<shakeAni>("shakeAni");
    r.add<MoveObjLoop>("MoveObjLoop");
    r.add<lerp_call_event>("lerp_call_event");
    r.add<ui_button>("ui_button");
    r.add<PosMove>("PosMove");
    r.add<set_pos_public>("set_pos_public");
    r.add<PosSet>("PosSet");
    r.add<ParticleUP>("ParticleUP");
    r.add<Particle_exe_v3>("Particle_exe_v3");
    r.add<prop_move_elf>("prop_move_elf");
    r.add<particle_v2>("particle_v2");
    r.add<particle_v1>("particle_v1");
    r.add<effect_move_to>("effect_move_to");
    // Its bind also exposes a long list of method names, so scene and panel data depend on those
    // strings as well as on this one.
    r.add<animation_evnt>("animation_evnt");
    r.add<MeterialSetting>("MeterialSetting");
    r.add<particle_move>("particle_move");
    r.add<particle_rota>("particle_rota");
    r.add<FollowEffecct>("FollowEffecct");
    r.add<LightStop>("LightStop");
    r.add<play_ani>("play_ani");
    r.add<TimeSlow>("TimeSlow");
    r.add<GIZ_OBJOder>("GIZ_OBJOder");
    r.add<GizIndexDown>("GizIndexDown");
    r.add<ImageGz>("ImageGz");
    r.add<ui_message_manager>("ui_message_manager");
    // addhpbutBattle looks for this component on the root of the panel it creates and calls
    // touch_pro there.
    r.add<ui_message>("ui_message");
    r.add<error_login>("error_login");
    r.add<Message_Pub>("Message_Pub");
    r.add<MessageBoxVer002>("MessageBoxVer002");
    r.add<BoxMsgJump>("BoxMsgJump");
    r.add<ui_messageYesNo>("ui_messageYesNo");
    r.add<ui_messageYesNoVer002>("ui_messageYesNoVer002");
}

}  // namespace ui
