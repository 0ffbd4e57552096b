/*
 * Shows one plot's crop during the battle and keeps count of the fruit it will yield. Start loads
 * the plot and works out its stage from the clock; each frame then moves the stage on as its times
 * pass, changes the picture with a sound, and recounts the fruit. The stage in crop_status and the
 * picture number are separate scales, joined wherever cange_crop_img is called.
 */
#include "farm/battle_notian_info.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "farm/img_club.h"
#include "farm/notian_info.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql_plots.h"

namespace {

constexpr float kNearlyRipe = 0.3f;
// Both limits are shares of the whole growing time still left. For a crop of 10 hours, stage 2
// begins with under 7 hours to go and stage 3 with under 3.
constexpr float kGrowing = 0.7f;
// A plot found withered counts this many fruit lost, whatever it yielded.
constexpr std::int32_t kWitheredLoss = 9;

double secondsOf(std::chrono::microseconds span) { return static_cast<double>(span.count()) / 1e6; }

}  // namespace

battle_notian_info::battle_notian_info() { start_time = end_time = harverst_time = wither_time = DateTime(); }

void battle_notian_info::start() {
    Audio = getComponent<engine::AudioSource>();
    OK = false;
    number = PlotFields::numberOf(name());
    earth_sql_plots::earth_load_data(*this);
    if (!seed_code.empty()) {
        // A crop still growing enters at stage 1 whatever its age, and update_crop catches up one
        // stage a frame: with 20% of the time left it reaches 2 on the first frame and 3 on the
        // second.
        crop_status = 1;
        if (!notian_info::isUnset(end_time)) {
            const DateTime now = HubContext::now();
            // Past the wither time too: the first frame turns it to withered.
            if (DeviceTime::secondsBetween(now, harverst_time) < 0)
                crop_status = 6;
            else if (DeviceTime::secondsBetween(now, end_time) < 0)
                crop_status = 5;
        }
        // Stage 5 uses picture 4 and stage 6 picture 5; stage 1 uses its own number.
        cange_crop_img(seed_code, crop_status == 5 ? 4 : crop_status == 6 ? 5 : crop_status);
    }
    // Needs the loaded times; update_crop measures growth against this span.
    how_long = end_time - start_time;
    count_fruit();
}

void battle_notian_info::update() {
    update_crop();
    count_fruit();
}

// Never below 0: 10 fruit with 9 withered and 3 taken leave 0, not -2.
void battle_notian_info::count_fruit() { real_get_count = std::max(0, get_count - wither_loss - bug_loss); }

void battle_notian_info::update_crop() {
    if (crop_status == 5 && bug_loss > 0) cange_crop_img(seed_code, 8);
    // Without an end time there is nothing to measure, so the stage stays as it is.
    if (notian_info::isUnset(end_time)) return;
    const DateTime now = HubContext::now();
    const double grow = secondsOf(how_long);
    const double rEnd = DeviceTime::secondsBetween(now, end_time);
    const double rWither = DeviceTime::secondsBetween(now, wither_time);
    const double withering = DeviceTime::secondsBetween(harverst_time, wither_time);
    // The loss grows evenly over the time from harvest to wither. With 10 fruit and 1000 seconds,
    // each fruit stands for 100 seconds, so 650 seconds left means 350 / 100, rounded down to 3.
    // The tests above keep both divisors from being 0.
    if (crop_status == 6 && withering > 0 && get_count > 0)
        wither_loss = static_cast<std::int32_t>(std::floor((withering - rWither) / (withering / get_count)));

    // Each branch asks for the stage just before its own, so a frame makes at most one change and
    // no stage is skipped.
    if (rWither < 0 && crop_status == 6) {
        cange_crop_img(seed_code, 6);
        crop_status = 7;
        // Replaces the gradual count; at stage 7 the sum above no longer runs, so this value
        // stays.
        wither_loss = kWitheredLoss;
    } else if (DeviceTime::secondsBetween(now, harverst_time) < 0 && crop_status == 5) {
        cange_crop_img(seed_code, 5);
        crop_status = 6;
    } else if (rEnd < 0 && crop_status == 3) {
        cange_crop_img(seed_code, 4);
        crop_status = 5;
    } else if (rEnd < kNearlyRipe * grow && crop_status == 2) {
        cange_crop_img(seed_code, 3);
        crop_status = 3;
    } else if (rEnd < kGrowing * grow && crop_status == 1) {
        cange_crop_img(seed_code, 2);
        crop_status = 2;
    } else {
        // No change of stage, so no sound.
        return;
    }
    playCropSound();
}

// The first argument is ignored and the member seed_code names the picture. Number 0 borrows
// picture "1" but uses a different pattern object, 8 stands for the bitten "4-1", and negative
// numbers do nothing.
void battle_notian_info::cange_crop_img(const std::string&, int i) {
    if (i < 0) return;
    const std::string picture = notian_info::stagePicture(seed_code, i == 0 ? "1" : i == 8 ? "4-1" : std::to_string(i));
    engine::GameObject* current = crop.get();
    // The bitten picture is asked for every frame: an unchanged picture keeps its object.
    if (OK && current && !current->isBeingDestroyed()) {
        auto* shown = current->getComponent<engine::SpriteRenderer>();
        if (shown && shown->sprite && shown->sprite->path == picture) return;
    }
    // The old picture goes before the pattern is looked up, so if no pattern is found the plot is
    // left without one, and a later call builds it anew.
    if (current) engine::destroy(current);
    crop.reset();
    img_club* club = img_club::current();
    engine::GameObject* pattern = club ? img_club::element(club->Watermelon, i == 0 ? 0 : 3) : nullptr;
    if (!pattern) return;
    engine::GameObject* made =
        engine::instantiate(*pattern, transform()->position(), engine::Quaternion::identity(), transform());
    if (!made) return;
    made->setActive(true);
    if (auto* renderer = made->getComponent<engine::SpriteRenderer>())
        renderer->sprite = engine::SpriteLoader::load(picture);
    made->transform()->setLocalScale({1, 1, 1});
    OK = true;
    crop = made;
}

void battle_notian_info::playCropSound() {
    engine::AudioSource* source = Audio.get();
    if (!source) return;
    // With no crop_sound the source plays the clip it already has.
    if (!crop_sound.empty()) source->setClip(engine::Resources::load<engine::AudioClip>(crop_sound));
    source->play();
}

void battle_notian_info::bind(engine::TypeBuilder<battle_notian_info>& type) {
    type.field("seed_code", &PlotFields::seed_code)
        .field("crop_name", &PlotFields::crop_name)
        .field("bug_count", &PlotFields::bug_count)
        .field("get_count", &PlotFields::get_count)
        .field("bug_loss", &PlotFields::bug_loss)
        .field("weather_loss", &PlotFields::weather_loss)
        .field("wither_loss", &PlotFields::wither_loss)
        .field("real_get_count", &battle_notian_info::real_get_count)
        .field("crop_status", &battle_notian_info::crop_status)
        .field("crop", &battle_notian_info::crop)
        .field("OK", &battle_notian_info::OK)
        .field("crop_sound", &battle_notian_info::crop_sound)
        .method("update_crop", &battle_notian_info::update_crop);
}
