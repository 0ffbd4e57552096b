/*
 * Enters the minigames' components and animator state behaviours into the engine registry, one add
 * for each class. The text name repeats the C++ name with `.` in place of `::`, so
 * RunRun2::Thunder is entered as "RunRun2.Thunder". The template argument needs the class's full
 * declaration, which is why each header is included above the list. A new class therefore needs
 * both an include and a line here.
 */
#include "minigames/MinigamesComponents.h"

#include "engine/core/Registry.h"
#include "minigames/AniTest.h"
#include "minigames/CodeSave.h"
#include "minigames/Solt3x3.h"
#include "minigames/Solt3x3ButtonJudge.h"
#include "minigames/Solt3x3MoveNuru.h"
#include "minigames/Banana.h"
#include "minigames/Egg10.h"
#include "minigames/Month10_EggMaker.h"
#include "minigames/Month7_Egg.h"
#include "minigames/Month7_EggMaker.h"
#include "minigames/ROCKKKKKK.h"
#include "minigames/Snowflake.h"
#include "minigames/SnowflakeMaker.h"
#include "minigames/Zongzi.h"
#include "minigames/pumpkin.h"
#include "minigames/pumpkinLightAni.h"
#include "minigames/Solt3x3SoundSave.h"
#include "minigames/gift_rota.h"
#include "minigames/gift_big_wheel.h"
#include "minigames/gift_rota_grea.h"
#include "minigames/gift_rota_nubu.h"
#include "minigames/nubu_rota_pow_strip.h"
#include "minigames/nubu_rota_tip.h"
#include "minigames/solt3x3UI.h"
#include "minigames/gift_obj_move.h"
#include "minigames/gift_capsule.h"
#include "minigames/gift_sprite_change.h"
#include "minigames/audio_play_capsule.h"
#include "minigames/AdsManager.h"
#include "minigames/DEF.h"
#include "minigames/FruitDef.h"
#include "minigames/NuruAtkCheck.h"
#include "minigames/NuruAtkJudge.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "minigames/RunRun3_BananaIns.h"
#include "minigames/RunRun3_BananaMeteor.h"
#include "minigames/RunRun3_Die.h"
#include "minigames/RunRun3_InitPlayer.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "minigames/RunRun3_TeachObj.h"
#include "minigames/RunRun3_TimeScalControl.h"
#include "minigames/RunRun2_MainCameraMove.h"
#include "minigames/RunRun2_MapCreater.h"
#include "minigames/RunRun3_MapCreater.h"
#include "minigames/PlayerControl.h"
#include "minigames/RunRun_ControlSize.h"
#include "minigames/RunRun_GizPos.h"
#include "minigames/RunRun_InsElf.h"
#include "minigames/RunRun_InsSprite.h"
#include "minigames/RunRun_Item.h"
#include "minigames/RunRun_MainCameraMove.h"
#include "minigames/RunRun_MapCreater.h"
#include "minigames/RunRun_RunRunManager.h"
#include "minigames/RunRun3_UI_Update.h"
#include "minigames/BigKnight.h"
#include "minigames/PunchAni.h"
#include "minigames/RunRun2_PlayerControl.h"
#include "minigames/RunRun2_PlayerDMG.h"
#include "minigames/RunRun2_SoundAtk.h"
#include "minigames/RunRun2_Thunder.h"
#include "minigames/RunRun2_AtkItemMove.h"
#include "minigames/RunRun2_Enemy_1.h"
#include "minigames/RunRun2_EnemyAtk.h"
#include "minigames/RunRun2_GrassAtk.h"
#include "minigames/RunRun2_ImgSizeAni.h"
#include "minigames/RunRun2_IronAtk.h"
#include "minigames/RunRun2_ItemMove.h"
#include "minigames/RunRun2_WoodAtk.h"
#include "minigames/RunRun3_BackGroundCreater.h"
#include "minigames/RunRun3_BackGroundDisSave.h"
#include "minigames/RunRun3_CopperMonster.h"
#include "minigames/RunRun3_EnemyCreater.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/RunRun3_GrassAtk.h"
#include "minigames/RunRun3_GrassMonster.h"
#include "minigames/RunRun3_RandomSprite.h"
#include "minigames/RunRun3_RockMonster.h"
#include "minigames/RunRun3_WoodAtkEveny.h"
#include "minigames/RunRun3_WoodManster.h"

namespace minigames {

// Works only on the registry it is given and keeps nothing itself. No line uses a result of
// another, so the grouping is for the reader.
void registerMinigamesComponents(engine::Registry& r) {
    // The text is the name that scene and panel data use. Renaming the class in C++ can leave it
    // alone, while changing the text also means changing the data that holds it.
    r.add<Solt3x3>("Solt3x3");
    r.add<AniTest>("AniTest");
    // Its start looks for a Solt3x3 among its parents, so the two belong in the same object tree.
    r.add<CodeSave>("CodeSave");
    r.add<Solt3x3ButtonJudge>("Solt3x3ButtonJudge");
    r.add<Solt3x3SoundSave>("Solt3x3SoundSave");
    r.add<Solt3x3MoveNuru>("Solt3x3MoveNuru");
    r.add<gift_rota>("gift_rota");
    r.add<gift_big_wheel>("gift_big_wheel");
    r.add<gift_rota_grea>("gift_rota_grea");
    r.add<gift_rota_nubu>("gift_rota_nubu");
    r.add<nubu_rota_pow_strip>("nubu_rota_pow_strip");
    r.add<nubu_rota_tip>("nubu_rota_tip");
    r.add<gift_obj_move>("gift_obj_move");
    r.add<gift_capsule>("gift_capsule");
    r.add<gift_sprite_change>("gift_sprite_change");
    r.add<audio_play_capsule>("audio_play_capsule");
    // Spelled with a small s in both the class and the text, unlike the Solt3x3 names above.
    r.add<solt3x3UI>("solt3x3UI");
    r.add<Banana>("Banana");
    // Month10_EggMaker looks for this component on each mummy it creates and leaves the new object
    // unplaced and inactive-state untouched when it is absent.
    r.add<Egg10>("Egg10");
    r.add<Month10_EggMaker>("Month10_EggMaker");
    r.add<Month7_Egg>("Month7_Egg");
    r.add<Month7_EggMaker>("Month7_EggMaker");
    // Odd spellings such as this one are part of the name; the text has to match the data letter
    // for letter.
    r.add<ROCKKKKKK>("ROCKKKKKK");
    r.add<Snowflake>("Snowflake");
    r.add<SnowflakeMaker>("SnowflakeMaker");
    r.add<Zongzi>("Zongzi");
    r.add<pumpkin>("pumpkin");
    r.add<pumpkinLightAni>("pumpkinLightAni");
    // From here on many classes sit in the RunRun, RunRun2 or RunRun3 namespace, and the prefix
    // keeps equal class names apart.
    r.add<RunRun3::AssetsSave>("RunRun3.AssetsSave");
    r.add<RunRun3::PlayerControl>("RunRun3.PlayerControl");
    r.add<NuruAtkCheck>("NuruAtkCheck");
    r.add<NuruAtkJudge>("NuruAtkJudge");
    // A state behaviour, not a component: it goes through the same add and is driven by entering
    // and leaving an animator state.
    r.add<DEF>("DEF");
    r.add<RunRun3::BananaIns>("RunRun3.BananaIns");
    r.add<FruitDef>("FruitDef");
    r.add<RunRun3::BananaMeteor>("RunRun3.BananaMeteor");
    r.add<RunRun3::Die>("RunRun3.Die");
    r.add<RunRun3::TimeScalControl>("RunRun3.TimeScalControl");
    // Holds static counts that outlive a scene; minigames::resetStatics puts them back.
    r.add<PlayCountCheck>("PlayCountCheck");
    r.add<AdsManager>("AdsManager");
    r.add<RunRun2::MainCameraMove>("RunRun2.MainCameraMove");
    // Three different classes are called MapCreater, one in each runner namespace. Dropping or
    // mixing up a prefix would name another class or none.
    r.add<RunRun2::MapCreater>("RunRun2.MapCreater");
    r.add<RunRun3::MapCreater>("RunRun3.MapCreater");
    r.add<RunRun::MapCreater>("RunRun.MapCreater");
    r.add<RunRun::RunRunManager>("RunRun.RunRunManager");
    r.add<RunRun::MainCameraMove>("RunRun.MainCameraMove");
    r.add<RunRun::ControlSize>("RunRun.ControlSize");
    r.add<RunRun::GizPos>("RunRun.GizPos");
    // The one PlayerControl without a namespace. RunRun2 and RunRun3 each have their own, so the
    // bare name does not stand for either of them.
    r.add<PlayerControl>("PlayerControl");
    r.add<RunRun::Item>("RunRun.Item");
    r.add<RunRun::InsElf>("RunRun.InsElf");
    r.add<RunRun::InsSprite>("RunRun.InsSprite");
    r.add<RunRun3::UI_Update>("RunRun3.UI_Update");
    r.add<RunRun3::TeachObj>("RunRun3.TeachObj");
    r.add<RunRun3::InitPlayer>("RunRun3.InitPlayer");
    // This is the PlayerControl that BigKnight looks for on its animator's object; the other two
    // would not be found by that lookup.
    r.add<RunRun2::PlayerControl>("RunRun2.PlayerControl");
    r.add<RunRun2::Thunder>("RunRun2.Thunder");
    r.add<RunRun2::SoundAtk>("RunRun2.SoundAtk");
    r.add<RunRun2::PlayerDMG>("RunRun2.PlayerDMG");
    // A state behaviour like DEF, with nothing bound, so data can attach it but has no fields to
    // set.
    r.add<BigKnight>("BigKnight");
    r.add<PunchAni>("PunchAni");
    r.add<RunRun2::AtkItemMove>("RunRun2.AtkItemMove");
    r.add<RunRun2::Enemy_1>("RunRun2.Enemy_1");
    r.add<RunRun2::EnemyAtk>("RunRun2.EnemyAtk");
    // RunRun3 has a GrassAtk as well, entered further down under its own prefix.
    r.add<RunRun2::GrassAtk>("RunRun2.GrassAtk");
    r.add<RunRun2::ImgSizeAni>("RunRun2.ImgSizeAni");
    r.add<RunRun2::IronAtk>("RunRun2.IronAtk");
    r.add<RunRun2::ItemMove>("RunRun2.ItemMove");
    r.add<RunRun2::WoodAtk>("RunRun2.WoodAtk");
    r.add<RunRun3::BackGroundCreater>("RunRun3.BackGroundCreater");
    r.add<RunRun3::BackGroundDisSave>("RunRun3.BackGroundDisSave");
    r.add<RunRun3::CopperMonster>("RunRun3.CopperMonster");
    r.add<RunRun3::EnemyCreater>("RunRun3.EnemyCreater");
    r.add<RunRun3::EnemyHp>("RunRun3.EnemyHp");
    r.add<RunRun3::GrassAtk>("RunRun3.GrassAtk");
    r.add<RunRun3::GrassMonster>("RunRun3.GrassMonster");
    r.add<RunRun3::RandomSprite>("RunRun3.RandomSprite");
    r.add<RunRun3::RockMonster>("RunRun3.RockMonster");
    r.add<RunRun3::WoodAtkEveny>("RunRun3.WoodAtkEveny");
    // The class is spelled WoodManster while its neighbours end in Monster, and the text follows
    // the class.
    r.add<RunRun3::WoodManster>("RunRun3.WoodManster");
}

}  // namespace minigames
