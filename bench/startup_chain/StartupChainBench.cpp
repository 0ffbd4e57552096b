// A returning player's whole start: connect, the initialisation chain, the download chain
// with every table written to the encrypted local database, against a room host on loopback
// whose plug-in answers with the catalogue content and a player's tables.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/AppRecord.h"
#include "model/CatalogueFile.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Sys_ManageInfo.h"
#include "model/TransferInfo.h"
#include "net/QelPhoton_Manager.h"
#include "platform/Services.h"
#include "server/MessagingHost.h"
#include "server/RoomPlugin.h"
#include "state/earth_sql.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string envelope(std::vector<std::string> data) {
  TransferInfo t;
  t.result = "ok";
  t.time = "2024-03-01 08:30:15";
  t.data = std::move(data);
  return JsonWriter::write(t);
}

std::vector<std::string> catalogue(const std::string& table) {
  std::string text, error;
  std::vector<std::string> elements;
  const std::filesystem::path file = std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets/data" / (table + ".json");
  std::ifstream in(file);
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  if (!in || !CatalogueFile::split(text, elements, error))
    std::fprintf(stderr, "catalogue %s: %s\n", table.c_str(), error.c_str());
  return elements;
}

struct Player : server::RoomPlugin {
  std::map<int, platform::EventPayload> answers;

  Player() {
    Sys_ManageInfo control;
    control.Android_GameVersion = control.IOS_GameVersion = "1.0.0";
    control.Android_DataVersion = control.IOS_DataVersion = "1.0";
    control.CurrentGameVersion = "1.0.0";
    control.CurrentDataVersion = "1.0";
    Member_DataInfo member;
    Guid::parse("0f0e0d0c-0b0a-0908-0706-050403020100", member.gu_id);
    member.qeltoken = "bench-token";
    member.mbr_id = "1001";
    member.mbr_new_player = 1;
    answers[7] = envelope({JsonWriter::write(control)});
    answers[11] = envelope({JsonWriter::write(member)});
    // Eleven farms of nine plots each.
    std::vector<std::string> farms, lands;
    for (int f = 0; f < 11; ++f) {
      Member_Farm farm;
      char id[37];
      std::snprintf(id, sizeof id, "aaaaaaaa-0000-0000-0000-%012d", f + 1);
      Guid::parse(id, farm.gu_id);
      farm.mbr_gu_id = member.gu_id;
      farm.mf_map_code = "tpe_1";
      farms.push_back(JsonWriter::write(farm));
      for (int p = 1; p <= 9; ++p) {
        Member_Farm_Land land;
        char lid[37];
        std::snprintf(lid, sizeof lid, "bbbbbbbb-0000-0000-%04d-%012d", f + 1, p);
        Guid::parse(lid, land.gu_id);
        land.mf_gu_id = farm.gu_id;
        land.mfl_no = p;
        lands.push_back(JsonWriter::write(land));
      }
    }
    answers[13] = farms;
    answers[17] = lands;
    const std::map<int, const char*> tables = {{30, "Sys_Farm"},      {31, "Sys_Farm_Skin"}, {32, "Sys_Seed"},
                                               {33, "Sys_Tool"},      {34, "Sys_Skill"},     {35, "Sys_Weather"},
                                               {36, "Sys_Mascot"},    {37, "Sys_Mascot_Skin"}, {38, "Sys_Bug"},
                                               {39, "Sys_Weather_Event"}, {42, "AI_Mood"},   {43, "Sys_Out"}};
    for (const auto& [code, table] : tables) answers[code] = catalogue(table);
    for (int code : {14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 27, 28, 78, 79})
      answers.emplace(code, std::vector<std::string>{});
    answers[110] = std::string();
    answers[104] = std::string("ok");
    answers[109] = std::string();
  }

  void onEvent(server::MessagingHost& host, const std::string&, const server::SessionInfo& sender, int,
               std::uint8_t code, const platform::EventPayload&) override {
    auto it = answers.find(code);
    if (it != answers.end()) host.sendToSession(sender.id, code, it->second);
  }
};

struct StepTimes {
  std::map<std::string, double> total;
  int runs = 0;
};

StepTimes& stepTimes() {
  static StepTimes times;
  return times;
}

void BM_ReturningPlayerStart(benchmark::State& state) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "nurufarm-bench-startup";
  std::filesystem::remove_all(root);
  platform::Settings settings = platform::Settings::load(
      NURUFARM_SOURCE_DIR "/config/settings.json", [](const std::string&) { return std::optional<std::string>(); });
  settings.set("data_dir", (root / "data").string());
  settings.set("asset_dir", NURUFARM_SOURCE_DIR "/assets");

  server::HostConfig config;
  config.applicationId = settings.messagingAppId();
  server::MessagingHost host(config);
  host.registerPlugin(QelPhoton_Manager::kPluginName, std::make_shared<Player>());
  if (!host.open()) {
    state.SkipWithError("host did not open");
    return;
  }
  settings.set("game_server_production", "127.0.0.1:" + std::to_string(host.port()));
  platform::Services::install(std::make_unique<platform::Services>(settings));
  std::filesystem::create_directories(root / "data");
  std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", root / "data" / "qelvarndata6.db",
                             std::filesystem::copy_options::overwrite_existing);
  AppRecordClass record;
  record.QELtoken = "bench-token";
  record.SQLiteVersion = "1.0";
  AppRecord(platform::Services::current().saveStore).setAppRecord(record);

  for (auto _ : state) {
    earth_sql::reset();
    engine::Engine engine;
    auto* link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
    bool done = false, failed = false;
    std::string step = "connect";
    Clock::time_point stepStart = Clock::now();
    std::map<std::string, double> times;
    link->QelEventCallBack.add([&](Enum_QelEvent e, Enum_EventStatus s, const std::string& text) {
      if (s == Enum_EventStatus::Fail) failed = true;
      const bool chainStep = (e == Enum_QelEvent::InitDataEvent || e == Enum_QelEvent::UpdateDataEvent) &&
                             (s == Enum_EventStatus::Running || s == Enum_EventStatus::Success);
      if (chainStep || (e == Enum_QelEvent::QelConnect && s == Enum_EventStatus::Success)) {
        Clock::time_point now = Clock::now();
        times[step] += std::chrono::duration<double, std::milli>(now - stepStart).count();
        step = text;
        stepStart = now;
      }
      if (s != Enum_EventStatus::Success) return;
      if (e == Enum_QelEvent::QelConnect) link->InitData();
      if (e == Enum_QelEvent::InitDataEvent) link->CheckSysVersion();
      if (e == Enum_QelEvent::UpdateDataEvent) done = true;
    });
    link->InitConnect();
    while (!done && !failed) {
      host.service(0);
      engine.step(1);
    }
    if (failed) {
      state.SkipWithError("the start-up failed");
      break;
    }
    for (const auto& [name, ms] : times) stepTimes().total[name] += ms;
    ++stepTimes().runs;
    engine.destroyImmediate(link->gameObject());
  }
  host.close();
  earth_sql::reset();
  platform::Services::reset();
  std::filesystem::remove_all(root);
}

BENCHMARK(BM_ReturningPlayerStart)->Iterations(1)->Repetitions(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StepTimes& t = stepTimes();
  if (t.runs == 0) return 0;
  std::vector<std::pair<double, std::string>> slowest;
  for (const auto& [name, ms] : t.total) slowest.emplace_back(ms / t.runs, name);
  std::sort(slowest.rbegin(), slowest.rend());
  std::printf("slowest steps (mean ms over %d runs):\n", t.runs);
  for (std::size_t i = 0; i < slowest.size() && i < 8; ++i)
    std::printf("  %8.2f  %s\n", slowest[i].first, slowest[i].second.c_str());
  return 0;
}
