/*
 * Takes the host's calls on one thread and answers most of them on another. Session and event
 * calls become jobs in an inbox; the worker loop sorts them into reads and held writes, runs them
 * as store batches through dispatch(), and puts the resulting host calls in an outbox that tick()
 * empties on the host's thread. State stays without a lock by belonging to one thread: bindings_
 * and onlineKeys_ to the worker, inFlight_ and the online list to the host. The handlers rely on
 * dispatch() having filled in `self`, `text` or `list` before they run.
 */
#include "server/GamePlugin.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Member_Farm.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_ManageInfo.h"
#include "platform/messaging/PackedPayload.h"
#include "server/Envelope.h"
#include "server/MessagingHost.h"
#include "server/RecordTexts.h"

namespace server {
namespace {

const std::string* textOf(const platform::EventPayload& p) { return std::get_if<std::string>(&p); }

}  // namespace

// The worker starts inside this constructor, so worker_ has to stay the last member declared:
// everything work() touches is then built before the thread runs. For the same reason stocks_ is
// declared ahead of social_, which takes a reference to it.
GamePlugin::GamePlugin(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts,
                       const Catalogue& catalogue, std::function<void()> wake)
    : config_(config),
      store_(store),
      accounts_(accounts),
      catalogue_(catalogue),
      stocks_(store, accounts, catalogue),
      social_(config, store, accounts, catalogue, stocks_),
      grocery_(store, accounts, catalogue),
      exchange_(accounts),
      market_(store, accounts, catalogue),
      pickups_(store, accounts, catalogue, [this] { return now(); }),
      village_(store),
      wake_(std::move(wake)),
      worker_([this] { work(); }) {}

DateTime GamePlugin::now() const { return config_.clock ? config_.clock() : localNow(); }

std::string GamePlugin::envelope(const std::vector<std::string>& data, const std::string& result) const {
    return makeEnvelope(data, result, now());
}

void GamePlugin::answer(Request& r, const platform::EventPayload& payload) {
    r.host.answer(r.sender, static_cast<std::uint8_t>(r.event), payload);
}

// A refusal is an answer with an empty payload (monostate), which differs from the empty text that
// several handlers send for success.
void GamePlugin::refuse(Request& r, const std::string& reason) {
    log("game plug-in: event " + std::to_string(static_cast<int>(r.event)) + " of session " + std::to_string(r.sender) +
        " refused: " + reason);
    answer(r, std::monostate{});
}

// The pointer leads into a map node, so it stays valid while other sessions bind or leave, and
// ends when this session's Closed job erases the entry.
const GamePlugin::Binding* GamePlugin::bound(SessionId sender) const {
    auto it = bindings_.find(sender);
    return it == bindings_.end() ? nullptr : &it->second;
}

// Null refuses the request. A bound session is never moved to another member here: a valid token
// of someone else gives null too, and only memberData() rebinds.
const GamePlugin::Binding* GamePlugin::byToken(Request& r) {
    const std::string* token = textOf(r.payload);
    if (!token) return nullptr;
    // A bound session needs to know only whose token it is; the member record is read to bind.
    auto it = bindings_.find(r.sender);
    if (it != bindings_.end()) {
        const auto member = accounts_.guidOfToken(*token);
        return member && *member == it->second.member ? &it->second : nullptr;
    }
    auto member = accounts_.byToken(*token);
    if (!member) return nullptr;
    return &bind(r.sender, member->gu_id, member->mbr_id);
}

// Makes the entry or overwrites the one there, so a Binding pointer held for this session sees the
// new member.
GamePlugin::Binding& GamePlugin::bind(SessionId sender, const Guid& member, const std::string& memberId) {
    Binding& b = bindings_[sender];
    b.member = member;
    b.memberId = memberId;
    return b;
}

void GamePlugin::onSessionOpened(MessagingHost& /*host*/, const SessionInfo& session, const std::string& token) {
    post({Job::Kind::Opened, session.id, 0, token, {}});
}

void GamePlugin::onSessionClosed(MessagingHost& /*host*/, const SessionInfo& session) {
    post({Job::Kind::Closed, session.id, 0, {}, {}});
    // The departed session's id is still in the cached list. Clearing `current` makes the next use
    // rebuild it from the host's sessions, and the flag makes a later tick() send it out.
    onlineChanged_ = true;
    online_.current = false;
}

void GamePlugin::onEvent(MessagingHost& host, const std::string& room, const SessionInfo& sender, int /*senderActor*/,
                         std::uint8_t code, const platform::EventPayload& payload) {
    // Answered in the same pass as the request, so that the answer leaves with ENet's next call.
    if (fromCatalogue(code) && !inFlight_.count(sender.id)) {
        // This path runs on the host's thread, so it must touch neither bindings_ nor the store's
        // batch. That holds because the catalogue rows need no session: dispatch() then looks up
        // no binding.
        HostCalls calls;
        Request r{calls, room, sender.id, static_cast<Enum_QelEvent>(code), payload};
        dispatch(r);
        calls.run(host);
        return;
    }
    post({Job::Kind::Event, sender.id, code, room, payload});
}

void GamePlugin::post(Job job) {
    // Counted before the job is queued and taken off in tick() once its calls have run. While the
    // count stands, onEvent() queues even catalogue requests of this session, so none overtakes an
    // earlier one.
    ++inFlight_[job.session];
    {
        std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(job));
    }
    inboxSignal_.notify_one();
}

void GamePlugin::stop() {
    {
        // The flag is set under the inbox mutex so that the worker cannot test its condition, miss
        // the change and then sleep through the signal.
        std::lock_guard lock(inboxMutex_);
        stopping_ = true;
    }
    inboxSignal_.notify_one();
    // After the first call the thread is no longer joinable, so the destructor's call following an
    // explicit stop() does nothing more.
    if (worker_.joinable()) worker_.join();
}

GamePlugin::~GamePlugin() { stop(); }

void GamePlugin::work() {
    std::unique_lock lock(inboxMutex_);
    // Set one interval back so that the first jobs are due at once.
    auto lastBatch = std::chrono::steady_clock::now() - kBatchInterval;
    // The jobs that wait for the next batch with writes, in order, and their sessions: a
    // session's later jobs wait behind them.
    std::vector<Job> held;
    std::set<SessionId> heldSessions;
    for (;;) {
        const auto arrived = [this] { return stopping_ || !inbox_.empty(); };
        // With nothing held there is no deadline, so the thread sleeps until a job or the stop
        // comes. With jobs held it also wakes when their batch falls due, even if nothing new
        // arrives.
        if (held.empty())
            inboxSignal_.wait(lock, arrived);
        else
            inboxSignal_.wait_until(lock, lastBatch + kBatchInterval, arrived);
        // Both can be empty here only when stopping, so the thread ends after the last queued and
        // held job has run, not before.
        if (inbox_.empty() && held.empty()) return;
        const auto now = std::chrono::steady_clock::now();
        // Measured from start to start: with a batch begun at 10 ms, a write arriving at 11 ms is
        // held until 12 ms. Stopping makes everything due, so held jobs do not wait out the
        // interval.
        const bool due = stopping_ || now >= lastBatch + kBatchInterval;
        // The whole inbox is taken in one move and the lock given back, so the host's thread can
        // go on posting while the batch runs.
        std::vector<Job> jobs = std::exchange(inbox_, {});
        lock.unlock();
        // Reads commit nothing, so they need not wait for the next batch's turn; the store is
        // free for the web interface in between.
        std::vector<Job> reads;
        for (Job& job : jobs) {
            // Opened and Closed jobs count as reads: they change the worker's own maps and write
            // nothing through the store here.
            const bool read = job.kind != Job::Kind::Event || onlyReads(job.code);
            // When a batch is due everything goes into `held` in arrival order, and runBatch()
            // itself puts the reads first. Otherwise a read runs now unless its session has a job
            // held, which it must not overtake.
            if (!due && read && !heldSessions.count(job.session)) {
                reads.push_back(std::move(job));
            } else {
                heldSessions.insert(job.session);
                held.push_back(std::move(job));
            }
        }
        if (!reads.empty()) runBatch(reads);
        if (due && !held.empty()) {
            lastBatch = now;
            runBatch(held);
            held.clear();
            heldSessions.clear();
        }
        lock.lock();
    }
}

// Runs the jobs in two passes inside one store transaction: first the reads that may go ahead,
// then the rest in order. Each job adds its session to `done` exactly once, which tick() needs to
// bring inFlight_ back to zero.
void GamePlugin::runBatch(std::vector<Job>& jobs) {
    HostCalls calls;
    std::vector<SessionId> done;
    std::set<SessionId> waiting;
    std::vector<Job*> rest;
    // An answer leaves before the commit only while the batch has written nothing: should a
    // request taken for a read write after all, everything from there on waits for the commit.
    bool early = true;
    store_.beginBatch();
    for (Job& job : jobs) {
        const bool reads = job.kind != Job::Kind::Event || onlyReads(job.code);
        if (early && reads && !waiting.count(job.session)) {
            runJob(job, calls);
            done.push_back(job.session);
            // If this job wrote, its answer and the ones gathered since the last send stay in
            // `calls` until the commit, and the jobs after it go to `rest`.
            early = !store_.batchWritten();
            if (early && done.size() >= kReadsSentTogether) send(calls, done);
        } else {
            // Marks the session, so that its later reads wait as well and see what its own writes
            // did.
            waiting.insert(job.session);
            rest.push_back(&job);
        }
    }
    // The remaining early answers must leave before the first write runs; once in the same `calls`
    // as the writes' answers, they would be refused with them if the commit failed.
    if (early) send(calls, done);
    for (Job* job : rest) {
        runJob(*job, calls);
        done.push_back(job->session);
    }
    std::string error;
    // Only answers still in `calls` turn into refusals. Those sent earlier came from jobs run
    // before the batch had written anything.
    if (!store_.endBatch(error)) {
        log("game plug-in: the writes of a batch were not kept, its requests are refused: " + error);
        calls.refuseAnswers();
    }
    send(calls, done);
}

void GamePlugin::runJob(Job& job, HostCalls& calls) {
    switch (job.kind) {
        case Job::Kind::Opened:
            // A session opened without a token stays unbound until a token request binds it.
            if (job.text.empty()) break;
            if (auto member = accounts_.byToken(job.text)) bind(job.session, member->gu_id, member->mbr_id);
            break;
        case Job::Kind::Closed:
            // Runs in queue order, so requests the session sent before it closed still find their
            // binding.
            bindings_.erase(job.session);
            onlineKeys_.erase(job.session);
            break;
        case Job::Kind::Event: {
            // A request that fails on its input must not take the other players' requests down.
            Request r{calls, job.text, job.session, static_cast<Enum_QelEvent>(job.code), job.payload};
            // After a failure the job returns normally, so runBatch() still counts the session as
            // done and its inFlight_ entry does not stay behind.
            try {
                dispatch(r);
            } catch (const std::exception& error) {
                log("game plug-in: event " + std::to_string(job.code) + " failed: " + error.what());
            } catch (...) {
                log("game plug-in: event " + std::to_string(job.code) + " failed");
            }
            break;
        }
    }
}

void GamePlugin::send(HostCalls& calls, std::vector<SessionId>& done) {
    // Every job run adds to `done`, so an empty one means that no calls are waiting either.
    if (done.empty()) return;
    {
        std::lock_guard lock(outboxMutex_);
        // The calls and their sessions go in under one lock, so tick() never takes one without the
        // other. runBatch() goes on using `calls` afterwards and relies on append() leaving it
        // empty.
        outbox_.append(std::move(calls));
        outboxDone_.insert(outboxDone_.end(), done.begin(), done.end());
    }
    done.clear();
    // Called after the lock is released, so the host's thread does not wake only to wait for the
    // outbox.
    if (wake_) wake_();
}

// Reached from the worker and, for a catalogue request refused in onEvent(), from the host's
// thread, so config_.log must bear calls from both.
void GamePlugin::log(const std::string& line) const {
    if (config_.log)
        config_.log(line);
    else
        engine::Log::info(line);
}

std::set<std::string> GamePlugin::online() const {
    std::set<std::string> ids;
    for (const auto& [session, key] : onlineKeys_) ids.insert(key);
    return ids;
}

const GamePlugin::Binding* GamePlugin::byOwnGuid(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    Guid named;
    // Compared as parsed GUIDs, not as texts, so the spelling the parser accepts does not matter.
    if (!b || !text || !Guid::parse(*text, named) || named != b->member) return nullptr;
    return b;
}

const GamePlugin::Binding* GamePlugin::byOwnId(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    // A member without a public id yet matches nothing; without the empty() test an empty text
    // would pass as that id.
    if (!b || !text || b->memberId.empty() || *text != b->memberId) return nullptr;
    return b;
}

std::set<Guid> GamePlugin::farmsOf(const Guid& member) {
    std::string error;
    std::set<Guid> farms;
    for (const auto& f : store_.ofOwner<Member_Farm>(member.toString(), error)) farms.insert(f.gu_id);
    return farms;
}

void GamePlugin::systemInfo(Request& r) {
    Sys_ManageInfo info = catalogue_.manageInfo();
    info.GamePause = config_.pause;
    info.GamePause_Txt = config_.pauseText;
    info.IOS_GameVersion = config_.gameVersion;
    info.Android_GameVersion = config_.gameVersion;
    answer(r, envelope({JsonWriter::write(info)}));
}

void GamePlugin::memberData(Request& r) {
    auto member = accounts_.logIn(*r.text);
    if (!member) {
        // An unknown or empty token: a member without a GUID, which sends the game to log-in.
        answer(r, envelope({JsonWriter::write(Member_DataInfo())}));
        return;
    }
    // A log-in on this connection binds it to the token's member, also after another account.
    bind(r.sender, member->gu_id, member->mbr_id);
    answer(r, envelope({JsonWriter::write(*member)}));
}

void GamePlugin::memberId(Request& r) {
    const std::string id = accounts_.assignMemberId(r.self->member);
    if (id.empty()) return refuse(r, "no member id");
    // `self` points to const, so the id is written through the map. Without this a SendID that
    // follows would be refused by byOwnId(), which compares with the bound id.
    bindings_[r.sender].memberId = id;
    answer(r, id);
}

void GamePlugin::memberSearch(Request& r) {
    auto found = accounts_.byMemberId(*r.text);
    // Nobody found is a normal result: an "ok" envelope without data, not a refusal.
    if (!found) return answer(r, envelope({}));
    // The public profile only.
    Member_DataInfo profile;
    // Copied field by field into a fresh record, so anything not named here keeps its default and
    // is not sent to the searcher.
    profile.gu_id = found->gu_id;
    profile.mbr_id = found->mbr_id;
    profile.mbr_alias = found->mbr_alias;
    profile.mbr_sys_img = found->mbr_sys_img;
    profile.mbr_invite_switch = found->mbr_invite_switch;
    answer(r, envelope({JsonWriter::write(profile)}));
}

void GamePlugin::sendId(Request& r) {
    const Binding* b = r.self;
    // The worker's half of registering, used by online(); the host's half follows in the queued
    // call, with the key copied because the binding may change or go before it runs.
    onlineKeys_[r.sender] = b->memberId;
    // The key, the answer and the list of players online that comes with it are the host's.
    r.host.call([this, session = r.sender, key = b->memberId](MessagingHost& host) {
        const SessionInfo* info = host.findSession(session);
        // The session may have closed between the worker's run and this call.
        if (info == nullptr) return;
        // A session registered once already is read anew with the rest.
        if (!info->key.empty()) online_.current = false;
        // The key must be set before onlineList() runs: a list that is not current is rebuilt from
        // the sessions' keys and would otherwise lack this player.
        host.setSessionKey(session, key);
        if (online_.current) online_.add(key, session);
        host.sendToSession(session, static_cast<std::uint8_t>(Enum_QelEvent::SendID), key);
        host.sendToSession(session, static_cast<std::uint8_t>(Enum_QelEvent::UpdateOnlinePlayer),
                           onlineList(host).text);
        onlineChanged_ = true;
    });
}

void GamePlugin::OnlineList::add(const std::string& key, SessionId session) {
    // A key already present adds no text, but its session is still registered. Keys A, B and A
    // again give the text "A,B" and three sessions to send it to.
    if (keys.insert(key).second) text += (text.empty() ? "" : ",") + key;
    registered.push_back(session);
}

const GamePlugin::OnlineList& GamePlugin::onlineList(MessagingHost& host) {
    if (online_.current) return online_;
    online_ = {};
    for (const auto& s : host.sessions())
        if (!s.key.empty()) online_.add(s.key, s.id);
    online_.current = true;
    return online_;
}

bool GamePlugin::tick(MessagingHost& host, std::int64_t nowMs) {
    HostCalls calls;
    std::vector<SessionId> done;
    {
        std::lock_guard lock(outboxMutex_);
        calls.append(std::move(outbox_));
        done = std::exchange(outboxDone_, {});
    }
    const bool sent = calls.run(host);
    // One count is taken off for each finished job, after its calls have run. The entry goes at
    // zero because onEvent() tests only whether one exists.
    for (SessionId session : done) {
        const auto it = inFlight_.find(session);
        if (it != inFlight_.end() && --it->second == 0) inFlight_.erase(it);
    }
    // The flag stays set until the interval has passed: after a push at 5000 ms, a change at 5300
    // ms goes out with the first tick at 6000 ms or later, together with whatever else changed by
    // then.
    if (!onlineChanged_ || nowMs - lastOnlinePushMs_ < kOnlinePushIntervalMs) return sent;
    onlineChanged_ = false;
    lastOnlinePushMs_ = nowMs;
    const OnlineList& list = onlineList(host);
    // The same text for everyone, and only ids the server gave: packed once, the list of a
    // thousand players takes two datagrams to each instead of seven.
    const auto code = static_cast<std::uint8_t>(Enum_QelEvent::UpdateOnlinePlayer);
    const auto packed = platform::packPayload(list.text);
    for (SessionId id : list.registered) {
        if (packed)
            host.sendToSession(id, code, *packed);
        else
            host.sendToSession(id, code, list.text);
    }
    return sent || !list.registered.empty();
}

void GamePlugin::villageWrite(Request& r) {
    using E = Enum_QelEvent;
    const Guid& member = r.self->member;
    const std::vector<std::string>& texts = *r.list;
    // The last branch takes every event not named above it, so a new row that uses this handler
    // needs a branch of its own here.
    const std::string why = r.event == E::WriteMemberPlayCount   ? village_.writePlayCount(member, texts)
                            : r.event == E::WriteMemberItem      ? village_.writeItem(member, texts)
                            : r.event == E::WriteMemberHouseSkin ? village_.writeHouseSkins(member, texts)
                                                                 : village_.writeHouseItems(member, texts);
    if (!why.empty()) return refuse(r, why);
    answer(r, std::string());
}

void GamePlugin::memberUpload(Request& r, const Member_DataInfo& member) {
    const Binding* b = r.self;
    const bool account = r.event == Enum_QelEvent::WriteMemberAccount;
    // The GUID inside the record is checked against the binding, since the row asks only for a
    // bound session.
    if (member.gu_id != b->member) return refuse(r, "the record of another member");
    std::string reason;
    Member_DataInfo kept;
    std::vector<std::string> notes;
    const MemberAccounts::Upload done = accounts_.applyUpload(b->member, member, account, kept, notes, reason);
    if (done == MemberAccounts::Upload::Refused) return refuse(r, reason);
    for (const std::string& note : notes)
        log("game plug-in: member " + b->member.toString() + " event " + std::to_string(static_cast<int>(r.event)) +
            " " + note);
    // The rest is kept; the game takes the balances the server kept, as after a refused purchase.
    answer(r, done == MemberAccounts::Upload::BalancesKept ? JsonWriter::write(kept) : std::string());
}

void GamePlugin::catalogueList(Request& r, const char* recordName) {
    // Prefers the form packed beforehand, which saves packing the same table for each player;
    // without one the texts are sent.
    if (auto packed = catalogue_.packed(recordName))
        return r.host.answer(r.sender, static_cast<std::uint8_t>(r.event), std::move(packed));
    answer(r, catalogue_.texts(recordName));
}

void GamePlugin::giftCatalogue(Request& r) { answer(r, social_.giftCatalogue()); }

void GamePlugin::giftOrders(Request& r) {
    const auto orders = social_.ordersOf(r.self->member);
    // A plain text tells the game there are no orders.
    if (orders.empty()) return answer(r, std::string());
    answer(r, textsOf(orders));
}

void GamePlugin::writeGiftOrder(Request& r, const Sys_Gift_Order& order) {
    answer(r, social_.placeOrder(r.self->member, order));
}

void GamePlugin::purchase(Request& r, const Member_Purchase& request) {
    const Binding* b = r.self;
    std::string reason;
    // Exactly one desk runs, picked by mp_kind. Any kind not named here goes to the grocery, so
    // that desk also receives values outside the known ones.
    std::vector<std::string> answerTexts =
        request.mp_kind == Member_Purchase::Exchange   ? exchange_.exchange(b->member, request, reason)
        : request.mp_kind == Member_Purchase::Donation ? exchange_.donate(b->member, request, reason)
        : request.mp_kind == Member_Purchase::Sale     ? market_.sell(b->member, request, reason)
        : request.mp_kind == Member_Purchase::Pickup   ? pickups_.pick(b->member, request, reason)
                                                       : grocery_.buy(b->member, request, reason);
    // Refused, but answered: the game takes the balances and the stock the server keeps.
    if (!reason.empty()) log("game plug-in: purchase of session " + std::to_string(r.sender) + " refused: " + reason);
    answer(r, std::move(answerTexts));
}

}  // namespace server
