#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "model/DateTime.h"

class QelPhoton_ManagerPort;
struct Member_DataInfo;
struct Member_Farm;
struct Member_Mascot;
struct PlotFields;
struct Sys_Bug;
struct Sys_Farm;
struct Sys_Farm_Skin;
struct Sys_Mascot;
struct Sys_Seed;
struct Sys_Tool;
struct Sys_Weather_Event;
class notian_infoPort;
namespace engine {
class Random;
}

// What the hub's rules share: the server link they upload through, the clocks and the
// generator, the current farm and creature, the plot objects of the scene and the catalogue
// reads on the keyed connection. Main thread only.
class HubContext {
public:
    HubContext() = delete;

    // The server link as the rules reach it; registered when the link is taken over.
    // While none is registered the member record is a local one and uploads go nowhere.
    static void setLink(QelPhoton_ManagerPort* link);
    static QelPhoton_ManagerPort& link();
    // No link registered and a fresh local member record (tests).
    static void reset();
    static Member_DataInfo& member();
    // The newcomer tutorial is finished (`mbr_new_player` not 0).
    static bool tutorialDone();

    static DateTime now();
    static float clock();
    static engine::Random& random();

    // The farm whose GUID text is the hub's mf_gu_id, or null.
    static Member_Farm* currentFarm();
    // The first farm on the map, or null.
    static Member_Farm* farmOfMap(const std::string& mapCode);
    // Element 0 of the creature list, or null when the player has no creature.
    static Member_Mascot* creature();

    // The plot objects "earth_1" … "earth_9" of the scene that carry a plot component.
    static std::vector<PlotFields*> plotObjects();
    static notian_infoPort* plotObject(int number);

    // The GUID texts of the hub's prop entries whose code begins with `prefix`.
    static std::vector<std::string> toolGuidsWithPrefix(const std::string& prefix);
    // The GUID text of the first (or last) hub entry of that code, empty when none.
    static std::string toolGuidOfCode(const std::string& code, bool last = false);

    // Catalogue reads through the keyed connection; false (with a log line) when the query fails.
    static bool sysSeeds(std::vector<Sys_Seed>& rows);
    static bool sysTools(std::vector<Sys_Tool>& rows);
    static bool sysMascots(std::vector<Sys_Mascot>& rows);
    static bool sysBugs(std::vector<Sys_Bug>& rows);
    static bool sysFarms(std::vector<Sys_Farm>& rows);
    static bool sysFarmSkins(std::vector<Sys_Farm_Skin>& rows);
    static bool weatherEvents(const std::string& area, std::vector<Sys_Weather_Event>& rows);

    template <class Port> static Port* portOn(const std::string& objectName) {
        engine::GameObject* object = engine::GameObject::find(objectName);
        return object ? object->getComponent<Port>() : nullptr;
    }
};
