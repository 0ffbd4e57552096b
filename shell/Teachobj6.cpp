/*
 * Puts up two covers, checks the member's stock for the growth prop and then waits in update. With
 * the prop in stock the wait lasts until UseProp1 is set from outside; without it the first update
 * ends the step. Either way the ending asks for the next message, sends "open_prop" to the prop
 * bar and removes the covers.
 */
#include "shell/Teachobj6.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "shell/TeachStepBind.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/notian_infoPort.h"

namespace {

// Returns null for an empty name and, with a logged error, for a resource that does not load;
// destroyCovers skips a null cover.
engine::GameObject* cover(const std::string& resource) {
    if (resource.empty()) return nullptr;
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) {
        engine::Log::error("tutorial: missing cover resource ", resource);
        return nullptr;
    }
    return engine::instantiate(*prefab);
}

void toggleProps() {
    if (engine::GameObject* bar = engine::GameObject::find("ui_prop_manageer")) engine::sendMessage(*bar, "open_prop");
}

}  // namespace

void Teachobj6::start() {
    hideHints();
    mask(true);
    hint(0, true);
    hint(1, true);
    mask1 = cover(Ins2DMask1);
    mask2 = cover(Ins2DMask2);
    Guid growth;
    Guid::parse(kGrowthProp, growth);
    // One matching entry with a count above zero is enough; an entry with a count of 0 does not
    // count as having the prop.
    for (const Member_Tool& stock : earth_sql::pubMemberTool)
        if (stock.st_gu_id == growth && stock.mt_count > 0) haveProp1 = true;
}

void Teachobj6::update() {
    if (done_) return;
    if (haveProp1) {
        engine::GameObject* earth = engine::GameObject::find("earth_1");
        auto* plot = HubContext::portOn<notian_infoPort>("earth_1");
        if (earth && plot && plot->growth_stage() > 4) {
            // A ripe crop grows again, so the prop has something to work on.
            const DateTime now = HubContext::now();
            // fields refers to the plot's own data, so the new times take effect there. With now
            // at 12:00, end_time is 12:10, harverst_time 12:20 and wither_time 12:30; the message
            // after them has the plot update its picture.
            PlotFields& fields = plot->plot();
            fields.start_time = now;
            fields.end_time = now + std::chrono::minutes(10);
            fields.harverst_time = now + std::chrono::minutes(20);
            fields.wither_time = now + std::chrono::minutes(30);
            engine::sendMessage(*earth, "start_img_change");
        }
        // The growth check above runs again on each update until the prop is used, so a crop that
        // passes stage 4 during the wait is restarted again.
        if (!UseProp1) return;
    }
    done_ = true;
    next();
    toggleProps();
    destroyCovers();
}

// The covers are created without the step object as parent, so both endings of the step remove
// them explicitly.
void Teachobj6::destroyCovers() {
    if (engine::GameObject* g = mask1.get()) engine::destroy(g);
    if (engine::GameObject* g = mask2.get()) engine::destroy(g);
}

void Teachobj6::step1Img() {
    closeStage();
    hintSwap();
}

void Teachobj6::step2Img() {
    seedBar();
    next();
    destroyCovers();
}

void Teachobj6::bind(engine::TypeBuilder<Teachobj6>& type) {
    bindTeachStep(type)
        .field("haveProp1", &Teachobj6::haveProp1)
        .field("UseProp1", &Teachobj6::UseProp1)
        .field("Ins2DMask1", &Teachobj6::Ins2DMask1)
        .field("Ins2DMask2", &Teachobj6::Ins2DMask2)
        .method("step1Img", &Teachobj6::step1Img)
        .method("step2Img", &Teachobj6::step2Img);
}
