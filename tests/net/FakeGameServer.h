#pragma once
// A scripted stand-in for the game server's plug-in: enough of the start-up sequence, the
// uploads and the pushes for the link's own tests. Every answer is made from the records'
// field tables, so it reads under the client's strict rules.
#include <string>
#include <vector>

#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Sys_ManageInfo.h"
#include "model/TransferInfo.h"
#include "tests/net/LinkFixture.h"

namespace linktest {

inline std::string envelope(std::vector<std::string> data, const std::string& result = "ok") {
    TransferInfo t;
    t.result = result;
    t.time = "2024-03-01 08:30:15";
    t.data = std::move(data);
    return JsonWriter::write(t);
}

struct FakeGameServer {
    Sys_ManageInfo control;
    Member_DataInfo member;
    std::vector<std::string> farms;

    FakeGameServer() {
        control.Android_GameVersion = "1.0.0";
        control.Android_DataVersion = "1.0";
        control.CurrentGameVersion = "1.0.0";
        control.CurrentDataVersion = "1.0";
        Guid::parse("0f0e0d0c-0b0a-0908-0706-050403020100", member.gu_id);
        member.qeltoken = "token-1";
        member.mbr_id = "1001";
        member.mbr_alias = "小農";
        member.mbr_new_player = 1;
        Member_Farm farm;
        Guid::parse("aaaaaaaa-0000-0000-0000-000000000001", farm.gu_id);
        farm.mbr_gu_id = member.gu_id;
        farm.mf_map_code = "tpe_1";
        farms.push_back(JsonWriter::write(farm));
    }

    // Installs the answers of a returning player's whole start-up on the plug-in.
    void install(ScriptedPlugin& plugin) const {
        using V = std::vector<std::string>;
        plugin.reply(7, envelope({JsonWriter::write(control)}));
        plugin.reply(11, envelope({JsonWriter::write(member)}));
        plugin.reply(13, farms);
        for (int code : {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 30,
                         31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 43, 78, 79})
            plugin.reply(code, V{});
        plugin.reply(110, std::string());
        plugin.reply(104, std::string("ok"));
        plugin.reply(109, std::string());
        for (int code : {44, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 113, 115})
            plugin.reply(code, std::string("ok"));
    }
};

// The loading scene's part of the start: it starts each chain on the success of the one
// before, as the opening scene does.
inline QelEventCallBack::Subscription driveStartUp(QelPhoton_Manager& link) {
    return link.QelEventCallBack.add([&link](Enum_QelEvent e, Enum_EventStatus s, const std::string&) {
        if (s != Enum_EventStatus::Success) return;
        if (e == Enum_QelEvent::QelConnect) link.InitData();
        if (e == Enum_QelEvent::InitDataEvent) link.CheckSysVersion();
    });
}

}  // namespace linktest
