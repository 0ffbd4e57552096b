#pragma once
// earth_info_con (on "earth_info"): the soil of the current map's farm. It charges the water
// and fertiliser the growing crops used (also across the time the game was closed), lets the
// water and fertiliser tools pay that use and top the gauges up, shows both gauges as
// percentage texts and sliding meter masks, turns time spent too dry or too wet into lost
// fruit, predicts when the water falls to 50 and writes off the crops while a gauge is empty.
// Every other component reads the shown values real_water() and real_muck().
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "state/ports/earth_info_conPort.h"

namespace engine {
template <class T> class TypeBuilder;
class Animator;
class GameObject;
class Text;
}  // namespace engine
class earth_5_look;

class earth_info_con : public engine::Component, public earth_info_conPort {
public:
    static void bind(engine::TypeBuilder<earth_info_con>& type);

    // Camera depth below which the gauge panel hides.
    float j_dis = -20;

    float real_water() const override { return realWater_; }
    float real_muck() const override { return realMuck_; }
    float water_value() const override { return waterValue_; }
    float muck_value() const { return muckValue_; }
    // The crops' use is booked by every refresh, so none is ever pending here.
    float reduce_water() const override { return 0; }
    int earth_crop() const { return earthCrop_; }

    // Charges the use since the last charge, copies the farm's gauges and uploads the farm.
    void update_info() override;

    // The moment the water reaches 50 (stored on the farm); the unset date when none applies.
    DateTime TooDry_Judge();
    void update_notian_dry_time();
    void check_wet_time_v2();
    void notian_dry_check();
    void notian_wet_check();
    void update_notian_wet_time();

    static constexpr double kWaterPerSecond = 0.00027777778;  // 1 per hour
    static constexpr double kMuckPerSecond = 0.00013888889;   // 0.5 per hour
    static const DateTime kNoPrediction;                      // 0001-01-01 00:00:00

protected:
    void start() override;
    void update() override;

private:
    void findObjects();
    // The shown values from the copies: water 0..200, fertiliser 0..100.
    void showValues();
    void ReduceWaterCheck();
    // A tool of those codes on the current farm pays `value` from its reservoir; true when
    // there is one, with what it could not pay in `rest`.
    bool MumuCheck(float value, float& rest);
    bool RainrainCheck(float value, float& rest);
    bool reservoirCheck(bool water, float value, float& rest);
    void crop_go_die();
    // Loads every planted plot's damage time from its record once per scene.
    void loadTotals();
    void writeTotals();

    float waterValue_ = 0;
    float muckValue_ = 0;
    float realWater_ = 0;
    float realMuck_ = 0;
    double update_timer = 0;
    int earthCrop_ = 0;
    bool counted_ = false;
    bool load_total_dry = false;
    float o_pos = 0;
    float w_x = 0;
    float m_x = 0;
    engine::Ref<engine::GameObject> earth_pos;
    engine::Ref<earth_5_look> look;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> waterText;
    engine::Ref<engine::Text> muckText;
    engine::Ref<engine::GameObject> mask_water;
    engine::Ref<engine::GameObject> mask_muck;
};
