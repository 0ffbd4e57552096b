#pragma once
// CreatureStage: what the two creature stage layouts share. The farm creature taken off the
// field while the stage is open and put back when it closes, the intimacy heart and its rise
// after a bath, the mood text and cool-down read at the opening, the spoken line, the move to
// the small layout, the music mode, the four orders and the closing. Each layout says where its
// creature is and how it shows it, opens its tabs, and answers an accepted order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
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
class Prefab;
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;
class nubu_go_out_manager;

class CreatureStage : public engine::Component,
                      public find_nubuV2Port,
                      public find_nubu_managerPort,
                      public NuruStage_managerPort {
public:
    // The fields and methods both layouts bind under the same names.
    static void bind(engine::TypeBuilder<CreatureStage>& type);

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
    engine::Ref<engine::GameObject> ui_tombstone, ui_reliveTime;
    bool setPos = false;
    NubuMode Nubu = NubuMode::Big;
    engine::Ref<engine::GameObject> washobj;
    engine::Ref<engine::Text> MoodColdTime;
    engine::Ref<engine::Text> MoodText;
    DateTime ColdTime = LocalInfo::unsetTime();
    // The creature's mood object and its sprite.
    engine::Ref<engine::GameObject> SleepObj;
    engine::Ref<engine::SpriteRenderer> SleepSprite;
    engine::Ref<engine::GameObject> nubuTalkOutside;
    engine::Ref<engine::GameObject> Block;
    engine::Ref<engine::GameObject> FalseToTrueBut, ChangeRecord;
    float update_time = 0;
    bool intim_100 = false;
    std::vector<engine::Ref<engine::GameObject>> bookmark;
    bool outImage = true;

    void getbook_mark();
    void get_intimate_prop9() override;
    void init_go_(float AddIntimade) override;
    void BugFixShowAllIifo() override;
    void CallAddBellyUI();
    void nubu_back();
    void desThis();
    void EnterImg() { outImage = false; }
    void OutImg() { outImage = true; }
    // Each layout's own: the item strip, the creature's face and line at the opening, the grave
    // of a dead creature, the farm creature's return at the closing.
    virtual void ins_prop() = 0;
    virtual void get_intimate() = 0;
    virtual void nubu_tombstoneApear() = 0;
    virtual void NubuBackScenes() = 0;
    // Music mode (creature/CreatureStage_music.cpp): the music panel or its refusal; music on,
    // or off saving the shown intimacy; off saving (a feed, an accepted order); off unsaved,
    // marking the panel for closing; the per-frame tick.
    void LisMusic();
    void music() override;
    virtual void Closemusic();
    void check_music();
    void update_intimate();
    // Orders (creature/CreatureStage_orders.cpp): water or fertilise the farm with what the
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
    // The stage panel: the controller's parent.
    engine::GameObject* panel() const;
    // The farm creature hands over to the stage: the background music lowered, the creature
    // marked as on the stage, its body and errands looked up.
    void takeFarmCreature();
    // The opening shared by both layouts, from the heart's parts to the opening's analytics event.
    void openStage();
    // The farm creature back on the field in its rest state, unless it is out.
    void returnFarmCreature();
    // Reads the intimacy, the mood text and the cool-down's end.
    void readIntimacy();
    // Types a line of this talk level and state into the panel's main bubble.
    void speak(std::int32_t level, Enum_am_status status);
    // The out tag's two lines of text shown while the creature is out.
    void showOutTagLines(bool out);
    void showHeart();
    // The wash object placed at the opening with the heart below it; null without a wash.
    engine::GameObject* placeWashAt();
    // The shared steps of the move to the small layout towards `grave`; the distance still to go.
    float moveToSmall(engine::GameObject* grave);
    // The small layout reached: the revival time under a grave, the heart's add mark.
    void arrivedSmall(engine::GameObject* grave);
    // The style box "ui/nuru_detailed" with `detail`, one at a time.
    void showStyleBox(engine::Ref<engine::GameObject>& box, const std::string& detail);

    // Music mode off, the shown intimacy saved.
    void stopMusicSaving(engine::GameObject* playing);
    // The live music object; null when music mode is off.
    engine::GameObject* playingMusic() const;

    virtual bool creatureOut() const;
    // Shows or hides the creature, and whether it is shown, for music mode.
    virtual void showCreature(bool shown) = 0;
    virtual bool creatureShown() const = 0;
    // The music object made from its template in the layout's place.
    virtual engine::GameObject* placeMusicObject(const engine::Prefab& templ) = 0;
    // The effect played on each point music mode adds.
    virtual engine::ParticleSystem* risingEffect();
    // Whether the place refuses every order before any check; it tells the player itself.
    virtual bool placeRefusal();
    // Whether music mode is on for an accepted order, which ends it.
    virtual bool musicPlaying() const;
    // How the creature answers an accepted order.
    virtual void answerOrder() = 0;
    // The out tag once an order is accepted.
    virtual engine::Routine SetOutTag() = 0;

    // The face and voice key of the last opening, which the voice plays.
    std::string voiceKey_;

private:
    // The orders' shared steps: the fixed checks, the willingness roll, the acceptance.
    void fieldOrder(bool water);
    void findOrder(bool water);
    engine::Routine go_update_ini(float o_inti, float n_inti);
    engine::Routine sprr();
};
