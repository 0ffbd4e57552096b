#pragma once
// background_judge: the farm map's backdrop on "background", chosen each frame from the device
// clock: night before the morning change and after the evening change, the day picture in
// between, and the map's rainy picture while the main rain falls in the day. The two change
// times move through the year like sunrise and sunset and are worked out at the start and
// every two hours of play.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "farm/ports/background_judgePort.h"
#include "model/DateTime.h"

namespace engine {
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine

class print_Etc;

class background_judge : public engine::Component, public background_judgePort {
public:
    static void bind(engine::TypeBuilder<background_judge>& type);

    enum class SpriteMode : std::int32_t { Morning = 0, night = 1, Rain = 2 };

    static DateTime ChangeTime_m;
    static DateTime ChangeTime_n;
    DateTime now;
    engine::SpritePtr night;
    engine::SpritePtr morning;
    engine::Ref<engine::SpriteRenderer> sprite_r;
    engine::Ref<print_Etc> Etc;
    std::string map_code;
    engine::Ref<engine::ParticleSystem> rain_system;
    SpriteMode mode = SpriteMode::Morning;
    float NextCheckTime = 0;

    int NowMode() const override { return static_cast<int>(mode); }
    void CheckNightTime();
    // The change times at `now`; at an anchor's very moment a time keeps its previous value.
    static void changeTimes(const DateTime& now, DateTime& morningChange, DateTime& eveningChange);

protected:
    void start() override;
    void update() override;
};
