#pragma once
// AniTest: one reel of the slot machine, a column of symbol tiles under its first child (Club)
// that slides through the cell. It turns at Maxspeed units a frame until the machine asks it to
// stop on a code; then it slows (never below 10 a frame), takes the last tile of that code above
// the centre as its target, brings it to the centre, snaps the column, shakes and, WaitShakeTime
// later, tells the machine it rests.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class AniTest : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AniTest>& type);

    static constexpr float kMinStopSpeed = 10;
    static constexpr float kTileGap = 100;

    bool Play = false;
    bool Stop = false;
    std::int32_t Code = 0;
    float Maxspeed = 40;
    float ReSpeed = 30;
    float NowSpeed = 0;
    engine::Vector3 AddMove{0, -200, 0};
    float WaitShakeTime = 0.2f;
    engine::Ref<engine::GameObject> TargetObj;
    bool GetTarget = false;
    bool shake = false;
    engine::Ref<engine::GameObject> Club;

    void ButPlay();

protected:
    void start() override;
    void update() override;

private:
    void RotaIng();
    // Moves every live tile toward its goal (the target toward the centre) and recycles those
    // that reach the exit.
    void moveTiles();
    void SetCurrenPos();
    engine::Routine report();
};
