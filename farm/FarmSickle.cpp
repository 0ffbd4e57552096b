/*
 * Handles the harvest by sickle: sickleDown creates the held sickle, sickleDrag casts a ray from
 * the pointer and harvests the plot it meets, and sickleUp removes the sickle and restores the
 * button. Scene objects are found by name at each use, and a missing one skips its step. harvest
 * picks an effect by the creature's free space, books the yield and, outside practice mode, ends
 * with renewPlot, which replaces the plot's component. After that call the old notian_info
 * reference must not be used.
 */
#include "farm/FarmSickle.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/ui/Image.h"
#include "farm/HarvestFaillEffect.h"
#include "farm/crop_dead.h"
#include "farm/img_club.h"
#include "farm/notian_info.h"
#include "model/Member_DataInfo.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_plots.h"
#include "state/ports/s_elf_AIPort.h"
#include "ui/particle_v1.h"
#include "ui/public_obj.h"

namespace {

constexpr float kSickleDistance = 37;

public_obj* sickleHolder() {
    engine::GameObject* sickle = engine::GameObject::find("sickle");
    return sickle ? sickle->getComponent<public_obj>() : nullptr;
}

void showSickleButton(bool shown) {
    engine::GameObject* sickle = engine::GameObject::find("sickle");
    // Switches the picture alone; the object remains as the source of public_obj and of the
    // cutting sound.
    if (auto* image = sickle ? sickle->getComponent<engine::Image>() : nullptr) image->setEnabled(shown);
}

// Made at the camera, put at the plot and let go, so it starts at the plot in world space.
engine::GameObject* effectAt(engine::GameObject* made, engine::Transform& plot) {
    if (!made) return nullptr;
    made->transform()->setParent(&plot);
    made->transform()->setLocalPosition({0, 0, 0});
    made->transform()->setParent(nullptr);
    return made;
}

engine::GameObject* effectFrom(const std::string& resource, engine::Transform& plot, engine::Transform& camera,
                               engine::Vector3 rotation) {
    // An empty name is not looked up and, like a failed load, ends in nullptr, which limit and the
    // other users of the result accept.
    auto prefab = resource.empty() ? nullptr : engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) return nullptr;
    return effectAt(engine::instantiate(*prefab, camera.position(), engine::Quaternion::euler(rotation)), plot);
}

engine::GameObject* effectFrom(const engine::GameObject* original, engine::Transform& plot, engine::Transform& camera,
                               engine::Vector3 rotation) {
    if (!original) return nullptr;
    return effectAt(engine::instantiate(*original, camera.position(), engine::Quaternion::euler(rotation)), plot);
}

// Caps the particle system found on the effect, so that the particles can stand for a count: the
// yield, or 1 for the single point of playerSparkle.
void limit(engine::GameObject* effect, int particles) {
    if (!effect) return;
    if (auto* system = effect->getComponentInChildren<engine::ParticleSystem>()) system->maxParticles = particles;
}

// The stage picture fades out; the sickle's sound plays.
void cutCrop(notian_info& plot) {
    // A crop object that already has crop_dead is left alone, so it does not get a second one.
    if (engine::Transform* crop = plot.transform()->find(notian_info::kCropObject))
        if (!crop->gameObject()->getComponent<crop_dead>()) crop->gameObject()->addComponent<crop_dead>();
    if (engine::GameObject* sickle = engine::GameObject::find("sickle"))
        if (auto* sound = sickle->getComponent<engine::AudioSource>()) sound->play();
    plot.crop_status = 0;
}

// The stored row is cleared and the plot starts afresh with the scene's stage sound.
void renewPlot(notian_info& plot) {
    // These two calls work on the old component and so precede its destruction. The game object is
    // fetched beforehand as well, since it outlives the component and receives the new one.
    plot.water_reduce();
    earth_sql_plots::earth_data_clear(plot);
    engine::GameObject* object = plot.gameObject();
    engine::destroy(&plot);
    auto* fresh = object->addComponent<notian_info>();
    if (engine::GameObject* manager = engine::GameObject::find("Game_manager"))
        if (auto* source = manager->getComponent<engine::AudioSource>()) fresh->crop_sound = source->clip;
}

// More than an effect: it also adds 1 to the member's mbr_exe.
void playerSparkle(engine::Transform& plot, engine::Transform& camera) {
    limit(effectFrom("effect/Particle_exe_v3", plot, camera, {-90, 0, 0}), 1);
    HubContext::member().mbr_exe += 1;
}

}  // namespace

// Gives false and leaves origin and direction untouched when neither the camera's own object nor
// Camera::main() supplies a camera.
bool FarmSickle::touchRay(engine::Transform& camera, engine::Vector3& origin, engine::Vector3& direction) {
    auto* cam = camera.gameObject()->getComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
    if (!cam) return false;
    engine::Vector2 at{};
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop)
        at = engine::Input::mousePosition();
    else if (engine::Input::touchCount() == 1)
        at = engine::Input::getTouch(0).position;
    const engine::Ray ray = cam->screenPointToRay(at);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

void FarmSickle::sickleDown(engine::Transform& camera, bool& comeClose) {
    showSickleButton(false);
    // The button is hidden and the caller's flag set before the template is checked, so both hold
    // even when no sickle can be made.
    comeClose = true;
    public_obj* holder = sickleHolder();
    const engine::GameObject* templ = holder ? holder->obj.get() : nullptr;
    if (!templ) return;
    // A sickle left from an earlier press is destroyed first; otherwise it would stay in the scene
    // with sickle_obj no longer pointing to it.
    if (engine::GameObject* old = sickle_obj.get()) engine::destroy(old);
    engine::GameObject* held = engine::instantiate(*templ, camera.position(), engine::Quaternion::identity());
    if (!held) return;
    held->setActive(true);
    sickle_obj = held;
    engine::Vector3 point;
    if (heldPoint(camera, point)) held->transform()->setPosition(point);
}

bool FarmSickle::heldPoint(engine::Transform& camera, engine::Vector3& point) {
    engine::Vector3 origin, direction;
    if (!touchRay(camera, origin, direction)) return false;
    // The held sickle lies on the pointer's ray, 37 times the direction vector from its origin,
    // and not on the surface the ray meets.
    point = origin + direction * kSickleDistance;
    return true;
}

void FarmSickle::sickleDrag(engine::Transform& camera) {
    engine::Vector3 origin, direction;
    if (!touchRay(camera, origin, direction)) return;
    const engine::RaycastHit3D hit = engine::Physics3D::of(*camera.gameObject()->engine()).raycast(origin, direction);
    if (!hit || !hit.collider->gameObject()->compareTag("notian")) return;
    // While bug_come is set, dragging moves the warning to the touched point and harvests nothing.
    if (earth_sql::bug_come) {
        if (engine::GameObject* warning = engine::GameObject::find("bug_warning"))
            warning->transform()->setPosition(hit.point);
        return;
    }
    // The tagged collider sits on a child object; the plot component is looked for on its parent.
    engine::Transform* parent = hit.collider->transform()->parent();
    if (auto* plot = parent ? parent->gameObject()->getComponent<notian_info>() : nullptr) harvest(*plot, camera);
}

void FarmSickle::sickleUp() {
    if (engine::GameObject* held = sickle_obj.get()) engine::destroy(held);
    sickle_obj.reset();
    showSickleButton(true);
    if (engine::GameObject* tray = engine::GameObject::find("sickle_club"))
        if (auto* animator = tray->getComponent<engine::Animator>()) animator->setBool("go", false);
}

void FarmSickle::harvest(notian_info& plot, engine::Transform& camera) {
    engine::Transform& at = *plot.transform();
    // Status 7 yields no fruit: the crop is cut, mbr_exe rises by 1 and the plot is renewed, in
    // practice mode too.
    if (plot.crop_status == 7) {
        cutCrop(plot);
        playerSparkle(at, camera);
        renewPlot(plot);
        return;
    }
    // Statuses 5 and 6 can be harvested. cutCrop sets the status to 0, so dragging on over the
    // same plot ends here and does not harvest it twice.
    if (plot.crop_status != 5 && plot.crop_status != 6) return;
    // Losses booked since the plot's last frame may exceed what is left; never a negative harvest.
    const int yield = std::max(0, plot.get_count - plot.bug_loss - plot.weather_loss - plot.wither_loss);
    const std::string seed = plot.seed_code;
    public_obj* holder = sickleHolder();
    if (earth_sql_creature::BellyHaveSpace()) {
        engine::GameObject* fruit = effectFrom(holder ? holder->particle : std::string(), at, camera, {60, 0, 0});
        // One particle at most per fruit: a count of 10 with losses of 3, 1 and 0 gives a yield
        // and a cap of 6.
        limit(fruit, yield);
        if (auto* flight = fruit ? fruit->getComponent<particle_v1>() : nullptr) flight->fruit_name = seed;
    } else {
        engine::GameObject* lost =
            effectFrom(holder ? holder->HarvestFailEffect : std::string(), at, camera, {60, 0, 0});
        if (auto* effect = lost ? lost->getComponent<HarvestFaillEffect>() : nullptr)
            effect->Img = "fruit_false/" + seed;
        limit(lost, yield);
    }
    if (img_club* club = img_club::current())
        limit(effectFrom(club->particle_exe.get(), at, camera, {-90, 0, 0}), yield);
    if (auto* creature = HubContext::portOn<s_elf_AIPort>("s_elf")) creature->update_time(yield);
    const bool practice = notian_info::practiceMode();
    if (!practice) {
        earth_sql_plots::update_exe(yield);
        // Space is asked for again at the moment of booking, so the yield goes to the belly only
        // if there is room now. Practice mode skips this and the update_exe above.
        if (earth_sql_creature::BellyHaveSpace()) earth_sql_creature::update_belly(seed, yield);
    }
    cutCrop(plot);
    playerSparkle(at, camera);
    // Renewal comes last, because cutCrop and playerSparkle still need the plot and its transform.
    // In practice mode the plot keeps its component, with status 0, and its stored row is not
    // cleared here.
    if (!practice) renewPlot(plot);
}
