#pragma once
// find_nubu_manager (on "find_nubu_manager" of the first stage layout "ui/find_nubu"): the same
// operations as the second layout's controller over a different panel. The creature is a mood
// object spawned from "obj/<mood key>", the tabs are panels parked off screen and moved in,
// and stroking runs in the controller itself (each step written into the creature record).
#include <cstdint>
#include <string>
#include <vector>

#include "creature/NuruStage_manager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "model/DateTime.h"
#include "state/LocalInfo.h"
#include "state/ports/find_nubuV2Port.h"
#include "ui/ports/NuruStage_managerPort.h"
#include "ui/ports/find_nubu_managerPort.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class elf_eat_managerV2;
class lerp_move_ani_public;
class nubu_go_out_manager;

class find_nubu_manager : public engine::Component,
                          public find_nubuV2Port,
                          public find_nubu_managerPort,
                          public NuruStage_managerPort {
public:
    static void bind(engine::TypeBuilder<find_nubu_manager>& type);

    using NubuMode = NuruStage_manager::NubuMode;
    using Enum_am_status = NuruStage_manager::Enum_am_status;

    std::int32_t LastBut = 0;
    float intimae = 0;
    engine::Ref<engine::Text> heart_text;
    engine::Ref<engine::Image> img;
    // Resource path of the music object's template.
    std::string music_nubu;
    engine::Ref<engine::GameObject> colon;
    engine::Ref<engine::GameObject> heart, heart_parti;
    engine::Ref<engine::SpriteRenderer> find_nubu_boss;
    // The live music object's name; empty until music mode first starts.
    std::string name;
    std::string nuruStyleDetail;
    engine::Ref<lerp_move_ani_public> Lerp_Move_;
    engine::Ref<engine::SpriteRenderer> elf;
    engine::Ref<engine::Animator> heart_ani;
    bool lis_music_ = false;
    float max_add_intimate = 0;
    engine::Ref<engine::ParticleSystem> heart_text_effect;
    engine::Ref<nubu_go_out_manager> Out_Manager;
    engine::Ref<engine::GameObject> ui_hotoon, ui_property, ui_belly, ui_FalseToTrue;
    engine::Ref<engine::GameObject> ui_hart_club;
    engine::Ref<engine::GameObject> ui_out_tag;
    engine::Ref<engine::GameObject> ui_nubu_tombstone, ui_tombstone, ui_reliveTime;
    bool setPos = false;
    NubuMode Nubu = NubuMode::Big;
    engine::Vector3 O_hearPos;
    engine::Ref<engine::GameObject> washobj;
    engine::Ref<engine::Text> MoodColdTime;
    engine::Ref<engine::Text> MoodText;
    DateTime ColdTime = LocalInfo::unsetTime();
    engine::Ref<engine::GameObject> SleepObj;
    engine::Ref<engine::SpriteRenderer> SleepSprite;
    engine::Ref<engine::GameObject> nubuTalkOutside;
    engine::Ref<engine::Text> StyleTitle;
    engine::Ref<engine::GameObject> Block;
    engine::Ref<engine::GameObject> FalseToTrueBut, ChangeRecord;
    engine::Ref<elf_eat_managerV2> elf_Eat_;
    float update_time = 0;
    bool intim_100 = false;
    std::vector<engine::Ref<engine::GameObject>> bookmark;
    float TouchTime = 0;
    float Stoptime = 0;
    bool outImage = true;

    void getbook_mark();
    // Item strip (creature/find_nubu_manager_strips.cpp): builds it on top of what the holder
    // holds (the caller removes old items), clears the holder, opens the prop bag in creature mode.
    void ins_prop();
    void desProp();
    void open_prop_ui();
    void get_intimate();
    void nubu_tombstoneApear();
    void LisMusic();
    void music() override;
    void Closemusic();
    void check_music();
    void update_intimate();
    void get_intimate_prop9() override;
    void update_from_eat() {}
    void nubu_back();
    void init_go_(float AddIntimade) override;
    void order_nubu_muck();
    void order_nubu_water();
    void order_find_water();
    void order_find_muck();
    bool OutChanceJudge();
    void SpeakSome(bool GoFind, std::int32_t mode);
    void SpeakSome(bool GoFind) { SpeakSome(GoFind, 1); }
    void EnterImg() { outImage = false; }
    void OutImg() { outImage = true; }
    void desThis();
    void CallAddBellyUI();
    // Tabs: the chosen panel moves in, the others are parked off screen.
    void but_ui_hotoon() { openTab(ui_hotoon.get()); }
    void but_ui_property() override { openTab(ui_property.get()); }
    void but_ui_belly();
    void but_ui_FalseToTrue() { openTab(ui_FalseToTrue.get()); }
    void nubuBossMove();
    void dragNubuBoss();
    void stopDragNubuBoss();
    void NubuBackScenes();
    void BugFixSleep1_3();
    void BugFixShowAllIifo() override;
    void ButNuruStyle();

    // find_nubu_managerPort
    bool lis_music() const override { return lis_music_; }

protected:
    void start() override;
    void update() override;

private:
    engine::GameObject* root() const;
    engine::Routine FixSprite();
    engine::Routine PlaySound(std::string ObjName);
    engine::Routine go_update_ini(float o_inti, float n_inti);
    engine::Routine sprr();
    engine::Routine OrderCloseWait();
    engine::Routine SetOutTag();
    void openTab(engine::GameObject* chosen);
    void placeWash();
    void showHeart();
    bool creatureOut() const;
    Enum_am_status statusCode();
    void stopMusicSaving(engine::GameObject* playing);
    void fieldOrder(bool water);
    void findOrder(bool water);
    void jump();

    std::string voiceKey_;
    engine::Ref<engine::GameObject> styleBox_;
};
