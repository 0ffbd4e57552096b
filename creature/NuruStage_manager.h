#pragma once
// NuruStage_manager (on "find_nubu_manager" of the stage panel "ui/find_nubuV2"): the creature
// close up. At its creation it takes the farm creature off the field, shows the face, voice
// and spoken line that its intimacy, talk level and status choose, the intimacy heart, the
// grave of a dead creature and the tag of one on an outing. The first tab button moves it
// from the large layout to the small one with the tab under the creature; the closing
// sequence puts the farm creature back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "model/Sys_Mascot.h"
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
class lerp_move_ani_public;
class nubu_go_out_manager;

class NuruStage_manager : public engine::Component,
                          public find_nubuV2Port,
                          public find_nubu_managerPort,
                          public NuruStage_managerPort {
public:
    static void bind(engine::TypeBuilder<NuruStage_manager>& type);

    enum class NubuMode : std::int32_t { Big = 0, Small = 1 };
    // The answer states of the creature's lines: its state (and willingness), or its refusal.
    enum class Enum_am_status : std::int32_t {
        None = 0,
        AngryYes = 10,
        AngryNo = 11,
        SleepYes = 20,
        SleepNo = 21,
        CryYes = 30,
        CryNo = 31
    };

    // The controller of the stage created last; null once that stage is gone.
    static engine::Ref<NuruStage_manager> NewSript;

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
    bool setPos = false;
    NubuMode Nubu = NubuMode::Big;
    engine::Ref<engine::GameObject> washobj;
    engine::Ref<engine::Text> MoodColdTime;
    engine::Ref<engine::Text> MoodText;
    DateTime ColdTime = LocalInfo::unsetTime();
    engine::Ref<engine::GameObject> SleepObj;
    engine::Ref<engine::SpriteRenderer> SleepSprite;
    engine::Ref<engine::GameObject> nubuTalkOutside;
    engine::Ref<engine::GameObject> Block;
    engine::Ref<engine::GameObject> FalseToTrueBut, ChangeRecord;
    engine::Ref<engine::GameObject> UI_BackGround, interface_Club;
    engine::Ref<engine::GameObject> Nuru_Info, Nuru_Eat, Nuru_HooToon, Nuru_FalseToTrue;
    engine::Ref<engine::GameObject> NowUI;
    engine::Ref<engine::GameObject> nubu_tombstone, ui_tombstone, ui_reliveTime, NuruBackground;
    engine::Ref<engine::GameObject> UI_Status;
    Sys_Mascot GetMascot;
    engine::Ref<engine::GameObject> NuruObj;
    float update_time = 0;
    bool intim_100 = false;
    std::vector<engine::Ref<engine::GameObject>> bookmark;
    bool outImage = true;
    engine::Ref<engine::GameObject> NuruStyle;
    bool InitSkin = false;

    // Tabs: status, feeding, exchange, interaction.
    void but_ui_property() override { openTab(Nuru_Info.get(), false); }
    void but_ui_belly() { openTab(Nuru_Eat.get(), false); }
    void but_ui_FalseToTrue() { openTab(Nuru_FalseToTrue.get(), false); }
    void but_ui_hotoon() { openTab(Nuru_HooToon.get(), true); }

    void get_intimate();
    void nubu_tombstoneApear();
    void update_from_eat();
    void get_intimate_prop9() override;
    void init_go_(float AddIntimade) override;
    void ButNuruStyle();
    void CallAddBellyUI();
    void BugFixShowAllIifo() override;
    void nubu_back();
    void NubuBackScenes();
    void desThis();
    // Music mode (creature/NuruStage_manager_music.cpp): the music panel or its refusal; music on,
    // or off saving the shown intimacy; off saving (a feed, an accepted order); off unsaved,
    // marking the panel for closing; the per-frame tick.
    void LisMusic();
    void music() override;
    void Closemusic();
    void check_music();
    void update_intimate();
    // Orders (creature/NuruStage_manager_orders.cpp): water or fertilise the farm with what the
    // creature carries, or go out for water or fertiliser. Fixed checks refuse first, then a
    // willingness roll; a refusal by the roll starts a cool-down of 15 − intimacy/10 minutes.
    void order_nubu_water();
    void order_nubu_muck();
    void order_find_water();
    void order_find_muck();
    bool OutChanceJudge();
    void SpeakSome(bool GoFind, std::int32_t mode);
    void SpeakSome(bool GoFind) { SpeakSome(GoFind, 1); }
    engine::Routine OrderCloseWait();
    engine::Routine SetOutTag();
    // Item and skin strips (creature/NuruStage_manager_strips.cpp): rebuilds the item strip,
    // clears its holder, opens the prop bag in creature mode, slides the skin strip (built once).
    void ins_prop();
    void desProp();
    void open_prop_ui();
    void NuruClick();
    void dragNubuBoss() {}
    void stopDragNubuBoss() {}
    void EnterImg() { outImage = false; }
    void OutImg() { outImage = true; }

    // find_nubu_managerPort
    bool lis_music() const override { return lis_music_; }

    // Talk level 0..9 of an intimacy.
    static std::int32_t talkLevel(float intimacy);
    // Face band 1..5 of an intimacy, without gaps between the bands.
    static std::int32_t faceBand(float intimacy);
    // The face and voice key ("NoneMood", "Angry_3", "Sleep_2", "Cry_4").
    static std::string faceKey(Enum_am_status status, std::int32_t band);
    // The animator state of a key and band ("笑1", "氣3").
    static std::string faceState(const std::string& key, std::int32_t band);
    // The heart's number text: up to seven significant digits, no trailing zeros.
    static std::string heartNumber(float value);
    // Slides the music panel "ui/music_info" in on "canvas_500"; returnOk says whether it may slide back.
    static void openMusicPanel(bool returnOk);
    // A line the creature may say at this talk level, place and state; empty when there is none.
    static std::string moodLine(std::int32_t level, std::int32_t place, Enum_am_status status);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void GetAllFace();
    void getbook_mark();
    engine::Routine PlaySound(float WT, std::string ObjName);
    engine::Routine go_update_ini(float o_inti, float n_inti);
    engine::Routine sprr();
    void openTab(engine::GameObject* root, bool showAtOnce);
    void nubuBossMove();
    void placeWash();
    // The orders' shared steps: the village's box, the fixed checks of watering and
    // fertilising, the acceptance's flight.
    bool villageRefusal();
    void fieldOrder(bool water);
    void findOrder(bool water);
    void fly();
    Enum_am_status statusCode();
    void speak(std::int32_t level, Enum_am_status status);
    void showHeart();
    bool creatureOut() const;

    bool firstFrame_ = true;
    // The face key of the last opening, which the voice plays.
    std::string voiceKey_;
};
