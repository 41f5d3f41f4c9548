// Bullet's collision dispatcher with the narrow phase spread over worker threads.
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

    void serve(int lane);
    void work(Lane& lane);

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
    btBroadphasePair* pairs_ = nullptr;
    int pairCount_ = 0;
    const btDispatcherInfo* info_ = nullptr;
    std::atomic<int> next_{0};
};

}  // namespace engine
