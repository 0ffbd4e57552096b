#include "ui/UiComponents.h"

#include "engine/EventList.h"
#include "engine/InterfaceFields.h"
#include "engine/Registry.h"
#include "state/earth_sql.h"
#include "ui/AddAction.h"
#include "ui/AniButtonApear.h"
#include "ui/BigSmallPro.h"
#include "ui/EnableWith.h"
#include "ui/EnableWithV2.h"
#include "ui/IgnoreUiRaycastWhenInactive.h"
#include "ui/ImgWithSprite.h"
#include "ui/MoveObjLoop.h"
#include "ui/Move_Size_Target.h"
#include "ui/PosMove.h"
#include "ui/PosSet.h"
#include "ui/SwichMode.h"
#include "ui/des_on_bool_open.h"
#include "ui/lerp_call_event.h"
#include "ui/menu_isok.h"
#include "ui/public_obj.h"
#include "ui/set_pos_public.h"
#include "ui/shakeAni.h"
#include "ui/size_con.h"
#include "ui/sprr_con.h"
#include "ui/ui_button.h"
#include "ui/Auto_TextPosSet.h"
#include "ui/InputField_V001_public.h"
#include "ui/MorePosSet.h"
#include "ui/ShowText_Lerp.h"
#include "ui/TextHightAutoSet.h"
#include "ui/TextLinkSprite.h"
#include "ui/TextSpace.h"
#include "ui/TextSpacing.h"
#include "ui/TextWidthAutoSet.h"
#include "ui/Text_Space_Break.h"
#include "ui/text_pos_set.h"
#include "ui/text_size_pub.h"
#include "ui/FollowEffecct.h"
#include "ui/GIZ_OBJOder.h"
#include "ui/GizIndexDown.h"
#include "ui/ImageGz.h"
#include "ui/LightStop.h"
#include "ui/MeterialSetting.h"
#include "ui/ParticleUP.h"
#include "ui/Particle_exe_v3.h"
#include "ui/TimeSlow.h"
#include "ui/effect_move_to.h"
#include "ui/particle_move.h"
#include "ui/particle_rota.h"
#include "ui/particle_v1.h"
#include "ui/particle_v2.h"
#include "ui/play_ani.h"
#include "ui/AudioSet.h"
#include "ui/SoundManager.h"
#include "ui/music_con.h"
#include "ui/sound.h"
#include "ui/sound_check.h"
#include "ui/sound＿effect_con.h"
#include "ui/AutoSize_VerUltimate.h"
#include "ui/AutoSize_judge.h"
#include "ui/AutoWidthJudge.h"
#include "ui/BoxMsgJump.h"
#include "ui/CLoseBut_POSset.h"
#include "ui/LockimgPosSet.h"
#include "ui/Lerp_BugFixVer001.h"
#include "ui/MessageBoxVer002.h"
#include "ui/Message_Pub.h"
#include "ui/Public_Pos_Size_Judge.h"
#include "ui/TitleCheck.h"
#include "ui/UI_AutoSizeSet.h"
#include "ui/UI_AutoSizeVer002.h"
#include "ui/UI_size_Pro.h"
#include "ui/audio_soundEffect.h"
#include "ui/block_massk_can.h"
#include "ui/button_ani_public.h"
#include "ui/error_login.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/loading_v3.h"
#include "ui/massk_con.h"
#include "ui/save_last_ui.h"
#include "ui/set_size_inStart.h"
#include "ui/sprr_get_size.h"
#include "ui/text_type_public.h"
#include "ui/text_type_write_pro.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"
#include "ui/ui_messageYesNoVer002.h"
#include "ui/ui_message_manager.h"

namespace ui {

namespace {

void registerScreenFitting(engine::Registry& r) {
    r.add<AutoSize_judge>("AutoSize_judge");
    r.add<UI_size_Pro>("UI_size_Pro")
        .field("seedClub", &UI_size_Pro::seedClub)
        .field("ui_prop", &UI_size_Pro::ui_prop)
        .field("ui_seed", &UI_size_Pro::ui_seed)
        .field("option_new", &UI_size_Pro::option_new)
        .field("UI_Status_Short", &UI_size_Pro::UI_Status_Short)
        .field("UI_Status_Long", &UI_size_Pro::UI_Status_Long)
        .method("UI_Status", &UI_size_Pro::UI_Status)
        .method("AutoScreenSet", &UI_size_Pro::AutoScreenSet);
    r.add<TitleCheck>("TitleCheck")
        .field("UI_Short", &TitleCheck::UI_Short)
        .field("UI_Long", &TitleCheck::UI_Long)
        .field("UI_Father", &TitleCheck::UI_Father)
        .field("UI_Name", &TitleCheck::UI_Name)
        .method("TriggerSetting", &TitleCheck::TriggerSetting);
    r.add<AutoSize_VerUltimate>("AutoSize_VerUltimate")
        .field("Y_add", &AutoSize_VerUltimate::Y_add)
        .field("X_add", &AutoSize_VerUltimate::X_add)
        .field("UseX", &AutoSize_VerUltimate::UseX)
        .field("SizeOnly_X", &AutoSize_VerUltimate::SizeOnly_X);
    r.add<UI_AutoSizeVer002>("UI_AutoSizeVer002").field("Setone", &UI_AutoSizeVer002::Setone);
    r.add<UI_AutoSizeSet>("UI_AutoSizeSet").field("mode", &UI_AutoSizeSet::mode);
    r.add<AutoWidthJudge>("AutoWidthJudge");
    r.add<Public_Pos_Size_Judge>("Public_Pos_Size_Judge");
    r.add<LockimgPosSet>("LockimgPosSet");
    r.add<set_size_inStart>("set_size_inStart");
    r.add<sprr_get_size>("sprr_get_size");
}

void registerWindowStack(engine::Registry& r) {
    r.add<lerp_move_ani_public>("lerp_move_ani_public")
        .field("o_localpos", &lerp_move_ani_public::o_localpos)
        .field("t_localpos", &lerp_move_ani_public::t_localpos)
        .field("o_w_pos", &lerp_move_ani_public::o_w_pos)
        .field("t_w_pos", &lerp_move_ani_public::t_w_pos)
        .field("move_obj", &lerp_move_ani_public::move_obj)
        .field("go_move", &lerp_move_ani_public::go_move)
        .field("GetMode", &lerp_move_ani_public::GetMode)
        .field("speed", &lerp_move_ani_public::speed)
        .field("NotOpenAutoMoveJudge", &lerp_move_ani_public::NotOpenAutoMoveJudge)
        .method("set_go_move", &lerp_move_ani_public::set_go_move)
        .method("UI_lv_judge", &lerp_move_ani_public::UI_lv_judge)
        .method("UI_lv_judge_Fix", &lerp_move_ani_public::UI_lv_judge_Fix)
        .method("prop_lv_judge", &lerp_move_ani_public::prop_lv_judge)
        .method("CloseButPro", &lerp_move_ani_public::CloseButPro)
        .method("add_goDie", &lerp_move_ani_public::add_goDie)
        .method("closeMassk", &lerp_move_ani_public::closeMassk)
        .method("audio_open", &lerp_move_ani_public::audio_open)
        .method("audio_close", &lerp_move_ani_public::audio_close)
        .method("map_button", &lerp_move_ani_public::map_button)
        .method("find_nubu_button", &lerp_move_ani_public::find_nubu_button);
    r.add<go_die_in_3ss>("go_die_in_3ss").field("delay_time", &go_die_in_3ss::delay_time);
    r.add<Lerp_BugFixVer001>("Lerp_BugFixVer001");
    r.add<block_massk_can>("block_massk_can");
    r.add<massk_con>("massk_con");
    r.add<CLoseBut_POSset>("CLoseBut_POSset");
    r.add<loading_v3>("loading_v3");
}

void registerTexts(engine::Registry& r) {
    r.add<text_type_public>("text_type_public")
        .field("get_text", &text_type_public::get_text)
        .field("text", &text_type_public::text)
        .field("repeat", &text_type_public::repeat)
        .method("type_set", &text_type_public::type_set)
        .method("speak_add_time", &text_type_public::speak_add_time)
        .method("text_null", &text_type_public::text_null);
    r.add<text_type_write_pro>("text_type_write_pro")
        .field("string_", &text_type_write_pro::string_)
        .field("ShowText", &text_type_write_pro::ShowText)
        .method("SetBreak", &text_type_write_pro::SetBreak)
        .method("text_go_null", &text_type_write_pro::text_go_null);
}

void registerTextLayout(engine::Registry& r) {
    r.add<TextSpacing>("TextSpacing")
        .field("textComp", &TextSpacing::textComp)
        .field("canvas", &TextSpacing::canvas)
        .field("text", &TextSpacing::text)
        .field("a", &TextSpacing::a)
        .field("b", &TextSpacing::b)
        .field("c", &TextSpacing::c)
        .field("d", &TextSpacing::d);
    r.add<TextSpace>("TextSpace").method("OnTextChange", &TextSpace::OnTextChange);
    r.add<Text_Space_Break>("Text_Space_Break").method("OnTextChange", &Text_Space_Break::OnTextChange);
    r.add<TextWidthAutoSet>("TextWidthAutoSet")
        .field("GetRect", &TextWidthAutoSet::GetRect)
        .field("RectAdd", &TextWidthAutoSet::RectAdd);
    r.add<TextHightAutoSet>("TextHightAutoSet")
        .field("GetRect", &TextHightAutoSet::GetRect)
        .field("RectAdd", &TextHightAutoSet::RectAdd);
    r.add<MorePosSet>("MorePosSet")
        .field("t_text", &MorePosSet::t_text)
        .field("Space", &MorePosSet::Space)
        .field("AddSpace", &MorePosSet::AddSpace)
        .method("Reset", &MorePosSet::Reset);
    r.add<text_pos_set>("text_pos_set").field("text", &text_pos_set::text).field("j", &text_pos_set::j);
    r.add<text_size_pub>("text_size_pub").field("speed", &text_size_pub::speed);
    r.add<Auto_TextPosSet>("Auto_TextPosSet");
    r.add<ShowText_Lerp>("ShowText_Lerp");
    r.add<InputField_V001_public>("InputField_V001_public")
        .field("Min_Count", &InputField_V001_public::Min_Count)
        .field("Max_Count", &InputField_V001_public::Max_Count)
        .method("OnValueChange", &InputField_V001_public::OnValueChange)
        .method("OnEditEnd", &InputField_V001_public::OnEditEnd);
    r.add<TextLinkSprite>("TextLinkSprite").field("sprite", &TextLinkSprite::sprite);
}

void registerSounds(engine::Registry& r) {
    r.add<audio_soundEffect>("audio_soundEffect")
        .field("Add", &audio_soundEffect::Add)
        .field("Use", &audio_soundEffect::Use)
        .field("EnergyUp", &audio_soundEffect::EnergyUp)
        .field("UpUpSounEffect", &audio_soundEffect::UpUpSounEffect)
        .field("Wind", &audio_soundEffect::Wind)
        .field("Select", &audio_soundEffect::Select)
        .field("EatFruit", &audio_soundEffect::EatFruit)
        .field("Open", &audio_soundEffect::Open)
        .field("ExeGet", &audio_soundEffect::ExeGet);
    r.add<SoundManager>("SoundManager")
        .field("BackGroundMusic", &SoundManager::BackGroundMusic)
        .field("audioClips", &SoundManager::audioClips)
        .method("PlaySoundEffect",
                static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlaySoundEffect));
    r.add<music_con>("music_con").method("close_music", &music_con::close_music);
    r.add<sound＿effect_con>("sound＿effect_con").method("toggle_check", &sound＿effect_con::toggle_check);
    r.add<sound>("sound")
        .field("clip", &sound::clip)
        .method("play_sound", &sound::play_sound)
        .method("small", &sound::small)
        .method("big", &sound::big);
    r.add<sound_check>("sound_check");
    r.add<AudioSet>("AudioSet");
}

void registerButtons(engine::Registry& r) {
    r.add<button_ani_public>("button_ani_public")
        .field("touch", &button_ani_public::touch)
        .field("SizeSet", &button_ani_public::SizeSet)
        .field("speed", &button_ani_public::speed)
        .field("size", &button_ani_public::size)
        .field("change_color", &button_ani_public::change_color)
        .field("color", &button_ani_public::color)
        .field("Color_target", &button_ani_public::Color_target)
        .field("AutoJump", &button_ani_public::AutoJump)
        .method("touch_pro", &button_ani_public::touch_pro)
        .method("sound_play", &button_ani_public::sound_play)
        .method("PlayAddSoundEffect", &button_ani_public::PlayAddSoundEffect)
        .method("PlayUseSoundEffect", &button_ani_public::PlayUseSoundEffect)
        .method("music_lis", &button_ani_public::music_lis)
        .method("Die", &button_ani_public::Die);
}

void registerWidgets(engine::Registry& r) {
    r.add<EnableWith>("EnableWith").field("MainSprite", &EnableWith::MainSprite);
    r.add<EnableWithV2>("EnableWithV2").field("Obj", &EnableWithV2::Obj).field("mode", &EnableWithV2::mode);
    r.add<ImgWithSprite>("ImgWithSprite").field("sprite", &ImgWithSprite::sprite);
    r.add<sprr_con>("sprr_con");
    r.add<des_on_bool_open>("des_on_bool_open").method("set_ide", &des_on_bool_open::set_ide);
    r.add<SwichMode>("SwichMode")
        .field("IosMode", &SwichMode::IosMode)
        .field("AndroidMode", &SwichMode::AndroidMode)
        .field("Andriod", &SwichMode::Andriod)
        .method("Swich", &SwichMode::Swich);
    r.add<AddAction>("AddAction");
    r.add<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
    r.add<menu_isok>("menu_isok").method("pos_set", &menu_isok::pos_set);
    r.add<public_obj>("public_obj")
        .field("obj", &public_obj::obj)
        .field("particle", &public_obj::particle)
        .field("HarvestFailEffect", &public_obj::HarvestFailEffect);
}

void registerMotions(engine::Registry& r) {
    r.add<BigSmallPro>("BigSmallPro")
        .field("PosAdd", &BigSmallPro::PosAdd)
        .field("speed", &BigSmallPro::speed)
        .field("size", &BigSmallPro::size)
        .field("target", &BigSmallPro::target)
        .field("set", &BigSmallPro::set);
    r.add<AniButtonApear>("AniButtonApear")
        .field("Content", &AniButtonApear::Content)
        .method("OpenBut", &AniButtonApear::OpenBut)
        .method("CloseBut", &AniButtonApear::CloseBut);
    r.add<size_con>("size_con")
        .field("SizeBackSpeed", &size_con::SizeBackSpeed)
        .field("MaxSize", &size_con::MaxSize)
        .field("Pos_Set", &size_con::Pos_Set)
        .field("MaxSize_Set", &size_con::MaxSize_Set)
        .method("PosSet", &size_con::PosSet);
    r.add<Move_Size_Target>("Move_Size_Target")
        .field("TargetName", &Move_Size_Target::TargetName)
        .field("BigTargetName", &Move_Size_Target::BigTargetName)
        .field("moveMode", &Move_Size_Target::moveMode);
    r.add<shakeAni>("shakeAni")
        .field("RightPos", &shakeAni::RightPos)
        .field("LeftPos", &shakeAni::LeftPos)
        .field("GetSet", &shakeAni::GetSet)
        .field("ShakeSpeed", &shakeAni::ShakeSpeed);
    r.add<MoveObjLoop>("MoveObjLoop")
        .field("GoPos", &MoveObjLoop::GoPos)
        .field("EndPos", &MoveObjLoop::EndPos)
        .field("GetSet", &MoveObjLoop::GetSet)
        .field("ShakeSpeed", &MoveObjLoop::ShakeSpeed);
    r.add<lerp_call_event>("lerp_call_event").field("void_set", &lerp_call_event::void_set);
    r.add<ui_button>("ui_button")
        .method("play_sound", &ui_button::play_sound)
        .method("big", &ui_button::big)
        .method("small", &ui_button::small)
        .method("useFBHead", &ui_button::useFBHead);
    r.add<PosMove>("PosMove").field("GetLR", &PosMove::GetLR);
    r.add<set_pos_public>("set_pos_public")
        .field("local_pos", &set_pos_public::local_pos)
        .field("target", &set_pos_public::target);
    r.add<PosSet>("PosSet").field("ObjName", &PosSet::ObjName);
}

void registerEffects(engine::Registry& r) {
    r.add<ParticleUP>("ParticleUP")
        .field("particleTexture", &ParticleUP::particleTexture)
        .field("particleSprite", &ParticleUP::particleSprite)
        .field("color", static_cast<engine::Color ParticleUP::*>(&ParticleUP::color))
        .field("raycastTarget", static_cast<bool ParticleUP::*>(&ParticleUP::raycastTarget))
        .field("maskable", static_cast<bool ParticleUP::*>(&ParticleUP::maskable));
    r.add<Particle_exe_v3>("Particle_exe_v3")
        .field("Objname", &Particle_exe_v3::Objname)
        .field("size", &Particle_exe_v3::size)
        .field("size_2", &Particle_exe_v3::size_2)
        .field("dis", &Particle_exe_v3::dis);
    r.add<particle_v2>("particle_v2")
        .field("size", &particle_v2::size)
        .field("size_2", &particle_v2::size_2)
        .field("dis", &particle_v2::dis);
    r.add<particle_v1>("particle_v1")
        .field("target", &particle_v1::target)
        .field("fruit_name", &particle_v1::fruit_name)
        .field("size", &particle_v1::size)
        .field("size_3", &particle_v1::size_3);
    r.add<effect_move_to>("effect_move_to")
        .field("effect_2", &effect_move_to::effect_2)
        .field("speed", &effect_move_to::speed)
        .field("wait_time", &effect_move_to::wait_time)
        .field("delay_time", &effect_move_to::delay_time);
    r.add<MeterialSetting>("MeterialSetting");
    r.add<particle_move>("particle_move");
    r.add<particle_rota>("particle_rota").field("speed", &particle_rota::speed);
    r.add<FollowEffecct>("FollowEffecct").field("Target", &FollowEffecct::Target);
    r.add<LightStop>("LightStop")
        .method("PlayParticle", &LightStop::PlayParticle)
        .method("StopParticle", &LightStop::StopParticle);
    r.add<play_ani>("play_ani").field("ani", &play_ani::ani);
    r.add<TimeSlow>("TimeSlow").field("Slow", &TimeSlow::Slow);
    r.add<GIZ_OBJOder>("GIZ_OBJOder").field("HEadObj", &GIZ_OBJOder::HEadObj).field("Dis", &GIZ_OBJOder::Dis);
    r.add<GizIndexDown>("GizIndexDown");
    r.add<ImageGz>("ImageGz");
}

void registerMessageBoxes(engine::Registry& r) {
    r.add<ui_message_manager>("ui_message_manager")
        .field("message_text", &ui_message_manager::message_text)
        .field("confinm", &ui_message_manager::confinm)
        .field("cancel", &ui_message_manager::cancel)
        .field("cancel_canvas", &ui_message_manager::cancel_canvas)
        .field("ui_Message", &ui_message_manager::ui_Message)
        .field("touch_pro_mode", &ui_message_manager::touch_pro_mode)
        .field("audio", &ui_message_manager::audio)
        .method("call_message", &ui_message_manager::call_message)
        .method("touch_pro", &ui_message_manager::touch_pro);
    r.add<ui_message>("ui_message")
        .field("touch", &ui_message::touch)
        .field("speed", &ui_message::speed)
        .field("size1", &ui_message::size1)
        .field("size2", &ui_message::size2)
        .field("change_color", &ui_message::change_color)
        .field("color", &ui_message::color)
        .field("Color_target", &ui_message::Color_target)
        .method("touch_pro", &ui_message::touch_pro)
        .method("sound_play", &ui_message::sound_play)
        .method("music_lis", &ui_message::music_lis);
    r.add<error_login>("error_login")
        .field("touch", &error_login::touch)
        .field("speed", &error_login::speed)
        .field("size", &error_login::size)
        .field("change_color", &error_login::change_color)
        .field("color", &error_login::color)
        .field("Color_target", &error_login::Color_target)
        .method("touch_pro", &error_login::touch_pro)
        .method("sound_play", &error_login::sound_play)
        .method("music_lis", &error_login::music_lis);
    r.add<Message_Pub>("Message_Pub")
        .field("Message", &Message_Pub::Message)
        .field("Body", &Message_Pub::Body)
        .field("SetMassk", &Message_Pub::SetMassk)
        .field("IsOnOpen", &Message_Pub::IsOnOpen)
        .method("ButtonClick", &Message_Pub::ButtonClick);
    r.add<MessageBoxVer002>("MessageBoxVer002")
        .field("ShowText", &MessageBoxVer002::ShowText)
        .field("GetText", &MessageBoxVer002::GetText)
        .field("Cancel", &MessageBoxVer002::Cancel)
        .field("ButtonTrigger", &MessageBoxVer002::ButtonTrigger)
        .field("BlackMassk", &MessageBoxVer002::BlackMassk)
        .method("CancelBut", &MessageBoxVer002::CancelBut);
    r.add<BoxMsgJump>("BoxMsgJump")
        .field("JumpOut", &BoxMsgJump::JumpOut)
        .field("o_size", &BoxMsgJump::o_size)
        .field("speed", &BoxMsgJump::speed)
        .field("BlackMassk", &BoxMsgJump::BlackMassk)
        .method("SwichJumpOut", &BoxMsgJump::SwichJumpOut)
        .method("audio_open", &BoxMsgJump::audio_open)
        .method("audio_close", &BoxMsgJump::audio_close);
    r.add<ui_messageYesNo>("ui_messageYesNo")
        .field("whatmode", &ui_messageYesNo::whatmode)
        .field("title", &ui_messageYesNo::title)
        .field("body", &ui_messageYesNo::body)
        .method("YesBut", &ui_messageYesNo::YesBut)
        .method("NoBut", &ui_messageYesNo::NoBut);
    r.add<ui_messageYesNoVer002>("ui_messageYesNoVer002")
        .field("Body", &ui_messageYesNoVer002::Body)
        .field("m_EventTrigger", &ui_messageYesNoVer002::m_EventTrigger)
        .field("m_EventTrigger_No", &ui_messageYesNoVer002::m_EventTrigger_No);
}

}  // namespace

void registerUiComponents(engine::Registry& registry) {
    registerScreenFitting(registry);
    registerWindowStack(registry);
    registerTexts(registry);
    registerTextLayout(registry);
    registerSounds(registry);
    registerButtons(registry);
    registerWidgets(registry);
    registerMotions(registry);
    registerEffects(registry);
    registerMessageBoxes(registry);
}

void linkToStateHub() { earth_sql::neighbours.save_last_ui = &save_last_ui::port(); }

}  // namespace ui
