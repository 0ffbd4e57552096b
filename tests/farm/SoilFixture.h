#pragma once
// A headless farm for the soil: manual clocks and generator, the hub holding one open farm
// of the map "tpe_1", the water and fertiliser tools in the hub's prop arrays, plot objects
// that count their own damage time as the farm's plots do, and a link that records uploads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "farm/earth_info_con.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/Unlinked.h"
#include "state/earth_sql.h"
#include "state/earth_sql_plots.h"
#include "state/earth_sql_upload.h"
#include "state/ports/notian_infoPort.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"

namespace soiltest {

using testsupport::guid;

using testsupport::kFarm;
using testsupport::kMember;
inline const char* kMuckTool = "cccccccc-0000-0000-0000-000000000014";
inline const char* kRainTool = "cccccccc-0000-0000-0000-000000000015";
inline const char* kDirtyTool = "cccccccc-0000-0000-0000-000000000016";

// Counts the farm uploads and keeps the tools deleted on the server.
struct RecordingLink : Unlinked {
    std::vector<std::size_t> farmUploads;  // size of each farm list sent
    std::vector<Member_Farm_Tool> deletedTools;

    void WriteMemberFarm(const std::vector<Member_Farm>& l) override { farmUploads.push_back(l.size()); }
    void DelMemberFarmTool(const std::vector<Member_Farm_Tool>& l) override {
        deletedTools.insert(deletedTools.end(), l.begin(), l.end());
    }
};

// A plot as the farm's plots behave towards the soil: planted, it adds each frame's time to
// its damage time while the shown water is below 50.
struct Plot : engine::Component, notian_infoPort {
    PlotFields fields;
    PlotFields& plot() override { return fields; }
    void update_end_time() override {}
    std::int32_t growth_stage() const override { return 0; }

protected:
    void update() override {
        auto* gauge = HubContext::portOn<earth_info_conPort>("earth_info");
        if (gauge && !fields.seed_code.empty() && gauge->real_water() < 50)
            fields.dmg_total_time += static_cast<float>(engine::Time::deltaTime());
    }
};

// A plot of a field resource: it loads its record from the hub when it starts.
struct FieldPlot : Plot {
    int loads = 0;

protected:
    void start() override {
        fields.number = PlotFields::numberOf(name());
        earth_sql_plots::earth_load_data(fields);
        ++loads;
    }
};

class SoilTest : public testsupport::CleanWorld {
protected:
    // `assets`: the folder with resources/ the scene loads from.
    explicit SoilTest(const std::string& assets = NURUFARM_SOURCE_DIR "/assets") : eng(options(assets)) {
        app::registerAllComponents(eng.registry());
        app::linkLayers();
        eng.registry().add<FieldPlot>("FieldPlot");
        platform::Settings settings;
        settings.set("data_dir", (temp.path() / "data").string());
        platform::Services::install(std::make_unique<platform::Services>(settings));
        HubContext::setLink(&link);
        testsupport::FarmPlayer().chargedNow().enter();
        earth_sql::st_gu = {kMuckTool, kRainTool, kDirtyTool};
        earth_sql::st_code = {"prop_14", "prop_15", "prop_16"};
        earth_sql::st_name = {"肥料精靈", "雨雨精靈", "髒髒精靈"};
        earth_sql::st_target = {"2", "2", "2"};
    }
    ~SoilTest() override { HubContext::setLink(nullptr); }

    static engine::EngineOptions options(const std::string& assets) {
        return testsupport::manualOptions(42, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0), assets);
    }

    DateTime now() const { return HubContext::now(); }
    DateTime hoursFromNow(double hours) const { return DeviceTime::addSeconds(now(), hours * 3600); }
    // Device time moves on while the game is closed (no frames).
    void advance(double seconds) { eng.manualDeviceClock()->advance(seconds); }
    // Frames that move the device clock with them.
    void play(int frames, double delta) {
        for (int i = 0; i < frames; ++i) {
            advance(delta);
            eng.step(1, delta);
        }
    }

    Member_Farm& farm() { return earth_sql::pubMemberFarm.front(); }

    // A plot record of the farm growing until `ripeHours` from now, and its plot object.
    Plot* plant(int number, double ripeHours, int fruit = 12) {
        Member_Farm_Land land;
        land.gu_id = guid("bbbbbbbb-0000-0000-0000-00000000000" + std::to_string(number));
        land.mf_gu_id = guid(kFarm);
        land.mfl_no = number;
        land.mfl_seed_code = "Seed_Tomato";
        land.mfl_seed_name = "番茄";
        land.mfl_start_time = now();
        land.mfl_end_time = hoursFromNow(ripeHours);
        land.mfl_harvest_count = fruit;
        land.mfl_dry_time = now();
        earth_sql::pubMemberFarmLand.push_back(land);
        return plotObject(number);
    }
    // A plot object loaded from its record, as the farm's plots load when the scene opens.
    Plot* plotObject(int number) {
        Plot* p = engine::GameObject::create("earth_" + std::to_string(number))->addComponent<Plot>();
        p->fields.number = number;
        earth_sql_plots::earth_load_data(p->fields);
        return p;
    }
    Member_Farm_Land& land(int number) {
        for (Member_Farm_Land& l : earth_sql::pubMemberFarmLand)
            if (l.mfl_no == number) return l;
        throw std::runtime_error("no plot record");
    }

    void placeTool(const char* tool, const char* muck, const char* water) {
        Member_Farm_Tool t;
        t.gu_id = guid(std::string("dddddddd-0000-0000-0000-0000000000") + (tool == kMuckTool ? "14" : "15"));
        t.mf_gu_id = guid(kFarm);
        t.st_gu_id = guid(tool);
        Decimal::parse(muck, t.mft_muck);
        Decimal::parse(water, t.mft_water);
        earth_sql::pubMemberFarmTool.push_back(t);
    }
    const Member_Farm_Tool* toolOf(const char* tool) const {
        for (const Member_Farm_Tool& t : earth_sql::pubMemberFarmTool)
            if (t.st_gu_id.toString() == tool) return &t;
        return nullptr;
    }

    // The gauge panel: the component, its percentage texts and its two meter masks resting at x = -100.
    earth_info_con* gauge() {
        engine::GameObject* panel = engine::GameObject::create("earth_info");
        for (const char* name : {"earth_info_water_text_p", "earth_info_muck_text_p"})
            texts.push_back(engine::GameObject::create(name, panel->transform())->addComponent<engine::Text>());
        for (const char* name : {"mask_water", "mask_muck"}) {
            engine::GameObject* mask = engine::GameObject::create(name, panel->transform());
            mask->transform()->setLocalPosition({-100, 0, 0});
            masks.push_back(mask);
        }
        info = panel->addComponent<earth_info_con>();
        return info;
    }

    TempFolder temp;
    engine::Engine eng;
    RecordingLink link;
    earth_info_con* info = nullptr;
    std::vector<engine::Text*> texts;
    std::vector<engine::GameObject*> masks;
};

}  // namespace soiltest
