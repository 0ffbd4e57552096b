#pragma once
// animation_evnt: the receiver of animation events and button actions that reach other parts
// of the game. On the farm creature's root object it ends the creature's work runs when their
// animations end; in the pest battle it starts the attack pointer, shows the controls, plays
// the prize smoke, opens the life water and leaves the battle; it drives the daily prize wheel
// and its prize pop-up, and the fruit-for-gift exchange; it opens the market's panels and
// carries a few sound controls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class lerp_move_ani_public;
class GroceriesShopStagePort;

class animation_evnt : public engine::Component {
public:
    static void bind(engine::TypeBuilder<animation_evnt>& type);

    // Every instance, a bare one too, asks for this frame rate when it is made.
    static constexpr int kTargetFrameRate = 60;
    animation_evnt();

    // The grocery's memory of the stage need to show again when it closes (economy is above
    // this layer); filled at start-up, unset in tests that give no stand-in.
    struct Neighbours {
        GroceriesShopStagePort* GroceriesShop = nullptr;
    };
    static Neighbours neighbours;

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
    // Engine seconds until which the wash sound does not play again, and the wait after one.
    float wash_time = 0;
    static constexpr double kWashSeconds = 30;
    // The friend list this instance opened in a scene without "main_canvas" (the village).
    engine::Ref<engine::GameObject> UI_FL;
    // Set on a hub whose skin-shop button opens nothing.
    engine::Ref<engine::GameObject> MoldingSHopObj;

    // The opening scene and the tutorial caption.
    void open_ani();
    void ui_print_loading();
    void connect_sql() {}
    void head_L() {}
    void head_R() {}
    void destroy_effect();
    void image_OP();
    void text_img_f();
    void text_img_t();

    // Panels: settings, the farm-coin exchange, account binding, help, profile card, friend
    // list, feeding, the creature stage and the seed bar.
    void Sys_Option();
    void UIAddFarmCoin();
    void InsUI_SignUp();
    void UI_QUESTION();
    // Before the member's public id has arrived: the loading overlay waits for the id asked for.
    void OpenPalyerInfo();
    void InsUI_FriendList();
    void eat_ui_open();
    // The first status panel "ui/UI_elf": opened with its creature and fruit filled in; the
    // close sits on the panel root.
    void open_UI_elf();
    void close_UI_elf();
    void uiUpNubu();
    void CallNubuManu();
    void SeedImgTouch();

    // The tap on a placed bird scarer or sun lamp (this object's grandparent): its pop-up.
    void bird_in_touch();
    void lamp_in_touch();

    // The prop pop-up's use buttons: one of props 11, 12 and 13, or the chosen count of a
    // counted prop, after their refusals; the bag button's count drops by what was used.
    void prop_use();
    void prop_use_count();
    // The refusal when a counted prop had nothing to act on; empty for others.
    static std::string subPropUseCount(const std::string& code);
    // The catalogue code of the first prop whose name begins with the shown name; "" for none.
    static std::string propCodeOf(const std::string& shown);

    // The need buttons of the creature stage and the icons each shows in the item strip.
    enum class addition { life = 0, str = 1, water = 2, muck = 3, heart = 4, egg = 5 };
    static std::vector<std::string> iconsOf(int but);
    // Lay out the strip for a need; they differ in where the stage parts are found (the
    // button's great-grandparent, grandparent) and in which stage controller is told.
    void ui_Addition(int but);
    // Also leaves itself and the need with the grocery, which shows the need again on closing.
    void ui_AdditionV2(int but);
    void ui_AdditionForHeart(int but);
    void ui_AdditionForEgg(int but);
    void closeProp();

    // The screen mask, this object's scale and life, and leaving the game.
    void open_black_massk();
    void close_black_massk();
    // The mask to its idle order; without an open creature stage the parent window leaves the stack.
    void setCanvas();
    void set_scale_to_12();
    void set_scale_to_1();
    void godie();
    void LogOut();
    void CloseGame();

    // The ends of the watering and fertilising animations: the creature of the first child.
    void water_time_over();
    void muck_time_over();
    // The farm gauges refreshed.
    void reduce_nubu_str();
    // The watering particles "water_V1" from their start.
    void water_particle_go();
    // The stage creature's clips: the eating hearts (when this component's state matches the
    // stage creature being drawn), the talk line, the wash sound (once per wait), the smoke of
    // its appearance (only while this object is drawn), hiding for an outing, and back from a
    // stand-in object that then goes.
    void play_eat_nubu_particle();
    void play_nubu_talk();
    void play_wash_sound();
    void play_find_effect_jump();
    void nubu_go_out();
    void nubuBossBack();
    // The egg of a new creature broke: "QQNuru" hides.
    void EggBreakEvent();

    // The music panel's listen button (two levels below the panel): an open creature stage
    // switches music mode at once and the panel goes; otherwise the stage opens, goes to its
    // status tab and then into music mode.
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
    // The grocery panel's top-up: the farm-coin exchange when the panel sells for farm coins.
    void UIAddCoin_SHOP();

    // Sounds.
    void CloseVolume();
    void OpenVolume();
    void PlaySoundEffect1();
    void PlaySoundEffect2();
    void PlaySoundEffect3();
    void PlaySoundEffect();

private:
    void setCaption(bool shown);
    void layOutStrip(engine::Transform* anchor, int but, const char* stageType);
    void openPlacedPropInfo();
    void close_prop_use_info(engine::GameObject* popup, const std::string& button, std::int32_t re_count);
    // Shows the use effect on the stage creature; false when the farm creature is in sight.
    bool OnMainStage(const std::string& effect);
    void showUseEffect(const char* effect);
    engine::Routine musicHandOver(engine::Ref<lerp_move_ani_public> window);
    void playParentSound(const char* child);
    void playParentEffect(const char* child);
    void resetWheel();
};
