#pragma once
// The map "tpe_1" from its files over the packaged database, both clocks manual: a logged-in
// player's farm and creature (a kind of the catalogue, kept in the local database too, so no
// new creature is drawn at the start).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "model/LocalTables.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "model/SQLiteFile.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"
#include "ui/save_last_ui.h"

namespace creaturetest {

class CreatureSceneTest : public testsupport::CleanWorld {
protected:
    static constexpr const char* kMember = "11111111-0000-0000-0000-000000000001";
    static constexpr const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";

    CreatureSceneTest() {
        platform::Settings settings =
            platform::Settings::load(NURUFARM_SOURCE_DIR "/config/settings.json",
                                     [](const std::string&) { return std::optional<std::string>(); });
        settings.set("data_dir", (temp.path() / "data").string());
        settings.set("asset_dir", NURUFARM_SOURCE_DIR "/assets");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
        earth_sql::reset();
        earth_sql_link::reset();
        save_last_ui::reset();
        earth_sql_creature::decay().reset();
        engine::Input::reset();
        engine::Screen::setSize(720, 1280);
        std::filesystem::create_directories(temp.path() / "data");
        std::filesystem::copy_file(std::string(NURUFARM_SOURCE_DIR "/assets/") + SQLiteFile::kFileName,
                                   earth_sql::getSQLitePath());
        app::registerAllComponents(eng.registry());
        app::linkLayers();

        earth_sql::mbr_gu_id = kMember;
        earth_sql::mf_gu_id = kFarm;
        earth_sql::nowMapCode = "tpe_1";
        HubContext::member().gu_id = testsupport::guid(kMember);
        HubContext::member().mbr_new_player = 1;
        Member_Farm farm;
        farm.gu_id = testsupport::guid(kFarm);
        farm.mbr_gu_id = testsupport::guid(kMember);
        farm.mf_map_code = "tpe_1";
        farm.mf_unlock = 1;
        farm.mf_water = 80;
        farm.mf_muck = 80;
        farm.mf_update_time = HubContext::now();
        earth_sql::pubMemberFarm = {farm};
        Member_Mascot m;
        m.gu_id = testsupport::guid("cccccccc-0000-0000-0000-000000000001");
        m.mbr_gu_id = testsupport::guid(kMember);
        m.mm_code = "m001";
        m.mm_vit = 40;
        Decimal::parse("90", m.mm_str);
        m.mm_hp = Decimal::fromInt(100);
        Decimal::parse("80", m.mm_intimate);
        m.mm_capacity = 30;
        m.add_time = HubContext::now();
        m.mm_update = HubContext::now();
        earth_sql::pubMemberMascot = {m};
    }
    ~CreatureSceneTest() override {
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        engine::Input::reset();
        save_last_ui::reset();
        earth_sql::reset();
        earth_sql_link::reset();
        earth_sql_creature::decay().reset();
        platform::Services::reset();
    }

    static engine::EngineOptions options() {
        return testsupport::manualOptions(11, engine::DateTime::fromParts(2024, 6, 3, 9, 0, 0),
                                          NURUFARM_SOURCE_DIR "/assets");
    }
    // The player's farm and creature in the local database, as after an earlier log-in: the
    // farm scene takes the player's lists from there.
    void storePlayer() {
        std::string error;
        LocalTables tables(earth_sql::database());
        EXPECT_TRUE(tables.setSQLite_MemberFarmList(earth_sql::pubMemberFarm, true, error)) << error;
        EXPECT_TRUE(tables.setSQLite_MemberMascotList(earth_sql::pubMemberMascot, true, error)) << error;
    }
    // A stored rest of that kind ending `minutes` from now, on this map, mood due tomorrow.
    static void resting(Nubu_Status status, double minutes) {
        LocalInfo record = LocalInfo::created(HubContext::now());
        record.NubuStatus = status;
        record.NubuStatusTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), minutes));
        record.NubuMoodTime = LocalInfo::timeText(DeviceTime::addHours(HubContext::now(), 24));
        earth_sql::ChangeLocalInfo(record);
    }
    void load() {
        ASSERT_TRUE(eng.scenes().loadNow("tpe_1"))
            << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string());
        // Past the tutorial on the scene's own link too: no message over the creature.
        if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->CurrentMemberData.mbr_new_player = 1;
        eng.step();
        engine::GameObject* s = engine::GameObject::find("s_elf");
        ASSERT_TRUE(s);
        ai = s->getComponent<s_elf_AI>();
        ASSERT_TRUE(ai);
    }
    // Device and engine time moved on together, `frames` frames of `seconds`.
    void play(int frames, double seconds = engine::Engine::kFrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            eng.manualDeviceClock()->advance(seconds);
            eng.step(1, seconds);
        }
    }
    // The creature's pictures now drawn: the standing one and the rest sprites shown.
    static std::vector<std::string> shownPictures() {
        std::vector<std::string> shown;
        if (auto* plain = engine::GameObject::find("elf_v7_3d")->getComponent<engine::SpriteRenderer>();
            plain->enabled())
            shown.push_back(plain->sprite ? plain->sprite->path : "?");
        for (engine::Transform* child : engine::GameObject::find("RestPos(Club)")->transform()->children())
            if (auto* s = child->gameObject()->getComponent<engine::SpriteRenderer>(); s->enabled())
                shown.push_back(s->sprite ? s->sprite->path : "?");
        return shown;
    }

    TempFolder temp;
    // Screenshot tests draw into these; they outlive the engine's draw system.
    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    engine::Engine eng{options()};
    s_elf_AI* ai = nullptr;
};

// The creature's scene drawn off screen at a phone's size, for tests that look at pictures.
class CreatureScreenshotTest : public CreatureSceneTest {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;
    CreatureScreenshotTest() {
        engine::Screen::setSize(kWidth, kHeight);
        painter = engine::SdlPainter::offscreen(kWidth, kHeight);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }
    ~CreatureScreenshotTest() override {
        engine::Text::setDefaultFont(nullptr);
        engine::Screen::setSize(720, 1280);
    }
    // The skin puppets riding on the creature have rendered pictures only; drawn without them
    // their placeholders would cover the creature whose placeholder colour a test measures.
    void dropSkinPuppets() {
        for (const char* puppet : {"elf_v7_3d/Nuru45", "find_nubuV2(Clone)/find_nubu_boss/Nuru90"})
            if (engine::GameObject* g = engine::GameObject::find(puppet)) eng.destroyImmediate(g);
    }
};

}  // namespace creaturetest
