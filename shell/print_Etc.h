#pragma once
// print_Etc: the hub of a farm map scene, on its object "Game_manager". When the scene is
// created it prepares the logged-in player's state for its map (the creature record, the
// hub's lists, the farm of the map, the name plate, the sound switches); when it starts it
// runs the once-per-scene checks; every frame it refreshes the farm every 10 s, starts the
// delayed upload once the tutorial is finished and checks the level keys. It owns log-out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/DateTime.h"
#include "model/Member_Farm.h"
#include "model/Sys_Mascot.h"
#include "ui/ports/print_EtcPort.h"

class InviteCodeCheckPort;
class PlayerExePort;
class QelPhoton_Manager;
class SQLitePlainConnection;
class TeachProPort;
class UpstarExeJudgePort;
struct Member_DataInfo;
namespace engine {
template <class T> class TypeBuilder;
class RawImage;
class Text;
}  // namespace engine

class print_Etc : public engine::Component, public print_EtcPort {
public:
    static void bind(engine::TypeBuilder<print_Etc>& type);

    // The components of later parts of the shell and of the creature that the hub calls;
    // one that is not registered does nothing.
    struct Neighbours {
        TeachProPort* teachYou = nullptr;
        InviteCodeCheckPort* InviteCodeCheck = nullptr;
        PlayerExePort* PlayerExe = nullptr;
        UpstarExeJudgePort* UpstarExeJudge = nullptr;
    };
    static Neighbours neighbours;

    // Seconds between farm refreshes, and the wait before the first one.
    static constexpr float kRefreshSeconds = 10;
    static constexpr float kFirstRefreshSeconds = 0.1f;
    // Longest public-address text accepted (an IPv6 address in full form with an IPv4 tail).
    static constexpr std::size_t kMaxAddressLength = 45;

    // This scene's map code ("tpe_1", ...); its first three letters are the area code.
    std::string map_code;
    std::string mf_area;
    std::string mf_map_name;
    std::int32_t weather_status = 0;
    bool Sound_effect_ = true;
    bool Music_ = true;
    std::string qeltoken;
    // The log-in kind: the token's last two characters ("ap", "gu", "fb", "ai", "gi").
    std::string mode;
    engine::Ref<QelPhoton_Manager> qelPhoton_;
    engine::Ref<engine::Text> UI_name;
    engine::Ref<engine::RawImage> UI_head;
    bool isNewFarm = false;
    Member_Farm newFarm;
    engine::Ref<engine::GameObject> earth_Info_;
    float time_MFE_GET = 0;
    // The next tutorial message, and the message of each step (set with the scene).
    std::int32_t Step = 0;
    std::vector<std::string> TeachText;
    Sys_Mascot TempForTeach;
    std::string path;
    std::unique_ptr<SQLitePlainConnection> data;
    // The notice board was already considered in this run.
    static bool ShowInfo;

    print_Etc();
    ~print_Etc() override;

    // The stored sound-effect switch of the app record.
    static bool storedSoundEffect();
    bool SoundEffect() const override { return storedSoundEffect(); }
    bool Sound_effect() const override { return Sound_effect_; }
    void setSound_effect(bool on) override { Sound_effect_ = on; }

    // Shows the message of step `Step` (empty past the list) and moves on to the next.
    void TeachPro();
    void log_out();
    void delet_data();
    void reset_intimate();

    void Member_MascotInsert();
    void MusicAndSoundEffectCheck();
    // The sound-effect switch in force: the plots', the tools' and the effect players' sources.
    void applySoundEffect(bool on);
    void UpstarJudge();
    void NotianLockJudge();
    void SendTagToOneSingle();
    void ShowMissionCheck();
    void Show_GamePlacard();
    void CheckLVSendKey();

    // The keys a player of this level has earned, and the key panel's line for the level.
    static std::int32_t keysDue(std::int32_t level);
    static std::string nextKeyText(std::int32_t level);
    // The watcher's threshold for a creature level: the multiple of ten at or above it, at
    // least 10; 0 for none (above level 60).
    static std::int32_t upstarThreshold(std::int32_t creatureLevel);
    // The date as yyyymmdd, so "once a day" holds across months (an older day of the month
    // stored there simply differs once).
    static std::int32_t dayNumber(const DateTime& when);
    // True for a plain IPv4 or IPv6 address of at most kMaxAddressLength characters.
    static bool isPublicAddressText(const std::string& text);
    // Back to the start-of-run values (tests).
    static void reset();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    Member_DataInfo& member();
    void fillNamePlate();
    void takeFarmOfMap();
    engine::Routine reportPublicAddress();
    engine::Routine fixNewCreature(Sys_Mascot kind);
};
