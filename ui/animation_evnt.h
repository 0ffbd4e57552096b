#pragma once
// animation_evnt: the receiver of animation events and button actions that reach other parts
// of the game. On the farm creature's root object it ends the creature's work runs when their
// animations end; in the pest battle it starts the attack pointer, shows the controls, plays
// the prize smoke, opens the life water and leaves the battle; it drives the daily prize wheel
// and its prize pop-up, and the fruit-for-gift exchange; it opens the market's panels and
// carries a few sound controls.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class lerp_move_ani_public;

class animation_evnt : public engine::Component {
public:
    static void bind(engine::TypeBuilder<animation_evnt>& type);

    // The clip of the throttled one-shot and how long after it another one may play.
    static constexpr const char* kThrottledClip = "NUbuSound/2-4_26";
    static constexpr double kThrottleSeconds = 3;

    // The template of the flying prize icon.
    engine::Ref<engine::GameObject> prop_to_elf;
    // The last window-open sound the prize pop-up played.
    engine::Ref<engine::AudioSource> audio;
    // This instance started the prize wheel.
    bool go_rota_isok = false;
    // Engine seconds before which PlaySoundEffect plays nothing.
    double SoundEffecttime = 0;

    // The ends of the watering and fertilising animations: the creature of the first child.
    void water_time_over();
    void muck_time_over();

    // The music panel's listen button (two levels below the panel): the panel slides away and
    // the creature stage, opened first when none is open, goes to its status tab and then
    // into music mode.
    void butMusic();

    // Pest battle.
    void start_triangle_move();
    void color_go_back();
    void take_button();
    void smoke_go();
    void gift_smoke_go();
    void BattlBackScence();
    void addhpbutBattle();

    // Daily prize wheel.
    void black_massk();
    void go_rota();
    void wheel_go_slow();
    void take_capsule();
    void colon_dis();
    // Closes the prize pop-up once, flies the prize to the creature and resets the wheel.
    void prop_close();
    void close_nubu_rota_rota();
    void capsule() {}
    void get_tool_info() {}
    void spr_false() {}

    // Fruit-for-gift exchange.
    void FalseComeTrue();
    void FalseComeTrueExit();
    void GiftDown();
    void GiftDrag();
    void GiftUp();
    void GiftSetPos();
    void ChangeRecord();
    void InsFruitTrue();
    void aniFCTEffct1Play();
    void aniFCTEffct2Play();
    void sighEffectPlay();
    void desAndInsGiftUI();
    void desAndFailMessge();

    // The market: the shop chooser, the grocery (from the creature stage: `Call_shop_prop`),
    // the skin shop and the exchange of gold for farm coins.
    void CallShopMenu();
    void Call_shop();
    void Call_shop_prop();
    void Go_Molding_Shop();
    void UIAddCoin();

    // Sounds.
    void CloseVolume();
    void OpenVolume();
    void PlaySoundEffect1();
    void PlaySoundEffect2();
    void PlaySoundEffect3();
    void PlaySoundEffect();

private:
    engine::Routine musicHandOver(engine::Ref<lerp_move_ani_public> window);
    void playParentSound(const char* child);
    void playParentEffect(const char* child);
    void resetWheel();
};
