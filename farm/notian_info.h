#pragma once
// notian_info: one farm plot ("earth_1" … "earth_9"), the working copy of the current farm's
// plot row with that number. It shows the crop as a child object, moves it through its growth
// stages by the device clock once per frame (also for time that passed while the game was
// closed), counts the fruit that withers, adds up the time the plot spends too dry and shows
// a small growth effect while the crop grows.
//
// Stages (crop_status): 0 empty or waiting for its crop object, 1 sprout, 2 growing, 3 nearly
// ripe, 5 ripe, 6 withering, 7 withered; there is no 4. Times of a plot that was never
// planted hold the zero date (year 1), which is what "unset" means here.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "state/PlotFields.h"
#include "shell/ports/notian_infoPracticePort.h"
#include "state/ports/notian_infoPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class notian_info : public engine::Component,
                    public notian_infoPort,
                    public notian_infoPracticePort,
                    public PlotFields {
public:
    static void bind(engine::TypeBuilder<notian_info>& type);

    // The crop object of the stage pictures (element 3 of the first template list).
    static constexpr const char* kCropObject = "obj_watermelon_4(Clone)";
    static constexpr const char* kGrowthEffect = "PlaneEffect(Clone)";

    notian_info();

    // seed_code, crop_name, the four times, bug_count, get_count, bug_loss, weather_loss,
    // wither_loss and dmg_total_time live in PlotFields.
    engine::Ref<engine::GameObject> crop;
    std::chrono::microseconds how_long{0};
    std::int32_t crop_status = 0;
    engine::Ref<engine::SpriteRenderer> sprr;
    engine::Ref<engine::Component> GetEarth_Info;  // the farm gauge on "earth_info"
    float reduce_water = 0;
    float reduce_muck = 0;
    bool OK = false;
    std::string crop_sound;  // the stage-change clip (a resource path)
    engine::Ref<engine::AudioSource> Audio;

    // notian_infoPort
    PlotFields& plot() override { return *this; }
    void update_end_time() override;
    std::int32_t growth_stage() const override { return crop_status; }
    // notian_infoPracticePort
    void ripen(const DateTime& now) override {
        end_time = now;
        crop_status = 5;
    }

    void load_data();
    void reset_info();
    void start_img_change();
    void update_info();
    // The crop object for stage picture i (8 is the bitten ripe picture "4-1").
    void cange_crop_img(const std::string& SeedCode, int i);
    // The first template of the fruit's list with its own picture.
    void seed_crop_img(const std::string& SeedCode);
    void water_reduce();
    void update_crop();
    void color_change();

    // Practice mode: the flag of "Game_manager"'s practice component is 0 or below.
    static bool practiceMode();
    // "crop_growth_state/" + seed code + "/" + picture.
    static std::string stagePicture(const std::string& seedCode, const std::string& picture);
    static bool isUnset(const DateTime& time) { return time == DateTime(); }

protected:
    void start() override;
    void update() override;

private:
    void load(bool starting);
    void playCropSound(bool play);
    void plantedCrop();
    void PlaneEffect();
    engine::Routine dry_add();
};
