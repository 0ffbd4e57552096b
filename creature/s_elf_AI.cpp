/*
 * Drives the farm creature by easing the rig target about and by switching between the plain
 * sprite and the rest sprites. Three things steer it: NubuStatus with its end NextCheckTime,
 * Inplace, and the work flags order_water, order_muck and muck_time. On each frame CheckInplace
 * renews an expired status or walks the creature home, then NubuAiMain carries out the status and
 * the work. Status and mood are kept in the local info, from which LoadLocalinfo restores them at
 * the start. An outing stops NubuAiMain but not CheckInplace.
 */
#include "creature/s_elf_AI.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/earth_5_look.h"
#include "farm/ports/weather_managerPort.h"
#include "model/Member_Mascot.h"
#include "model/SleepTime.h"
#include "model/Sys_Mascot.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/get_map_namePort.h"
#include "state/ports/nubu_go_out_managerPort.h"
#include "ui/Easing.h"

namespace {

// The home and work offsets are added to the field's position, while kBackFromOuting is used as a
// position by itself.
constexpr engine::Vector3 kHomeFromField{4.7f, 5.5f, 0};
constexpr engine::Vector3 kWorkFromField{0, 6, 0};
constexpr engine::Vector3 kBackFromOuting{-25, 5, 0};
constexpr float kRestStep = 0.05f;
// An eased move slows down towards its goal, so arrival means coming within a distance; work may
// begin ten times as far out as rest (0.5 against 0.05).
constexpr float kArrive = 0.05f;
constexpr float kWorkArrive = 0.5f;

// The field goes by one of two names; the dry one is tried first, and the result is null when
// neither exists.
engine::GameObject* fieldObject() {
    engine::GameObject* field = engine::GameObject::find("notian_dry");
    return field ? field : engine::GameObject::find("notian_wet");
}

// Gives the unset time for unreadable text, whatever the failed read left in t.
DateTime readTime(const std::string& text) {
    DateTime t = LocalInfo::unsetTime();
    if (!LocalInfo::readTime(text, t)) return LocalInfo::unsetTime();
    return t;
}

void play(engine::GameObject* effect, bool restart) {
    auto* particles = effect ? effect->getComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (restart) particles->simulate(0, true, true);
    particles->play();
}

}  // namespace

// Finds the scene's objects, draws the rest spots and sets the home spot before LoadLocalinfo,
// which places the creature with all of these.
void s_elf_AI::start() {
    if (engine::GameObject* b = engine::GameObject::find("elf_v7_3d"))
        elf_v7_3d_sprr = b->getComponent<engine::SpriteRenderer>();
    lookUpRig(elf_pos);

    planting_crop_ = 0;
    harvest_crop = 0;
    loadTime = HubContext::clock() + 0.5f;

    notian = engine::GameObject::find("notian_dry");
    muck_obj = engine::GameObject::find("muck_V1");
    if (muck_obj) muck_obj->setActive(false);
    water_obj = engine::GameObject::find("water_V1");
    if (auto* particles = water_obj ? water_obj->getComponent<engine::ParticleSystem>() : nullptr)
        particles->stop(true);

    update_nubu_str = HubContext::clock() + 10;
    earthInfo_ = engine::GameObject::find("earth_info");
    // Called for its side effect: it looks up the outing manager and keeps it.
    out();

    // The children are sorted by the first three letters of their names. Position and sprite are
    // pushed in pairs, so that one index later picks both.
    if (engine::GameObject* rest = engine::GameObject::find("RestPos(Club)")) {
        std::vector<engine::Ref<engine::SpriteRenderer>> sits, sleeps;
        for (engine::Transform* child : rest->transform()->children()) {
            engine::GameObject* spot = child->gameObject();
            auto* sprite = spot->getComponent<engine::SpriteRenderer>();
            const std::string& name = spot->name();
            if (name.starts_with("Sit")) {
                SitPos.push_back(child->position());
                sits.emplace_back(sprite);
            } else if (name.starts_with("Sle") && spot->activeInHierarchy()) {
                SleepPos.push_back(child->position());
                sleeps.emplace_back(sprite);
            } else if (name.starts_with("Rai")) {
                RainSleepPos = child->position();
                RainSleepSprite = sprite;
            }
        }
        engine::Random& random = HubContext::random();
        if (!SitPos.empty()) {
            // The upper bound is inclusive, hence the size less one. The spot drawn here is kept;
            // only the sleeping one is replaced later, by rainSpot.
            const auto i = static_cast<std::size_t>(random.rangeInclusive(0, static_cast<int>(SitPos.size()) - 1));
            TsitPos = SitPos[i];
            TSitSPrite = sits[i];
        }
        if (!SleepPos.empty()) {
            const auto i = static_cast<std::size_t>(random.rangeInclusive(0, static_cast<int>(SleepPos.size()) - 1));
            TSleepPos = SleepPos[i];
            TSleepSprite = sleeps[i];
        }
    }

    // The home spot first: a creature restored as up is placed relative to it.
    if (engine::GameObject* field = fieldObject()) o_elf_pos = field->transform()->position() + kHomeFromField;
    NonePos = o_elf_pos;
    LoadLocalinfo();

    checkTime = HubContext::clock() + 1;
    earth_sql_creature::check_str_auto_reduce();
    startRoutine(rainAfterFirstFrame());
}

// Asks for the weather at the end of the frame, after the frame's updates, and not in start
// itself.
engine::Routine s_elf_AI::rainAfterFirstFrame() {
    co_await engine::endOfFrame();
    if (raining()) rainSpot();
}

// Puts the rain spot in the place of the ordinary sleeping spot, so that SleepPro, restAt and
// hideRestSprite work on it without a case for rain. The flag tells SleepSuddenlyRain that the
// move is done.
void s_elf_AI::rainSpot() {
    TSleepPos = RainSleepPos;
    TSleepSprite = RainSleepSprite;
    boolSleepWithRain = true;
}

void s_elf_AI::update() {
    objectsEvery5s();
    CheckInplace();
    NubuAiMain();
    // Raising this bound flag ends the running status: with NextCheckTime at the present,
    // CheckInplace finds it expired as soon as the clock moves on. A new mood is rolled as well.
    if (updatechecktime) {
        NextCheckTime = HubContext::now();
        updatechecktime = false;
        LocalInfo saved;
        ChangeMood(saved);
    }
    if (HubContext::clock() > update_nubu_str) {
        update_nubu_str = HubContext::clock() + 10;
        earth_sql_creature::check_str_auto_reduce();
    }
    // While this is set the effects and the root sprite are put out on every frame, and NubuAiMain
    // holds back GetUpWork.
    if (UIFindNubu) {
        if (engine::ParticleSystem* p = waterEffect.get()) p->stop();
        if (engine::ParticleSystem* p = muckEffect.get()) p->stop();
        if (engine::GameObject* root = ElfRealPos.get())
            if (auto* sprite = root->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    }
    sightStep(elf_v7_3d_sprr && elf_v7_3d_sprr->isVisible());
}

void s_elf_AI::lookUpField() {
    if (engine::GameObject* look = engine::GameObject::find("earth_pos"))
        earth_5_Look = look->getComponent<earth_5_look>();
    notian = fieldObject();
}

// Both update and followCamera call this; the timer lets the second call within a frame return at
// once. Looking up again is needed because the field can be found under either name.
void s_elf_AI::objectsEvery5s() {
    if (HubContext::clock() <= update_obj) return;
    update_obj = HubContext::clock() + 5;
    lookUpField();
}

// Inplace is true while the creature is at its home spot, free to act on its status, and turns
// false once it has settled on a rest spot. An expired status thus takes two stages: the creature
// gets up and walks home over several frames, and then, with Inplace true, CheckNUbuStatus draws
// the next status.
void s_elf_AI::CheckInplace() {
    if (HubContext::now() > NextCheckTime) {
        if (Inplace) {
            CheckNUbuStatus();
        } else {
            showPlain(true);
            hideRestSprite();
            // Field work steers the same rig target, so the walk home waits while muck_time is
            // set.
            if (!muck_time && stepTarget(o_elf_pos, kRestStep, kArrive)) Inplace = true;
        }
    }
    // After a change of map or an outing the creature is brought home even though its status still
    // runs. Work goes first, and ChangeMap stays set until the walk is done.
    if (ChangeMap && !Inplace && !muck_time && !order_water && !order_muck) {
        const bool home = stepTarget(o_elf_pos, kRestStep, kArrive);
        rota_phy_v2(true);
        if (home) {
            Inplace = true;
            rota_phy_v2(false);
            ChangeMap = false;
        }
    }
}

void s_elf_AI::NubuAiMain() {
    if (out()) return;
    if (Inplace) {
        // A status other than None cannot work from here: clearing Inplace passes the creature on
        // to GetUpWork below.
        if (muck_time) {
            if (NubuStatus != Nubu_Status::None)
                Inplace = false;
            else
                followCamera();
        } else {
            // These steps are called again on each frame until the spot is reached; there they
            // clear Inplace, which ends the calls.
            switch (NubuStatus) {
                case Nubu_Status::Sleep:
                    if (raining())
                        SleepWithRainPro();
                    else
                        SleepPro();
                    break;
                case Nubu_Status::SitDown:
                    SitDownPro();
                    break;
                case Nubu_Status::None:
                    followCamera();
                    break;
            }
        }
    }
    if (!muck_time) SleepSuddenlyRain();
    earthCheck();
    if (!UIFindNubu) GetUpWork();
    // muck_time blocks the walk home, so it is dropped when no order stands.
    if (muck_time && !order_water && !order_muck) muck_time = false;
}

// Reads the probability once for each change of kind. The flag makes the first call read even when
// the code is empty, as it is without a creature.
std::int32_t s_elf_AI::sleepProbability() {
    const Member_Mascot* m = HubContext::creature();
    const std::string code = m ? m->mm_code : std::string();
    if (!probabilityRead_ || code != probabilityKind_) {
        probability_ = earth_sql_creature::GetSleepProbability(code);
        probabilityKind_ = code;
        probabilityRead_ = true;
    }
    return probability_;
}

// Chooses the next status by the time of day and the kind's sleep probability p, then takes over
// its end as the next check time. Rolls run from 0 to 100 and succeed below p, so p = 40 accepts 0
// to 39. Outside the fixed sleeping hours a status lasts 20 to 60 minutes.
void s_elf_AI::CheckNUbuStatus() {
    const DateTime now = HubContext::now();
    const SleepTime day(now);
    const std::int32_t p = sleepProbability();
    engine::Random& random = HubContext::random();
    auto roll = [&random] { return random.rangeInclusive(0, 100); };
    auto minutes = [&random] { return random.rangeInclusive(20, 60); };
    auto upOrSit = [&random] { return random.rangeInclusive(0, 1) == 0 ? Nubu_Status::None : Nubu_Status::SitDown; };
    // Stores the status with its end and returns the resulting local info, from which the fields
    // are set at the bottom.
    auto forMinutes = [&now](Nubu_Status status, int m) {
        return earth_sql::ChangeLocalInfo(status, DeviceTime::addMinutes(now, m));
    };

    // A creature that may not sleep at night stays up with no end, so this runs again.
    LocalInfo result;
    if (now > day.PMStart && now < SleepTime::PMEnd(now)) {
        if (p > 70) result = earth_sql::ChangeLocalInfo(Nubu_Status::Sleep, SleepTime::PMEnd(now));
    } else if (now > day.AMStart && now < day.AMEnd) {
        result = earth_sql::ChangeLocalInfo(Nubu_Status::Sleep, day.AMEnd);
        if (p < 30) {
            const int r = roll();
            const int m = minutes();
            if (r < p) result = forMinutes(Nubu_Status::Sleep, m);
        }
    } else {
        bool napping = false;
        LocalInfo stored = earth_sql::LoadLoacalInfo();
        // The day is stored with the roll whether it is won or lost, so the nap is not tried again
        // that day. A lost roll falls through to the ordinary draw below.
        if (stored.NubuStatus != Nubu_Status::Sleep && now > day.AMStart && now < day.AMRandom &&
            stored.SleepDate != now.day()) {
            stored.SleepDate = now.day();
            const int r = roll();
            const int m = minutes();
            if (r < p) {
                stored.NubuStatus = Nubu_Status::Sleep;
                stored.NubuStatusTime = LocalInfo::timeText(DeviceTime::addMinutes(now, m));
                napping = true;
            }
            earth_sql::ChangeLocalInfo(stored);
            result = stored;
        }
        if (!napping) {
            const Member_Mascot* m = HubContext::creature();
            const float intimacy = m ? FloatText::toFloat(m->mm_intimate) : 0.0f;
            // A close creature with p up to 70 does not sleep here. With p = 50 and intimacy 10 it
            // stands or sits with equal chance; with intimacy 9 it sleeps on the rolls 0 to 49 and
            // only otherwise stands or sits.
            if (p <= 70 && intimacy >= 10) {
                const Nubu_Status status = upOrSit();
                result = forMinutes(status, minutes());
            } else {
                const int r = roll();
                const int length = minutes();
                if (r < p) {
                    result = forMinutes(Nubu_Status::Sleep, length);
                } else {
                    const Nubu_Status status = upOrSit();
                    result = forMinutes(status, minutes());
                }
            }
        }
    }
    NubuStatus = result.NubuStatus;
    NextCheckTime = readTime(result.NubuStatusTime);
}

// Rolls a mood for the next 240 to 360 minutes and hands the stored info back through saved. The
// whole info is loaded first so that its other fields survive the write. The present intimacy is
// stored too, as LoadLocalinfo later measures its rise from there.
Nubu_Mood s_elf_AI::ChangeMood(LocalInfo& saved) {
    saved = earth_sql::LoadLoacalInfo();
    const std::optional<Sys_Mascot> kind = earth_sql_creature::GetSysMascot();
    engine::Random& random = HubContext::random();
    const int a = random.rangeInclusive(0, 100);
    const int b = random.rangeInclusive(0, 100);
    const Nubu_Mood mood =
        kind ? moodFor(a, b, kind->sm_angry_probability, kind->sm_strong_probability) : Nubu_Mood::None;
    saved.NubuMood = mood;
    saved.NubuMoodTime =
        LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), random.rangeInclusive(240, 360)));
    ChangeMoodTime = readTime(saved.NubuMoodTime);
    saved.Intimate = earth_sql_creature::get_intimate();
    earth_sql::ChangeLocalInfo(saved);
    NowNubuMood = mood;
    return mood;
}

// Anger needs a below angry, tears need b above strong; when both hold, the likelier one wins.
// With angry 30 and strong 80, a = 10 and b = 90 meet both, and 100 - 80 = 20 is not above 30, so
// the result is Angly. With strong 60 the 40 is above 30 and it is Cry.
Nubu_Mood s_elf_AI::moodFor(int a, int b, int angry, int strong) {
    const bool anger = a < angry;
    const bool tears = b > strong;
    if (anger && tears) return (100 - strong) > angry ? Nubu_Mood::Cry : Nubu_Mood::Angly;
    if (anger) return Nubu_Mood::Angly;
    if (tears) return Nubu_Mood::Cry;
    return Nubu_Mood::None;
}

// On the same map the creature is put straight into its stored status, without a walk. On another
// map ChangeMap is set instead, and CheckInplace walks it home. The mood follows in both cases.
void s_elf_AI::LoadLocalinfo() {
    const LocalInfo info = earth_sql::LoadLoacalInfo();
    NubuStatus = info.NubuStatus;
    NextCheckTime = readTime(info.NubuStatusTime);
    weather_ = engine::GameObject::find("Game_manager");

    auto* map = HubContext::portOn<get_map_namePort>("Game_manager");
    if (info.LastMapCode != (map ? map->map_code() : std::string())) {
        ChangeMap = true;
        earth_sql::ChangeLocalInfo();
    } else {
        switch (NubuStatus) {
            case Nubu_Status::None:
                Inplace = true;
                if (engine::GameObject* b = body()) b->transform()->setPosition(o_elf_pos + engine::Vector3{5, 5, 0});
                break;
            case Nubu_Status::Sleep:
                // setUpRain comes before the question, and rainSpot before restAt, which reads the
                // sleeping spot that rainSpot replaces. The check at the end of the first frame
                // would be too late for this placing.
                if (weather_managerPort* w = weather()) {
                    w->setUpRain();
                    if (w->IsRaining()) rainSpot();
                }
                restAt(TSleepSprite.get(), TSleepPos);
                break;
            case Nubu_Status::SitDown:
                restAt(TSitSPrite.get(), TsitPos);
                break;
        }
    }

    ChangeMoodTime = readTime(info.NubuMoodTime);
    LocalInfo saved;
    // An expired mood is rolled again at once; the stored one is not taken over first.
    if (HubContext::now() > ChangeMoodTime) {
        ChangeMood(saved);
        return;
    }
    NowNubuMood = info.NubuMood;
    const int now = FloatText::wholeHalfAwayFromZero(earth_sql_creature::get_intimate());
    const int then = FloatText::wholeHalfAwayFromZero(info.Intimate);
    // Only a rise of more than 10 whole points since the mood was stored rolls a new one: from 20
    // to 31 does, to 30 does not, and a fall never does.
    if (now - then > 10) ChangeMood(saved);
}

// Settles the creature at once, where SitDownPro and SleepPro ease it there over many frames.
void s_elf_AI::restAt(engine::SpriteRenderer* sprite, const engine::Vector3& spot) {
    if (sprite) sprite->setEnabled(true);
    showPlain(false);
    if (engine::GameObject* target = s_elf_rig_target_MX.get()) target->transform()->setPosition(spot);
    LoadWearing(sprite);
}

// Works only while the plain sprite shows, so a resting creature neither follows the camera nor
// takes orders here. Without a main camera the last t_pos stays in use.
void s_elf_AI::followCamera() {
    if (!elf_v7_3d_sprr || !elf_v7_3d_sprr->enabled()) return;
    objectsEvery5s();
    if (go_muck_test && elf_ani) elf_ani->setTrigger("happy");
    if (engine::Camera* camera = engine::Camera::main()) t_pos = camera->transform()->position();
    cameraStep();
    countPlantings();
    if (harvest_happy) go_harvest_happy();
    if (order_muck) order_go_muck();
    if (order_water) order_go_water();
    muck();
}

// Following stops during field work; it would otherwise pull the rig target away from the field.
void s_elf_AI::cameraStep() {
    if (TestBool || muck_time) return;
    rig().follow(t_pos, {x, y, 0}, move_speed, earth_5_Look.get(), o_elf_pos, t_R_pos);
}

// Makes one easing step for each call and reports whether the target is within arrive afterwards.
// A missing rig target never counts as arrived, so the callers do not settle the creature without
// it.
bool s_elf_AI::stepTarget(const engine::Vector3& to, float fraction, float arrive) {
    engine::GameObject* target = s_elf_rig_target_MX.get();
    if (!target) return false;
    engine::Transform* t = target->transform();
    t->setPosition(ui::easeToward(t->position(), to, fraction));
    return engine::Vector3::distance(t->position(), to) < arrive;
}

// The sprites change places only on arrival. Clearing Inplace then matters: a further call would
// add another warning sign through LoadWearing.
void s_elf_AI::SitDownPro() {
    if (!stepTarget(TsitPos, kRestStep, kArrive)) return;
    if (TSitSPrite) TSitSPrite->setEnabled(true);
    showPlain(false);
    Inplace = false;
    LoadWearing(TSitSPrite.get());
}

void s_elf_AI::SleepPro() {
    if (!stepTarget(TSleepPos, kRestStep, kArrive)) return;
    if (TSleepSprite) TSleepSprite->setEnabled(true);
    showPlain(false);
    Inplace = false;
    LoadWearing(TSleepSprite.get());
}

void s_elf_AI::SleepWithRainPro() {
    if (!stepTarget(RainSleepPos, kRestStep, kArrive)) return;
    if (RainSleepSprite) RainSleepSprite->setEnabled(true);
    showPlain(false);
    Inplace = false;
    LoadWearing(RainSleepSprite.get());
    // From here on TSleepSprite is the rain sprite, which is the one hideRestSprite must switch
    // off when the creature gets up.
    rainSpot();
}

// Moves a creature caught asleep by rain. It first gets up and walks home, which sets Inplace;
// after that SleepWithRainPro takes it to the rain spot, where rainSpot raises the flag that ends
// this step.
void s_elf_AI::SleepSuddenlyRain() {
    if (NubuStatus != Nubu_Status::Sleep || boolSleepWithRain || !raining()) return;
    if (Inplace) {
        SleepWithRainPro();
        return;
    }
    showPlain(true);
    if (TSleepSprite) TSleepSprite->setEnabled(false);
    if (stepTarget(o_elf_pos, kRestStep, kArrive)) Inplace = true;
}

// Looks at the field 1 s after the start and then every 30 s. An order needs both a gauge below 70
// and stock in hand: 69 with 1 water gives one, 70 does not. Orders are only raised here; workOver
// lowers them.
void s_elf_AI::earthCheck() {
    if (HubContext::clock() <= checkTime) return;
    std::int32_t water = 0, muckCarried = 0;
    earth_sql_creature::check_save_water_muck(water, muckCarried);
    if (earth_info_conPort* g = gauge()) {
        if (g->real_water() < 70 && water > 0) order_water = true;
        if (g->real_muck() < 70 && muckCarried > 0) order_muck = true;
    }
    checkTime = HubContext::clock() + 30;
}

// Serves the orders while Inplace is false. A creature with status None gets them through
// followCamera, while a sitting or sleeping one must first be shown standing.
void s_elf_AI::GetUpWork() {
    if (Inplace || !(order_water || order_muck)) return;
    if (NubuStatus == Nubu_Status::None) {
        followCamera();
        return;
    }
    // Hiding the rest sprite also makes the warning sign under it remove itself.
    hideRestSprite();
    showPlain(true);
    if (order_muck) order_go_muck();
    if (order_water) order_go_water();
}

bool s_elf_AI::stepToField(const engine::Vector3& fieldPoint) {
    return rig().gather(body(), fieldPoint, kRestStep, kWorkArrive);
}

// Called on every frame while an order stands: it walks to the field, starts the animation once on
// arrival and then waits for workOver. Both orders share SetPos, so the one that arrives first
// holds it and the other waits until it is lowered.
bool s_elf_AI::orderedRun(bool fertilise) {
    muck_time = true;
    if (!fertilise && !notian) {
        notian = engine::GameObject::find("notian_wet");
        if (!notian) notian = engine::GameObject::find("notian_dry");
    }
    engine::GameObject* field = notian.get();
    // The step is tested before SetPos, so the creature goes on being drawn to the field while the
    // animation runs.
    if (field && stepToField(field->transform()->position() + kWorkFromField) && !SetPos) {
        if (engine::GameObject* effect = muck_obj.get()) effect->setActive(true);
        if (fertilise) play(muck_obj.get(), true);
        if (elf_ani) elf_ani->setTrigger(fertilise ? "muck" : "water");
        working_ = true;
        re_ok = false;
        SetPos = true;
    }
    // Arrival lowers re_ok, which lets the charge through a single time; later frames of the same
    // run find it raised again.
    if (!re_ok) {
        earth_sql_creature::reduce_nubu_energy(5, fertilise ? 3 : 2);
        re_ok = true;
    }
    return SetPos;
}

void s_elf_AI::order_go_muck() { orderedRun(true); }

void s_elf_AI::order_go_water() { orderedRun(false); }

// Field work after planting, without an order. At a count of 4 the creature walks to the field,
// and only on arrival is the carried stock read, the work done and the count set back to 0.
void s_elf_AI::muck() {
    if (planting_crop_ < 4) return;
    muck_time = true;
    engine::GameObject* field = notian.get();
    if (!field || !stepToField(field->transform()->position() + kWorkFromField)) return;
    std::int32_t water = 0, fertiliser = 0;
    earth_sql_creature::check_save_water_muck(water, fertiliser);
    if (fertiliser > 0) {
        if (engine::GameObject* effect = muck_obj.get()) effect->setActive(true);
        play(muck_obj.get(), true);
        if (elf_ani) elf_ani->setTrigger("muck");
        earth_sql_creature::reduce_nubu_energy(5, 3);
    }
    if (water > 0) {
        if (elf_ani) elf_ani->setTrigger("water");
        earth_sql_creature::reduce_nubu_energy(5, 2);
    }
    if (fertiliser <= 0 && water <= 0) muck_time = false;
    // Two jobs were started, so workOver will be called for each; the flag makes it pass over the
    // first call.
    if (fertiliser > 0 && water > 0) muck_and_water = true;
    working_ = fertiliser > 0 || water > 0;
    planting_crop_ = 0;
}

void s_elf_AI::workOver(bool fertilise) {
    if (muck_and_water) {
        muck_and_water = false;
        return;
    }
    // Lowers only the order that was carried out; the other, if raised, can now take SetPos.
    SetPos = false;
    (fertilise ? order_muck : order_water) = false;
    muck_time = false;
    working_ = false;
    if (earth_info_conPort* g = gauge()) g->update_info();
    // Puts the status back in charge: a creature that was sitting or sleeping now walks back to
    // its spot.
    Inplace = true;
}

// Sets the rig target far off and raises ChangeMap with Inplace false, so that CheckInplace walks
// the creature in. The rest sprites are all hidden first, or it could be seen in two places.
void s_elf_AI::MissionComplete() {
    Inplace = false;
    ChangeMap = true;
    if (engine::GameObject* target = s_elf_rig_target_MX.get()) target->transform()->setPosition(kBackFromOuting);
    if (engine::GameObject* rest = engine::GameObject::find("RestPos(Club)"))
        for (engine::Transform* child : rest->transform()->children())
            if (auto* sprite = child->gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    showPlain(true);
}

// Adds a new sign on each call, so it must be called once each time the creature settles.
void s_elf_AI::LoadWearing(engine::SpriteRenderer* sprPos) {
    if (!sprPos) return;
    auto prefab = engine::Resources::load<engine::Prefab>("ui/nubu_wearing(Local)");
    if (!prefab) return;
    engine::Transform* spot = sprPos->transform();
    engine::GameObject* icon = engine::instantiate(*prefab, spot);
    if (!icon) return;
    // The sign is a child of the spot, so its own angles cancel the inherited turn: a spot at z =
    // 30 needs -30. Under a spot turned by 180 about y a second half turn undoes the mirroring,
    // and z keeps its sign because that turn reverses its sense. The tolerance takes up rounding
    // in the angle.
    const engine::Vector3 e = spot->localEulerAngles();
    if (std::fabs(e.y - 180) > 1e-3f)
        icon->transform()->setLocalEulerAngles({0, 0, -e.z});
    else
        icon->transform()->setLocalEulerAngles({0, 180, e.z});
    // The offset is added to the world position, so the spot's own turn does not swing the sign
    // away from above the creature.
    const engine::Vector3 above =
        sprPos == TSitSPrite.get() ? engine::Vector3{1.5f, 1.5f, 0} : engine::Vector3{2, 2, 0};
    icon->transform()->setPosition(spot->position() + above);
}

// Covers work from an order not yet begun to an animation still playing. working_ is needed for
// planting work, where muck has already set the count back to 0 and no order stands.
bool s_elf_AI::atWork() const {
    return muck_time || harvest_happy || order_water || order_muck || SetPos || planting_crop_ >= 4 || working_;
}

void s_elf_AI::showPlain(bool shown) {
    if (elf_v7_3d_sprr) elf_v7_3d_sprr->setEnabled(shown);
}

// The status tells which sprite is lit, so this must run before NubuStatus changes; CheckInplace
// sees to that by getting the creature home before a new status is drawn.
void s_elf_AI::hideRestSprite() {
    if (NubuStatus == Nubu_Status::SitDown && TSitSPrite) TSitSPrite->setEnabled(false);
    if (NubuStatus == Nubu_Status::Sleep && TSleepSprite) TSleepSprite->setEnabled(false);
}

bool s_elf_AI::raining() const {
    const weather_managerPort* w = weather();
    return w && w->IsRaining();
}

// The manager is kept as a component reference and cast back to its port on each call, so the
// lookup runs again whenever the reference is empty.
bool s_elf_AI::out() {
    if (!outManager_)
        if (engine::GameObject* b = body())
            outManager_ = dynamic_cast<engine::Component*>(b->getComponent<nubu_go_out_managerPort>());
    auto* errands = dynamic_cast<nubu_go_out_managerPort*>(outManager_.get());
    return errands && errands->HaveMission();
}

engine::GameObject* s_elf_AI::body() const {
    return elf_v7_3d_sprr ? elf_v7_3d_sprr->gameObject() : engine::GameObject::find("elf_v7_3d");
}

// Falls back to a lookup by name when the kept reference is empty; being const, the method does
// not store what it finds.
earth_info_conPort* s_elf_AI::gauge() const {
    engine::GameObject* g = earthInfo_.get();
    if (!g) g = engine::GameObject::find("earth_info");
    return g ? g->getComponent<earth_info_conPort>() : nullptr;
}

weather_managerPort* s_elf_AI::weather() const {
    engine::GameObject* g = weather_.get();
    if (!g) g = engine::GameObject::find("Game_manager");
    return g ? g->getComponent<weather_managerPort>() : nullptr;
}

void s_elf_AI::bind(engine::TypeBuilder<s_elf_AI>& type) {
    type.inherit(&FieldCreature::bind)
        .field("re_ok", &s_elf_AI::re_ok)
        .field("TestBool", &s_elf_AI::TestBool)
        .field("updatechecktime", &s_elf_AI::updatechecktime)
        .field("waterEffect", &s_elf_AI::waterEffect)
        .field("muckEffect", &s_elf_AI::muckEffect)
        .method("muck", &s_elf_AI::muck)
        .method("order_go_muck", &s_elf_AI::order_go_muck)
        .method("order_go_water", &s_elf_AI::order_go_water)
        .method("MissionComplete", &s_elf_AI::MissionComplete)
        .method("CheckNUbuStatus", &s_elf_AI::CheckNUbuStatus)
        .method("NubuAiMain", &s_elf_AI::NubuAiMain);
}
