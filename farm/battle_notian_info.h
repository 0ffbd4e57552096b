#pragma once
// battle_notian_info: a plot of the pest battle ("earth_1" … "earth_9"), a copy of the current
// farm's plot row with that number that only shows the crop and counts its fruit. It moves the
// crop through its stages by the device clock each frame and keeps `real_get_count`, the fruit
// the pest can still take. Nothing of it is saved but the defended plot's bug_loss.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/PlotFields.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_notian_info : public engine::Component, public PlotFields {
public:
    static void bind(engine::TypeBuilder<battle_notian_info>& type);

    battle_notian_info();

    // Fruit the pest can still take: get_count − wither_loss − bug_loss, never below 0.
    std::int32_t real_get_count = 0;
    std::int32_t crop_status = 0;
    engine::Ref<engine::GameObject> crop;
    std::chrono::microseconds how_long{0};
    bool OK = false;
    std::string crop_sound;  // the stage-change clip (a resource path)
    engine::Ref<engine::AudioSource> Audio;

    void update_crop();
    // Picture i of the crop (8 is the bitten ripe picture "4-1"); the picture is named by
    // seed_code, the first argument is not read.
    void cange_crop_img(const std::string& SeedCode, int i);

protected:
    void start() override;
    void update() override;

private:
    void count_fruit();
    void playCropSound();
};
