/*
 * Runs posted work on a lazily created, process-wide set of threads that share one queue under one
 * mutex. Posting wakes a worker or adds one, and draining blocks until the count of unfinished
 * work reaches zero.
 */
#include "foundation/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Foundation {
namespace {

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // The lock is already released here, since workers need it to empty the queue and leave.
        for (auto& t : threads_) t.join();
    }
    void post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
            ++pending_;
            if (idle_ == 0 && threads_.size() < kMaxThreads) threads_.emplace_back([this] { run(); });
        }
        wake_.notify_one();
    }
    // pending_ counts running work as well as queued work, so calling this from inside posted work
    // would wait for itself forever.
    void drain() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
    }

private:
    static constexpr std::size_t kMaxThreads = 64;
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;  // stopping, and nothing left to do
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            // Work runs unlocked, so other workers can proceed and the work may itself post more.
            lock.unlock();
            try {
                work();
            } catch (...) {
                // Work reports its own failures; a stray one must not end the thread.
            }
            lock.lock();
            if (--pending_ == 0) done_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::size_t pending_ = 0;
    bool stop_ = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

void WorkerPool::Post(std::function<void()> work) {
    pool().post(std::move(work));
}

void WorkerPool::Drain() {
    pool().drain();
}

}  // namespace Foundation
