// The soak: players join and leave the game server for a long while (NURUFARM_SOAK_SECONDS,
// 1800 when unset), each uploading its own seed stock and member record; at the end, after a
// restart of the server, every player's records read back equal what it last had acknowledged,
// and no player sees another's. Not part of the default run (see tests/server/CMakeLists.txt).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "model/Member_Seed.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::GameServerTest;
using Clock = std::chrono::steady_clock;

// Makes 64 players in blocks of eight, one block to a thread.
constexpr int kThreads = 8;
constexpr int kPlayersPerThread = 8;
constexpr int kSeedsPerPlayer = 3;

// Used by a single thread while the soak runs, so it has no lock; the main thread touches it only
// before the threads start and after they are joined.
struct SoakPlayer {
    std::string token;
    Guid member;
    std::vector<Guid> seeds;
    // What the server last acknowledged.
    std::map<Guid, int> counts;
    int farmCoin = 0;
    // Feeds both seed counts and farm coins and only rises, so no value is sent twice for a player
    // and an outdated record shows up as a different number.
    int counter = 0;
};

// Rows that do not parse cleanly are dropped, and then show up as missing when the final check
// compares the maps.
std::vector<Member_Seed> seedsOf(const std::vector<std::string>& texts) {
    std::vector<Member_Seed> rows;
    for (const std::string& text : texts) {
        Member_Seed row;
        std::vector<std::string> errors;
        if (JsonReader::read(text, row, errors).record && errors.empty()) rows.push_back(row);
    }
    return rows;
}

class ServerSoak : public GameServerTest {
protected:
    static std::chrono::seconds duration() {
        const char* text = std::getenv("NURUFARM_SOAK_SECONDS");
        // An empty variable counts as unset. Text that is not a number gives 0 seconds, and then
        // no visit is made.
        return std::chrono::seconds(text && *text ? std::atoi(text) : 1800);
    }

    // One visit: connect, log in by token, upload a few times (each waits for its
    // acknowledgement), then leave, cleanly or by dropping the connection.
    void visit(SoakPlayer& p, std::mt19937& random, std::atomic<long>& failures) {
        gamebed::Client c(server_->messagingPort(), server_->publicKey());
        // Each failure is counted and ends the visit at once; the thread goes on with its next
        // pick.
        if (!c.enter()) return void(++failures);
        const auto member = memberOf(c.request(11, p.token));
        if (!member || member->gu_id != p.member) return void(++failures);
        const int uploads = std::uniform_int_distribution<int>(1, 8)(random);
        for (int u = 0; u < uploads; ++u) {
            std::vector<std::string> rows;
            std::map<Guid, int> sent;
            for (const Guid& id : p.seeds) {
                // The first seed is always taken because `rows` is still empty, so no upload is
                // without rows; each of the other two is left out half the time. With `counter` at
                // 4 and all three taken, the counts sent are 5, 6 and 7.
                if (random() % 2 == 0 && !rows.empty()) continue;
                Member_Seed seed;
                seed.gu_id = id;
                seed.mbr_gu_id = p.member;
                seed.ms_count = ++p.counter;
                sent[id] = seed.ms_count;
                rows.push_back(JsonWriter::write(seed));
            }
            if (c.request(51, rows) != platform::EventPayload(std::string())) return void(++failures);
            // Copied only after the acknowledgement, so `counts` never runs ahead of what the
            // server has confirmed. Seeds left out of this upload keep their earlier count.
            for (const auto& [id, count] : sent) p.counts[id] = count;
            if (random() % 4 == 0) {
                // Starts from the record received at login, so only the coins differ from what the
                // server sent.
                Member_DataInfo upload = *member;
                upload.mbr_farm_coin = ++p.counter;
                if (c.request(44, JsonWriter::write(upload)) != platform::EventPayload(std::string()))
                    return void(++failures);
                p.farmCoin = upload.mbr_farm_coin;
            }
        }
        // The other half of the visits disconnect while still in the room, so the server meets
        // both kinds of departure.
        if (random() % 2 == 0) c.messaging().leaveRoom();
        c.messaging().disconnect();
        c.messaging().service();
    }
};

// The `DISABLED_` prefix makes GoogleTest skip it unless disabled tests are asked for.
TEST_F(ServerSoak, DISABLED_PlayersComingAndGoingKeepTheirOwnDataOnly) {
    // Sized once and never grown, so the threads can hold references into it.
    std::vector<SoakPlayer> players(kThreads * kPlayersPerThread);
    for (std::size_t i = 0; i < players.size(); ++i) {
        SoakPlayer& p = players[i];
        p.token = signUpGuest("耐久" + std::to_string(i));
        gamebed::Client c(server_->messagingPort(), server_->publicKey());
        ASSERT_TRUE(c.enter());
        const auto member = memberOf(c.request(11, p.token));
        ASSERT_TRUE(member && !member->gu_id.isEmpty());
        p.member = member->gu_id;
        for (int k = 0; k < kSeedsPerPlayer; ++k) Guid::parse(platform::SecureRandom::guid(), p.seeds.emplace_back());
    }

    // Taken after the sign-ups, so they use up none of the time. A visit under way at the end is
    // still completed.
    const auto until = Clock::now() + duration();
    std::atomic<long> failures{0}, visits{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // A fixed seed for each thread repeats its sequence of random draws from run to run,
            // though not the timing between threads.
            std::mt19937 random(static_cast<unsigned>(t) + 1);
            while (Clock::now() < until) {
                // Stays within the thread's own block: thread 3 picks from 24 to 31.
                const auto pick =
                    static_cast<std::size_t>(t * kPlayersPerThread + static_cast<int>(random() % kPlayersPerThread));
                visit(players[pick], random, failures);
                ++visits;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0) << "of " << visits.load() << " visits";
    std::cout << "soak: " << players.size() << " players, " << visits.load() << " visits\n";

    restartServer();  // what was acknowledged is in the store
    for (const SoakPlayer& p : players) {
        gamebed::Client c(server_->messagingPort(), server_->publicKey());
        ASSERT_TRUE(c.enter());
        const auto member = memberOf(c.request(11, p.token));
        ASSERT_TRUE(member);
        EXPECT_EQ(member->gu_id, p.member);
        // A player that never had a coin upload acknowledged is expected to have 0.
        EXPECT_EQ(member->mbr_farm_coin, p.farmCoin);
        std::map<Guid, int> stored;
        for (const Member_Seed& row : seedsOf(arrayOf(c.request(18, p.token)))) {
            EXPECT_EQ(row.mbr_gu_id, p.member) << "another player's row";
            stored[row.gu_id] = row.ms_count;
        }
        // Comparing whole maps catches a lost row, an unexpected one and an old count alike; a
        // seed that was never sent must be absent from both.
        EXPECT_EQ(stored, p.counts) << "player " << p.token.substr(p.token.size() - 6);
    }
}

}  // namespace
