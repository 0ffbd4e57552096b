#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// The web interface's workers: each serves one connection at a time, from its request's arrival
// to its answer. A connection waiting for a worker while every worker holds one makes way for
// itself: the connection whose request has been arriving the longest is cut (the worker is
// then free), so that slow senders hold workers only until someone else needs one and a
// request that arrives at once is always answered at once. Connections being answered are
// never cut.
class WebWorkers final : public httplib::TaskQueue {
public:
    explicit WebWorkers(std::size_t workers);
    ~WebWorkers() override;

    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

    // On a worker's thread, around the connection it serves; gives the time the connection was
    // accepted, from which its request's arrival is timed.
    std::chrono::steady_clock::time_point begin(int socket);
    // The connection's answer has started: it keeps its worker.
    void answering();
    // Called before the socket is closed, so that no later cut reaches a reused descriptor.
    void end();

private:
    struct Connection {
        int socket = -1;
        std::chrono::steady_clock::time_point since;
        bool arriving = true;
        bool cut = false;
    };
    struct Waiting {
        std::function<void()> serve;
        std::chrono::steady_clock::time_point since;
    };
    void work();
    // Under the lock: while more connections wait than workers are idle or about to be, cuts
    // the connection that has been arriving the longest.
    void makeWay();

    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<Waiting> waiting_;
    std::map<std::thread::id, Connection> serving_;
    std::size_t idle_ = 0;
    // Connections cut whose workers have not let them go yet.
    std::size_t cutting_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace server
