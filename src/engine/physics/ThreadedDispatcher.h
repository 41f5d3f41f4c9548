// Bullet's collision dispatcher with the narrow phase spread over worker threads, which also share
// out other work of a step (`shareOut`).
//
// Each overlapping pair is worked by one thread, so what happens inside a pair happens in the
// order it always does. What the pairs ask of the dispatcher is what threads share: algorithm and
// manifold memory is taken and given back under a lock, and the list of manifolds, whose order
// the solver follows, is not touched while the threads run. Each thread notes the manifolds its
// pairs make and let go; afterwards those are applied to the list pair by pair, in the pairs'
// order, just as one thread would have done. A step therefore gives the same result, to the bit,
// with any number of threads.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadedDispatcher final : public btCollisionDispatcher {
public:
    // `workers` threads help the calling one; with none the dispatcher is Bullet's own.
    ThreadedDispatcher(btCollisionConfiguration* config, int workers);
    ~ThreadedDispatcher() override;
    ThreadedDispatcher(const ThreadedDispatcher&) = delete;
    ThreadedDispatcher& operator=(const ThreadedDispatcher&) = delete;

    // The workers a dispatcher of this machine gets: a few, leaving cores to the drawing.
    static int defaultWorkers();
    int workers() const { return int(threads_.size()); }

    // Calls `job(begin, end)` on slices of [0, count), `grain` indices each, on the workers and
    // the calling thread, and returns when every slice is done. The slices run at once: the job
    // must keep each index's work to itself.
    void shareOut(int count, int grain, const std::function<void(int begin, int end)>& job);

    btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void* allocateCollisionAlgorithm(int size) override;
    void freeCollisionAlgorithm(void* ptr) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    // A manifold made (or let go) while pair `pair` was worked.
    struct Change {
        int pair;
        bool made;
        btPersistentManifold* manifold;
    };
    struct Lane {
        std::vector<Change> changes;
    };

    // The batch's slices, taken in turn by each thread that works on it; `lane` is the thread's.
    using Slices = std::function<void(int lane, int begin, int end)>;
    void run(int count, int grain, const Slices& slices);
    void serve(int lane);
    void work(int lane);

    // The lane and pair of the batch this thread works on; no lane outside a batch.
    static thread_local Lane* working_;
    static thread_local int workingPair_;

    std::vector<std::jthread> threads_;
    std::vector<Lane> lanes_;  // one for each worker and one for the calling thread (last)
    std::mutex memory_;        // Bullet's pools are not shared safely

    // The batch in hand: set by the calling thread before the workers are woken.
    std::mutex wake_;
    std::condition_variable wakeUp_, allDone_;
    std::uint64_t batch_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    const Slices* slices_ = nullptr;
    int count_ = 0;
    int grain_ = 1;
    std::atomic<int> next_{0};
};

}  // namespace engine
