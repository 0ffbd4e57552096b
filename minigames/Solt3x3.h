#pragma once
// Solt3x3: the slot machine on the panel "Work/solt3x3". The player bets beans, nine reels turn
// and stop after a random delay or at a stop press, eight lines of three equal symbols are judged
// and paid by a multiplier of the number of lines (plus a jackpot for nine "2"), every spin is
// recorded on the server, and a win is presented with lines, cell marks, a bean burst, a flying
// payout label and a light chase. Auto play presses start every 1.5 s.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/draw/Sprite.h"

namespace engine {
class GameObject;
class InputField;
class ParticleSystem;
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
struct Solt3x3Data;
class AniTest;
class Solt3x3SoundSave;

class Solt3x3 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Solt3x3>& type);

    // Filled by app::linkLayers: sends a play record to the server (event 111).
    struct Neighbours {
        std::function<void(const Solt3x3Data&)> sendRecord;
    };
    static Neighbours neighbours;

    // The grid.
    std::vector<engine::Ref<engine::Text>> GetAllText;
    std::vector<engine::Ref<AniTest>> aniTests;
    std::vector<engine::SpritePtr> sprites;
    std::int32_t Min = 1;
    std::int32_t Max = 2;
    float AniPlayTime = 1;
    engine::Ref<engine::GameObject> TextFather;
    engine::Ref<engine::GameObject> AniFather;

    // Spin state.
    std::int32_t AniCount = 10;
    bool ForcedStop = false;
    bool AutoPlay = false;
    bool OnBingoAni = false;

    // Bet.
    engine::Ref<engine::InputField> Input_AddCoin;
    bool Add_Coin_Down = false;
    bool Reduce_Coin_Down = false;
    engine::RoutineHandle GetCoinAdd;
    engine::RoutineHandle GetReduceCoin;

    // Tallies of the open panel.
    engine::Ref<engine::Text> Addtotal, ADDCoun, TotalBonus, TotolCoin, t_GetLine, GetBonus;
    std::int64_t GetTotalCoin = 0;
    std::vector<std::int32_t> CountRecord = std::vector<std::int32_t>(9, 0);

    engine::Ref<engine::ParticleSystem> LightEffect;
    engine::Ref<engine::GameObject> Ins1000000Obj;
    engine::Ref<engine::GameObject> NotiNocoin;
    engine::Ref<engine::GameObject> Nocoinobj;

    // The payout simulation.
    bool Test = false;
    std::int32_t TestCount = 0;
    std::int32_t AddCoin = 0;

    // The win presentation.
    engine::Ref<engine::GameObject> m_line;
    std::vector<engine::Ref<engine::GameObject>> lines;
    engine::Ref<engine::GameObject> BingoEffect;
    std::vector<engine::Ref<engine::GameObject>> Effects = std::vector<engine::Ref<engine::GameObject>>(9);
    engine::Ref<engine::GameObject> RedPanal;
    engine::Ref<engine::GameObject> PanalFather;
    engine::Ref<engine::GameObject> CoinJump;
    engine::Ref<engine::Text> InsBounsText;
    engine::Ref<engine::GameObject> MovePos;
    engine::Ref<engine::RectTransform> TextLight;
    std::vector<engine::Ref<engine::GameObject>> TextEffect;
    engine::Color BackGroundLight;
    engine::Color BackGroundLight2;
    float RotaSpeed = 0.1f;
    engine::Ref<engine::ParticleSystem> FireEffect;

    // Controls.
    void GoPlay();
    void AutoPlay_();
    void b_AddCoin_Down();
    void b_AddCoin_Up() { Add_Coin_Down = false; }
    void b_ReduceCoin_Down();
    void b_ReduceCoin_Up() { Reduce_Coin_Down = false; }
    void CoinEdit() { AutoPlay = false; }
    void CoinEndEdit();
    void CloseButton();
    void AutoPlayCheck() { AutoPlay = false; }
    void GoinsRandom();

    // Bet limits: digits only, at most nine of them, at least 10, at most the balance and 100000.
    void CheckCoin();
    // Judges the grid's texts with the bet: draws and marks the winning lines, counts the tallies.
    void LineJudge(std::int32_t bet, std::int32_t& payout, std::int32_t& count);
    static std::int32_t BonusMultiple(int count);
    // The simulation's judge: the same lines without drawing, counted into CountRecord.
    void TestLineJudge(std::int32_t bet, std::int32_t& payout);

    // The win presentation.
    void LineIns(engine::Vector3 from, engine::Vector3 to);
    void InsEffect(int a, int b, int c);
    void InsCoinJump();
    engine::Routine InsBounsTextEffect(int count);

    // The bet the input shows, or -1 when it shows no number.
    std::int64_t bet() const;

protected:
    void start() override;

private:
    engine::Routine Aniplay(double stopTime, int cell);
    engine::Routine WaitAniComplet(std::int32_t bet);
    engine::Routine coinRepeat(int step);
    engine::Routine autoLoop();
    engine::Routine CloseUI();
    engine::Routine LightEffectSet();
    engine::Routine Ins1000000();
    engine::Routine NextMove(engine::Ref<engine::Text> label, int count);
    engine::Routine EffectStop(engine::Ref<engine::GameObject> effect, int count);
    engine::Routine RotaLight();
    engine::Routine FireWorkPlay();
    std::string TextRandom();
    void LightEffectPosSet(int count);
    void TextBig(engine::Ref<engine::Text> label);
    void stepBet(int step);
    void setBet(std::int64_t value);
    void setLightSize(float size);
    void play(const std::string& clip);
    void volume(float value);
    int cellCode(int cell) const;
    engine::Vector3 cellPosition(int cell) const;
    Solt3x3SoundSave* sound() const;

    bool closing_ = false;
    engine::RoutineHandle auto_;
};
