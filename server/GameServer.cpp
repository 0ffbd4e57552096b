/*
 * Brings the local game server up and takes it down. start() builds a chain in which later parts
 * are handed earlier ones: the store, its tables, the host key, the catalogue, the accounts, the
 * messaging host with its plug-in, the web interface and lastly the thread that drives the host. A
 * step that fails drops what was built before it and returns false with a reason. stop() ends the
 * serving parts first and releases the store last. The running_ flag, set only once everything is
 * up, makes a repeated start() or stop() do nothing.
 */
#include "server/GameServer.h"

#include <chrono>

#include "engine/core/Log.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/Mbr_Mail_Main.h"
#include "model/Mbr_Mail_Sub.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Friend.h"
#include "model/Member_Harvest.h"
#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Invite_Record.h"
#include "model/Member_Item.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Play_Count.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/Sys_Order_Main.h"
#include "model/Sys_Order_Sub.h"
#include "model/Sys_Work_Event.h"
#include "server/Catalogue.h"
#include "server/DatabaseKeyFile.h"
#include "server/GamePlugin.h"
#include "server/HostKeyFile.h"
#include "server/HostThread.h"
#include "server/MemberAccounts.h"
#include "server/MessagingHost.h"
#include "server/ServerStore.h"
#include "server/WebInterface.h"

namespace server {
namespace {

template <class... T> bool declareAll(ServerStore& store, std::string& error) {
    // The fold runs left to right and stops at the first declare() that returns false, so later
    // types are not tried after a failure.
    return (store.declare<T>(error) && ...);
}

}  // namespace

GameServer::GameServer(GameServerConfig config) : config_(std::move(config)) {
    // Both callbacks are filled in here because log() calls config_.log without checking it, and
    // config_.clock is passed on to the accounts as it stands.
    if (!config_.log) config_.log = [](const std::string& line) { engine::Log::info(line); };
    if (!config_.clock) config_.clock = [] { return localNow(); };
}

// Does nothing after an explicit stop() or when start() never succeeded, since running_ is false
// then.
GameServer::~GameServer() { stop(); }

void GameServer::log(const std::string& line) const { config_.log(line); }

// A record type kept in the store has to be in this list, or start() makes no table for it. Being
// static, it can also prepare a store without a GameServer.
bool GameServer::declareTables(ServerStore& store, std::string& error) {
    return declareAll<Member_DataInfo, Member_Farm, Member_Farm_Skin, Member_Farm_Tool, Member_Farm_Event,
                      Member_Farm_Land, Member_Seed, Member_Tool, Member_Skill, Member_Mascot, Member_Mascot_Skin,
                      Member_Mascot_Event, Member_Harvest, Member_Success, Member_Play_Count, Member_Item,
                      Member_HouseSkin, Member_House_Item, Member_Friend, Member_Invite_Record, Mbr_Mail_Main,
                      Mbr_Mail_Sub, Chat_PublicInfo, Chat_PrivateInfo, Sys_Work_Event, Sys_Order_Main, Sys_Order_Sub>(
        store, error);
}

bool GameServer::start(std::string& error) {
    if (running_) return true;
    std::string storeError;
    const auto databaseKey = DatabaseKeyFile::load(config_.databaseKey, config_.dataDir, storeError);
    // Without a key store_ stays null, so a failed key load and a failed open both end in the
    // check below, with storeError giving the cause.
    if (databaseKey)
        store_ = ServerStore::open(
            config_.dataDir / "nurufarm-server.db", *databaseKey, storeError, config_.log,
            config_.setDamagedDatabaseAside ? ServerStore::OnDamage::SetAside : ServerStore::OnDamage::Refuse);
    if (!store_) {
        error = "the server's database cannot be opened: " + storeError;
        return false;
    }
    if (!declareTables(*store_, storeError)) {
        error = "the server's tables cannot be made: " + storeError;
        store_.reset();
        return false;
    }
    auto hostKey = HostKeyFile::load(config_.hostSecretKey, config_.dataDir, error);
    if (!hostKey) {
        store_.reset();
        return false;
    }
    catalogue_ = std::make_unique<Catalogue>();
    std::vector<std::string> problems;
    if (!catalogue_->load(config_.assetDir / "data", problems)) {
        // Only the first problem is reported, even when the catalogue collected several.
        error = "the catalogue does not read: " + (problems.empty() ? std::string() : problems.front());
        catalogue_.reset();
        store_.reset();
        return false;
    }
    // Accounts work on the store by reference, so the tables must exist by now and store_ must
    // outlive accounts_.
    accounts_ = std::make_unique<MemberAccounts>(*store_, PasswordHasher(config_.passwordStrength), config_.clock);
    HostConfig host;
    host.listeners = {ListenerConfig{config_.address, config_.messagingPort}};
    host.applicationId = config_.applicationId;
    host.key = *hostKey;
    host.timeoutMs = config_.messagingTimeoutMs;
    host.socketsPerListener = config_.messagingSockets;
    host.maxHalfOpenPerAddress = config_.messagingHalfOpenPerAddress;
    host.log = config_.log;
    host_ = std::make_unique<MessagingHost>(host);
    // The callback holds a plain pointer to the host, which is why the host is made before the
    // plug-in. It is valid only while host_ lives.
    plugin_ = std::make_shared<GamePlugin>(config_, *store_, *accounts_, *catalogue_,
                                           [messaging = host_.get()] { messaging->wake(); });
    host_->registerPlugin(GamePlugin::kName, plugin_);
    web_ = std::make_unique<WebInterface>(config_, *accounts_);
    // The web interface is not started when open() fails. open() hands back no text, so an error
    // still empty here is filled with the messaging address.
    if (!host_->open() || !web_->start(error)) {
        if (error.empty())
            error = "the game server cannot listen on " + config_.address + ":" + std::to_string(config_.messagingPort);
        web_.reset();
        plugin_.reset();
        host_.reset();
        accounts_.reset();
        catalogue_.reset();
        store_.reset();
        return false;
    }
    // Started last because the tick uses both plugin_ and host_ from another thread. It passes
    // milliseconds of the steady clock, which changes to the machine's date or time do not
    // disturb.
    hostThread_ = std::make_unique<HostThread>(*host_, 5, [this] {
        return plugin_->tick(*host_, std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    });
    publicKey_ = hostKey->publicHex();
    running_ = true;
    log("game server on " + gameServerAddress() + ", web interface on " + webApiAddress());
    return true;
}

void GameServer::stop() {
    if (!running_) return;
    web_->stop();
    // The thread goes before the plug-in and the host, since its tick dereferences both.
    hostThread_->stop();
    hostThread_.reset();
    // The requests in hand are answered (their writes kept), then the host closes.
    plugin_->stop();
    host_->close();
    // Users are released before what they use: accounts_ refers to the store, so store_ goes last.
    web_.reset();
    plugin_.reset();
    host_.reset();
    accounts_.reset();
    catalogue_.reset();
    store_.reset();
    publicKey_.clear();
    running_ = false;
    log("game server stopped");
}

// Gives 0 while there is no host, so gameServerAddress() of a stopped server ends in ":0".
std::uint16_t GameServer::messagingPort() const { return host_ ? host_->port() : 0; }
std::uint16_t GameServer::webPort() const { return web_ ? web_->port() : 0; }

std::string GameServer::publicKey() const { return publicKey_; }

std::string GameServer::gameServerAddress() const { return config_.address + ":" + std::to_string(messagingPort()); }

std::string GameServer::webApiAddress() const {
    return "http://" + config_.address + ":" + std::to_string(webPort()) + "/api/game";
}

}  // namespace server
