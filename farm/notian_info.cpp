/*
 * Runs the life of one plot's crop, with crop_status as the shared state: 0 is nothing grown yet,
 * 1 to 3 are growth, 5 is ripe, 6 is past the harvest time and 7 is withered or without fruit
 * left. load restores a stored plot and start_img_change estimates its stage from the clock. After
 * that update turns a newly set seedling into stage 1 and update_crop moves the status on as the
 * end, harvest and wither times pass. Pictures are child objects that cange_crop_img replaces, and
 * OK records that the plot has made its own.
 */
#include "farm/notian_info.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/img_club.h"
#include "shell/ports/teachYouPort.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql_plots.h"
#include "state/ports/earth_info_conPort.h"
#include "ui/ports/print_EtcPort.h"

namespace {

// Stage thresholds: single-precision fractions of the grow time.
constexpr float kNearlyRipe = 0.3f;
// Both fractions are compared with the time left, not the time gone. For a grow time of 1000
// seconds, stage 2 begins below about 700 seconds left, stage 3 below about 300, and ripeness once
// the end has passed.
constexpr float kGrowing = 0.7f;

double secondsOf(std::chrono::microseconds span) { return static_cast<double>(span.count()) / 1e6; }

void setPicture(engine::GameObject& object, const std::string& path) {
    if (auto* renderer = object.getComponent<engine::SpriteRenderer>())
        renderer->sprite = engine::SpriteLoader::load(path);
}

// The pointer refers to the path inside the sprite, so it must not be kept after the picture
// changes. Null means no renderer or no sprite.
const std::string* pictureOf(const engine::GameObject& object) {
    auto* renderer = object.getComponent<engine::SpriteRenderer>();
    return renderer && renderer->sprite ? &renderer->sprite->path : nullptr;
}

engine::GameObject* childNamed(const engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.child(i)->gameObject();
        if (child->name() == name && !child->isBeingDestroyed()) return child;
    }
    return nullptr;
}

}  // namespace

notian_info::notian_info() { start_time = end_time = harverst_time = wither_time = DateTime(); }

// Practice needs both the port and a value of 0 or less; without the port the plot follows the
// clock.
bool notian_info::practiceMode() {
    auto* practice = HubContext::portOn<teachYouPort>("Game_manager");
    return practice && practice->exe() <= 0;
}

std::string notian_info::stagePicture(const std::string& seedCode, const std::string& picture) {
    return "crop_growth_state/" + seedCode + "/" + picture;
}

void notian_info::start() { load(true); }

void notian_info::load_data() { load(false); }

void notian_info::load(bool starting) {
    number = PlotFields::numberOf(name());
    Audio = getComponent<engine::AudioSource>();
    OK = false;
    earth_sql_plots::earth_load_data(*this);
    if (starting)
        GetEarth_Info = dynamic_cast<engine::Component*>(HubContext::portOn<earth_info_conPort>("earth_info"));
    if (!seed_code.empty()) {
        // The templates are looked up by the code without its first five characters, while picture
        // folders use the full code. A code of five characters or fewer gives an empty key.
        seed_crop_img(seed_code.size() > 5 ? seed_code.substr(5) : std::string());
        // Stage 1 is the starting assumption, which start_img_change raises as far as the times
        // allow.
        crop_status = 1;
        start_img_change();
        if (crop_status >= 1 && crop_status <= 3)
            cange_crop_img(seed_code, crop_status);
        else if (crop_status == 5)
            cange_crop_img(seed_code, 4);
    }
    how_long = end_time - start_time;
    if (starting) sprr = getComponent<engine::SpriteRenderer>();
}

void notian_info::reset_info() {
    bug_loss = weather_loss = wither_loss = 0;
    OK = false;
    start_time = end_time = harverst_time = wither_time = DateTime();
    how_long = std::chrono::microseconds(0);
    bug_count = get_count = 0;
    // Only the reference is dropped; the crop object itself is not destroyed here.
    crop.reset();
    seed_code.clear();
    crop_name.clear();
    crop_status = 0;
}

void notian_info::start_img_change() {
    // Without an end time there is nothing to measure, so the status stays as it was.
    if (isUnset(end_time)) return;
    const DateTime now = HubContext::now();
    const double rEnd = DeviceTime::secondsBetween(now, end_time);
    const double rHarv = DeviceTime::secondsBetween(now, harverst_time);
    const double rWither = DeviceTime::secondsBetween(now, wither_time);
    const double total = secondsOf(how_long);
    if (rHarv < 0) crop_status = 6;
    if (rWither < 0 && crop_status == 6) {
        cange_crop_img(seed_code, 6);
        crop_status = 7;
        wither_loss = 9;
        // Leaving here keeps status 7; the check of the end time below would otherwise set it back
        // to 5.
        return;
    }
    // A plot past its harvest time but not its wither time also has its end behind it, so it
    // leaves here as 5. update_crop then takes it to 6 and shows picture 5.
    if (rEnd < 0)
        crop_status = 5;
    else if (rEnd < kNearlyRipe * total)
        crop_status = 3;
    else if (rEnd < kGrowing * total)
        crop_status = 2;
}

void notian_info::update_end_time() { earth_sql_plots::earth_update_endTime(*this); }

// Reads the stored record again without the picture and stage steps of load.
void notian_info::update_info() { earth_sql_plots::earth_load_data(*this); }

// The number names a picture, not a status: status 5 shows picture 4, status 6 picture 5 and
// status 7 picture 6, while 8 selects "4-1", the ripe crop with bug loss. The code passed in is
// ignored in favour of the plot's own seed_code.
void notian_info::cange_crop_img(const std::string&, int i) {
    const std::string picture = stagePicture(seed_code, i == 8 ? "4-1" : std::to_string(i));
    engine::GameObject* current = crop.get();
    // An unchanged picture keeps its object: remaking it every frame would show the same.
    if (OK && current && !current->isBeingDestroyed() && current->name() == kCropObject) {
        const std::string* shown = pictureOf(*current);
        if (shown && *shown == picture) return;
    }
    if (current) engine::destroy(current);
    crop.reset();
    img_club* club = img_club::current();
    // Every kind of crop is built from this one template; only the sprite set below makes them
    // differ.
    engine::GameObject* stageTemplate = club ? img_club::element(club->Watermelon, 3) : nullptr;
    if (!stageTemplate) return;
    engine::GameObject* made =
        engine::instantiate(*stageTemplate, transform()->position(), engine::Quaternion::identity(), transform());
    if (!made) return;
    made->setActive(true);
    setPicture(*made, picture);
    made->transform()->setLocalScale({1, 1, 1});
    OK = true;
    crop = made;
}

void notian_info::seed_crop_img(const std::string& SeedCode) {
    img_club* club = img_club::current();
    const img_club::Templates* list = club ? club->templatesOf(SeedCode) : nullptr;
    engine::GameObject* seedling = list ? img_club::element(*list, 0) : nullptr;
    if (!seedling) return;
    engine::GameObject* made =
        engine::instantiate(*seedling, transform()->position(), engine::Quaternion::identity(), transform());
    if (!made) return;
    made->setActive(true);
    made->transform()->setLocalPosition({0, 0, 0});
    if (auto* animator = made->getComponent<engine::Animator>()) animator->setEnabled(false);
    made->transform()->setLocalScale({1, 1, 1});
    // Tells plantedCrop that the object is already the plot's own, so it makes no second copy.
    OK = true;
    crop = made;
}

void notian_info::water_reduce() { reduce_water = reduce_muck = 0; }

void notian_info::playCropSound(bool play) {
    engine::AudioSource* source = Audio.get();
    if (!source) return;
    // The clip is set even when play is false; in that case nothing is started.
    if (!crop_sound.empty()) source->setClip(engine::Resources::load<engine::AudioClip>(crop_sound));
    if (play) source->play();
}

void notian_info::color_change() {
    engine::SpriteRenderer* renderer = sprr.get();
    if (!renderer) return;
    // The plot's scale doubles as its highlight mark: anything above 1.1 in x is tinted, and the
    // colour returns to white when the scale drops.
    renderer->color =
        transform()->localScale().x > 1.1f ? engine::Color::fromBytes(178, 146, 26) : engine::Color::white();
}

void notian_info::plantedCrop() {
    engine::GameObject* seedling = crop.get();
    // Acts once per planting, when a crop has been set from elsewhere but OK is false and the
    // status is still 0. The referenced object serves as the template, and crop then points to the
    // plot's copy.
    if (!seedling || OK || crop_status != 0) return;
    engine::GameObject* made =
        engine::instantiate(*seedling, transform()->position(), engine::Quaternion::identity(), transform());
    if (!made) return;
    made->setActive(true);
    made->transform()->setLocalScale({0.3f, 0.3f, 1});
    crop = made;
    OK = true;
    crop_status = 1;
    setPicture(*made, stagePicture(seed_code, "1"));
    auto* hub = HubContext::portOn<print_EtcPort>("Game_manager");
    if (hub && !hub->Sound_effect())
        if (auto* source = made->getComponent<engine::AudioSource>()) source->setEnabled(false);
    if (auto sparkle = engine::Resources::load<engine::Prefab>("effect/Particle_exe_v3")) {
        engine::GameObject* effect =
            engine::instantiate(*sparkle, transform()->position(), engine::Quaternion::euler({-90, 0, 0}));
        if (effect)
            if (auto* particles = effect->getComponentInChildren<engine::ParticleSystem>()) particles->maxParticles = 1;
    }
}

void notian_info::update_crop() {
    // Runs before the clock checks, so it applies in practice mode too. Repeating it each frame
    // costs little because an unchanged picture returns early.
    if (crop_status == 5 && bug_loss > 0) cange_crop_img(seed_code, 8);
    if (isUnset(end_time)) return;
    if (practiceMode()) {
        if (crop_status == 5) {
            cange_crop_img(seed_code, 3);
            playCropSound(true);
        }
        return;
    }
    const DateTime now = HubContext::now();
    const double rEnd = DeviceTime::secondsBetween(now, end_time);
    const double rHarv = DeviceTime::secondsBetween(now, harverst_time);
    const double rWither = DeviceTime::secondsBetween(now, wither_time);
    const double total = secondsOf(how_long);
    const double withering = DeviceTime::secondsBetween(harverst_time, wither_time);
    // Fruit left before withering is counted. Wither loss stays out of it because it is worked out
    // from the clock below.
    const std::int32_t left = get_count - weather_loss - bug_loss;

    // Applies at any stage: 10 fruit with 4 lost to weather and 6 to bugs end the crop at once.
    // get_count must therefore be set by the time end_time is, or a new crop goes straight to
    // status 7.
    if (left - wither_loss <= 0) {
        cange_crop_img(seed_code, 6);
        playCropSound(false);
        crop_status = 7;
        wither_loss = left;
    } else if (crop_status == 6 && withering > 0 && get_count > 0) {
        // One fruit withers every (withering length / fruit) seconds after the window closed;
        // a clock set back never gives fruit back.
        const double perFruit = withering / get_count;
        // With 10 fruit and a withering span of 100 seconds, one fruit goes every 10 seconds. At
        // 65 seconds before the wither time, 35 / 10 = 3.5 gives 3 lost. The upper limit is what
        // weather and bugs have left, so with 2 remaining the loss is 2.
        const double withered = std::floor((withering - rWither) / perFruit);
        wither_loss = static_cast<std::int32_t>(std::clamp(withered, 0.0, static_cast<double>(left)));
    }
    // Tested before the harvest check, so a crop that turns 6 in this call can reach 7 on the next
    // at the earliest. It also ends crops whose withering span is zero, which the division above
    // leaves out.
    if (rWither < 0 && crop_status == 6) {
        cange_crop_img(seed_code, 6);
        playCropSound(true);
        crop_status = 7;
        wither_loss = left;
        return;
    }
    if (rHarv < 0 && crop_status == 5) {
        cange_crop_img(seed_code, 5);
        playCropSound(true);
        crop_status = 6;
        return;
    }
    // Each call advances one stage at most, because every branch requires the stage before it. A
    // plot at 1 whose end has passed goes to 2, 3 and 5 on successive frames, with a sound at each
    // change.
    if (rEnd < 0 && crop_status == 3) {
        cange_crop_img(seed_code, 4);
        crop_status = 5;
    } else if (rEnd < kNearlyRipe * total && crop_status == 2) {
        cange_crop_img(seed_code, 3);
        crop_status = 3;
    } else if (rEnd < kGrowing * total && crop_status == 1) {
        cange_crop_img(seed_code, 2);
        crop_status = 2;
    } else {
        return;
    }
    playCropSound(true);
}

void notian_info::PlaneEffect() {
    engine::Transform& plot = *transform();
    engine::GameObject* effect = childNamed(plot, kGrowthEffect);
    if (crop_status >= 5) {
        if (effect) engine::destroy(effect);
        return;
    }
    // The number of children is the switch. Three without the effect means it is added, which
    // makes four and stops later calls here; three including the effect means another child has
    // gone, so the effect goes too. Adding or removing children of the plot changes when this
    // happens.
    if (plot.childCount() != 3) return;
    if (effect) {
        if (effect) engine::destroy(effect);
        return;
    }
    if (auto prefab = engine::Resources::load<engine::Prefab>("effect/PlaneEffect"))
        engine::instantiate(*prefab, &plot);
}

engine::Routine notian_info::dry_add() {
    // Waiting a frame means the frame time added is that of the following frame. update starts one
    // such routine per frame, and each adds its single share, so dmg_total_time grows by the
    // seconds a planted plot spends with water below 50.
    co_await engine::nextFrame();
    auto* gauge = dynamic_cast<earth_info_conPort*>(GetEarth_Info.get());
    if (gauge && gauge->real_water() < 50 && !seed_code.empty())
        dmg_total_time += static_cast<float>(engine::Time::deltaTime());
}

void notian_info::update() {
    color_change();
    // Comes before update_crop so that a new planting already has stage 1 and its own object when
    // the clock is checked.
    plantedCrop();
    update_crop();
    // A plot without a seed or without an end time uses up no water or fertiliser.
    if (seed_code.empty() || isUnset(end_time)) reduce_water = reduce_muck = 0;
    startRoutine(dry_add());
    PlaneEffect();
}

void notian_info::bind(engine::TypeBuilder<notian_info>& type) {
    type.field("seed_code", &PlotFields::seed_code)
        .field("crop_name", &PlotFields::crop_name)
        .field("bug_count", &PlotFields::bug_count)
        .field("get_count", &PlotFields::get_count)
        .field("bug_loss", &PlotFields::bug_loss)
        .field("weather_loss", &PlotFields::weather_loss)
        .field("wither_loss", &PlotFields::wither_loss)
        .field("dmg_total_time", &PlotFields::dmg_total_time)
        .field("crop", &notian_info::crop)
        .field("crop_status", &notian_info::crop_status)
        .field("reduce_water", &notian_info::reduce_water)
        .field("reduce_muck", &notian_info::reduce_muck)
        .field("OK", &notian_info::OK)
        .field("crop_sound", &notian_info::crop_sound)
        .method("load_data", &notian_info::load_data)
        .method("reset_info", &notian_info::reset_info)
        .method("start_img_change", &notian_info::start_img_change)
        .method("update_end_time", &notian_info::update_end_time)
        .method("update_info", &notian_info::update_info)
        .method("seed_crop_img", &notian_info::seed_crop_img)
        .method("water_reduce", &notian_info::water_reduce);
}
