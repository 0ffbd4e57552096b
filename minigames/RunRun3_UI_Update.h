#pragma once
// RunRun3.UI_Update: the runner's HUD on "Canvas" and the run's lifecycle as it drives it: the
// idle panel with the five material totals, a run started through the play counter, the hearts
// and run counters during it, and at its end the loot added to the village materials record,
// uploaded, and counted onto the idle panel one material at a time. Without the materials record
// in memory (the runner entered from the farm) it asks the server for it and starts no run until
// it has come, so a run's loot is never uploaded as the player's totals.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/draw/Sprite.h"
#include "minigames/RunnerHud.h"
#include "net/QelEventCallBack.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

struct ItemSave {
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> Hearts;
    engine::Ref<engine::Text> Grass, Wood, Copper, Iron, Rock;
    engine::SpritePtr Grass_Spr, Wood_Spr, Copper_Spr, Iron_Spr, Rock_Spr;
    engine::Ref<engine::GameObject> INRunning;
    engine::Ref<engine::GameObject> NoRunning;
    engine::Ref<engine::GameObject> TeachYouLa;
};

struct NoRuningUI {
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_text;
};

struct m_TextMove {
    engine::SpritePtr sprite;
    int Value = 0;
};

class UI_Update : public engine::Component, public RunnerHud {
public:
    static void bind(engine::TypeBuilder<UI_Update>& type);

    RunRun3::ItemSave ItemSave;
    engine::Ref<engine::GameObject> ItemAddObj;
    engine::Ref<engine::GameObject> ItemEffect;
    std::vector<m_TextMove> GetMoves;
    std::vector<NoRuningUI> GetNoRuningsUI;
    engine::Ref<engine::Image> PlayerHead;
    engine::Ref<engine::AudioSource> RollAudio;
    int step = 0;

    void ClickPlay();
    // The control "Back": to the farm map the player came from.
    void Back();
    void UIChange();
    void HeartImgSet();
    // The thousands form of a count: 1050 "1.05k", 123456 "123.4k", at most 1000 as it is.
    static std::string IntToK(int t);

    engine::GameObject* RunCounter(int kind) const override;
    bool running() const { return running_; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // The five run counters in material order (grass, wood, iron, copper, rock).
    std::vector<engine::Text*> counters() const;
    void showTotals();
    void askForMaterials();
    engine::Routine tally();

    bool running_ = false;
    QelEventCallBack::Subscription materials_ = 0;
};

}  // namespace RunRun3
