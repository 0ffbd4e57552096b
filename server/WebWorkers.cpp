/*
 * Runs queued connections on a fixed set of threads and frees a thread by cutting a slow sender
 * when the queue outgrows them. A worker takes a connection from the queue, and the serving code
 * then calls begin, answering and end on that same thread, whose id is the key of its entry. The
 * queue, the entries and the counters change under one mutex.
 */
#include "server/WebWorkers.h"

#include <sys/socket.h>

namespace server {

WebWorkers::WebWorkers(std::size_t workers) {
    idle_ = workers;
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

WebWorkers::~WebWorkers() { shutdown(); }

void WebWorkers::enqueue(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(fn), std::chrono::steady_clock::now()});
    makeWay();
    work_.notify_one();
}

void WebWorkers::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
        // Requests still arriving are not waited for; those being answered are.
        for (auto& [thread, connection] : serving_) {
            if (!connection.arriving) continue;
            connection.arriving = false;
            ::shutdown(connection.socket, SHUT_RDWR);
        }
    }
    work_.notify_all();
    // Joined outside the lock, since the workers need the mutex to finish.
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

namespace {
// When the connection a worker is about to serve was accepted.
thread_local std::chrono::steady_clock::time_point accepted;
}  // namespace

void WebWorkers::work() {
    for (;;) {
        Waiting next;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // What was accepted is still served, so that no socket is left open.
            if (waiting_.empty()) return;
            next = std::move(waiting_.front());
            waiting_.pop_front();
            --idle_;
        }
        // The queued function takes no arguments, so the time reaches begin through the thread's
        // own variable; time spent in the queue thus counts towards the arrival limit.
        accepted = next.since;
        next.serve();
        std::lock_guard lock(mutex_);
        ++idle_;
    }
}

std::chrono::steady_clock::time_point WebWorkers::begin(int socket) {
    std::lock_guard lock(mutex_);
    serving_[std::this_thread::get_id()] = Connection{socket, accepted, !stopping_, false};
    if (stopping_) ::shutdown(socket, SHUT_RDWR);
    // Between leaving the queue and this entry the connection could not be found for a cut, so a
    // newcomer queued meanwhile gets its check here.
    makeWay();
    return accepted;
}

void WebWorkers::answering() {
    std::lock_guard lock(mutex_);
    if (const auto found = serving_.find(std::this_thread::get_id()); found != serving_.end())
        found->second.arriving = false;
}

void WebWorkers::end() {
    std::lock_guard lock(mutex_);
    const auto found = serving_.find(std::this_thread::get_id());
    if (found == serving_.end()) return;
    if (found->second.cut) --cutting_;
    serving_.erase(found);
}

void WebWorkers::makeWay() {
    // With 8 workers busy and none cut, one waiting connection gives 1 > 0 and one cut, then 1 > 1
    // ends the loop. Counting cuts in progress keeps one newcomer from costing several senders
    // their connections.
    while (waiting_.size() > idle_ + cutting_) {
        Connection* oldest = nullptr;
        for (auto& [thread, connection] : serving_)
            if (connection.arriving && (!oldest || connection.since < oldest->since)) oldest = &connection;
        // The rest are being answered or already cut, so the newcomer waits for a worker to
        // finish.
        if (!oldest) return;
        oldest->arriving = false;
        oldest->cut = true;
        ++cutting_;
        ::shutdown(oldest->socket, SHUT_RDWR);
    }
}

}  // namespace server
