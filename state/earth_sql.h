#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "model/Mbr_Mail.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/Enum_QelEvent.h"
#include "model/Sys_Gift.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_Mail.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "state/LocalInfo.h"
#include "state/nameAndTime.h"

class QelPhoton_Manager;
class LocalDatabase;
class SQLitePlainConnection;
class UI_GetGiftPort;
class save_last_uiPort;

// The game-state hub of the logged-in player: the player's records in memory for the whole
// run, the identity of the player and of the map shown, the flags of the loading overlay and
// the delayed upload, and the local database connections. Static, one set per process,
// main thread only; reset() restores the defaults (tests, a fresh process).
class earth_sql {
public:
    earth_sql() = delete;

    // What the loading overlay waits for; set by whoever shows it, finished by loadingIsOK.
    enum class LoadingMode : std::int32_t {
        Sys_Gift = 0,
        Sys_OrderCheck = 1,
        Sys_Order = 2,
        Sys_OrderFail = 3,
        Sys_OrderCancel = 4,
        Sys_GetOrder = 5,
        ChangeMap = 6,
        Mission = 8,
        GetID = 9,
        SendFarmSkin = 11,
        MailGet = 12,
    };

    // The static holders of later subsystems that the overlay's flows count or read; a holder
    // that is not registered reads as its default (nothing pending, no window open).
    struct Neighbours {
        UI_GetGiftPort* UI_GetGift = nullptr;
        save_last_uiPort* save_last_ui = nullptr;
    };
    static Neighbours neighbours;

    // --- Log-in and link ------------------------------------------------------------------
    // Set by the take-over when start-up ends, cleared at log-out.
    static engine::Ref<QelPhoton_Manager> QelPhotonMgr;
    static std::string qeltoken;
    static std::string mbr_gu_id;
    static std::string mf_gu_id;
    static std::string mfl_gu_id;
    static std::string nowMapCode;
    static std::string n_map_code;
    static bool initOK;
    static bool ReConnect;
    static engine::Ref<engine::GameObject> main_canvas;
    static std::string wwwTitle;
    static bool DebugApear;

    // --- Player lists -----------------------------------------------------------------------
    // The server link fills each list from its download and writes the matching local table
    // from the same records; the lists are the one copy in memory (see the link's reply table).
    static std::vector<Member_Farm_Land> pubMemberFarmLand;
    static std::vector<Member_Farm> pubMemberFarm;
    static std::vector<Member_Tool> pubMemberTool;
    static std::shared_ptr<std::vector<Member_Seed>> pubMemberSeeds;
    static std::vector<Member_Skill> pubMemberSkill;
    static std::vector<Member_Mascot> pubMemberMascot;
    static std::vector<Member_Harvest> pubMemberHarvest;
    static std::vector<Member_Farm_Event> pubmemberFarmEvent;
    static std::vector<Member_Farm_Tool> pubMemberFarmTool;
    static std::vector<Member_Mascot_Event> pubMemberMascotEvent;
    static std::vector<Member_Success> pubMemberSuccess;
    static std::vector<Member_Farm_Skin> pubMemberFarmSkin;
    static std::vector<Member_Mascot_Skin> pubMemberMascotSkin;
    static std::vector<Sys_Gift> pubSysGift;
    // The player's exchange orders, for the exchange record.
    static std::vector<Sys_Gift_Order> pubMemberGiftOrder;
    static std::vector<Mbr_Mail> pubMemberMail;
    static std::vector<Sys_Mail> pubSysMail;

    // --- Catalogue lookups ------------------------------------------------------------------
    static std::vector<std::string> st_gu, st_name, st_code, st_target;
    static std::vector<std::string> ss_gu, ss_code;
    // Read once by data_seed and kept for the run; absent until then.
    static std::unique_ptr<std::vector<Sys_Seed>> sys_Seeds;
    static std::int32_t grow_length, harverst_length, wither_length, bug_count, get_count;
    static std::string crop_name;
    static const std::vector<std::string> prop_name;
    static bool LoadImgOK;

    // Areas of the creature's travel cost: code and latitude, longitude in degrees.
    struct Area {
        const char* map_code;
        float latitude;
        float longitude;
    };
    static const std::vector<Area> map_pos;
    static constexpr double EARTH_RADIUS = 6378.137;

    // --- Creature and farm state ------------------------------------------------------------
    static float staunchPow;
    static float nubu_hp;
    static bool findNubuSmoke;
    static DateTime nubuReliveTime;
    static std::int32_t all_fruit_count;
    static bool bug_come;
    static std::string event_guid;
    static bool teach_you_planting;
    static std::int32_t debug_op;

    // --- Delayed upload ---------------------------------------------------------------------
    static bool SaveSqlOK;
    static float UpdateTophotonTime;
    static bool save_seedOK;
    static float sendToPhotonSeed;

    // --- Loading overlay and exchange flow --------------------------------------------------
    static LoadingMode Using_Mode;
    static std::int32_t LoadingOrderOK;
    static bool GetNoOrder;
    static Sys_Gift giftInfo;
    static Sys_Gift_Order Gift_Order;
    static bool FailChangeFruit;
    static engine::Ref<engine::GameObject> find2;

    // --- Screen and interface values --------------------------------------------------------
    static const float TouchSpeed;
    static float Aspectratio;
    static float AutoSize;
    static std::string path_title;
    static std::string MemberCode;
    static bool AlreadyShowMission;

    // --- Local database ---------------------------------------------------------------------
    // The database path: the persistent-data folder, "/" and the file name.
    static std::string getSQLitePath();
    // The shared database (keyed with the database key of the settings); the keyed connection
    // in it is opened by whoever finds it absent.
    static LocalDatabase& database();
    // The plain connection of the rules that run SQL text.
    static SQLitePlainConnection& data();
    // Starts a new plain connection (closed) and caches "main_canvas".
    static void contect_data();
    static bool data_open_check(std::string& error);
    static void colse_data();

    // --- Catalogue lookups from the local database (false when a query failed) --------------
    // Fills the tool and seed arrays through the keyed connection; an empty table leaves its
    // arrays as they were.
    static bool load_ss_info();
    // Fills the tool arrays through the plain connection (the battle scene).
    static bool loadss_battle();
    // The values of a seed for planting; false (the previous values stay) for an unknown code.
    // The seed rows are read once and kept for the run.
    static bool data_seed(const std::string& code);
    static bool getSQLiteData(std::vector<Sys_Tool>& tools);
    // The tool row with this GUID (the empty row and false when there is none).
    static bool Sys_check(const std::string& toolGuid, Sys_Tool& tool);
    static bool GetToolInfo(const Guid& toolGuid, Sys_Tool& tool);

    // --- Per-device record ------------------------------------------------------------------
    // Loads the record (the defaults when its file is missing) and stores it back.
    static LocalInfo LoadLoacalInfo();
    static void ChangeLocalInfo(const LocalInfo& record);
    // Loads, sets the rest state, its time and the current map, stores and returns the record.
    static LocalInfo ChangeLocalInfo(Nubu_Status state, DateTime time);
    // Loads, sets the current map, stores and returns the record.
    static LocalInfo ChangeLocalInfo();

    // --- Panels and the loading overlay -----------------------------------------------------
    // A copy of the panel resource under "main_canvas" (or "Canvas" when the scene has none);
    // null when the resource or the canvas is missing.
    static engine::GameObject* InsUI(const std::string& resource);
    // The same, always under "main_canvas"; with `slide` its window starts to slide open.
    static engine::GameObject* InsUI(const std::string& resource, bool slide);
    static void loading_Pro(LoadingMode mode);
    static void loading_Pro(LoadingMode mode, int canvasOrder, const std::string& text);
    // A reply has come. The gift and order modes finish only on the reply they wait for (the
    // catalogue, the order write of the awaited status, the two record downloads); a
    // submission counts its order write, then its member-record acknowledgement. The other
    // modes finish on any reply.
    static void loadingIsOK(Enum_QelEvent reply = Enum_QelEvent::None);
    // The reply the overlay waited for will not come: removes the overlay, releases the input
    // and tells the player.
    static void loadingFailed();

    // --- Reminders ---------------------------------------------------------------------------
    // The moments worth a reminder, earliest first: each farm's dry time, its next ripening
    // (none when no plot is growing), the pest raids that arrive on a ripe plot, rain in the
    // areas of unlocked farms, and three absence reminders 7, 14 and 21 days from now. Past
    // moments and unset dates stay in the list; choosing what to schedule is the scheduler's.
    static std::vector<nameAndTime> get_bug_time();
    // The player's creature's line for a long absence; empty for another kind or no creature.
    static std::string nuru7dayTalk();

    // --- Small lookups ----------------------------------------------------------------------
    // "45分", "1小時1分", "2小時".
    static std::string TimeChange(std::int32_t minutes);

    static void reset();

    // The input mask: its image and its canvas's sorting order.
    static void setMaskOrder(int order);
    static void setMaskEnabled(bool enabled);
    static bool maskEnabled();

    static constexpr const char* kOverlayResource = "ui/loading_v3";
    static constexpr const char* kOverlayObject = "loading_v3(Clone)";

private:
    static void showMessage(const std::string& text, int touchProMode);
    static int openWindows();
    static std::string currentMapCode();
};
