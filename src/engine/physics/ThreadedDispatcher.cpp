/*
 * Runs batches of index ranges on a fixed set of waiting threads plus the caller. run() publishes
 * a batch under `wake_`, each thread takes slices from an atomic counter in work(), and run()
 * returns once the workers have all checked in. The narrow phase uses this with a lane per thread,
 * in which manifold changes are noted and later replayed in pair order. There is one set of batch
 * fields, so batches must not nest or be started from two threads at once.
 */
#include "engine/physics/ThreadedDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int kGrain = 16;        // pairs a thread takes at a time
constexpr int kLeastPairs = 256;  // fewer are worked on the calling thread alone

}  // namespace

thread_local ThreadedDispatcher::Lane* ThreadedDispatcher::working_ = nullptr;
thread_local int ThreadedDispatcher::workingPair_ = 0;

ThreadedDispatcher::ThreadedDispatcher(btCollisionConfiguration* config, int workers)
    : btCollisionDispatcher(config), lanes_(std::size_t(std::max(workers, 0)) + 1) {
    // Threads start in the body, when the members declared after `threads_`, which they use at
    // once, are already built.
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { serve(i); });
}

ThreadedDispatcher::~ThreadedDispatcher() {
    {
        std::lock_guard lock(wake_);
        // Set under the lock, so that a worker about to wait cannot miss it and sleep on through
        // the join.
        stopping_ = true;
    }
    wakeUp_.notify_all();
    threads_.clear();  // joins, before what the threads use goes
}

int ThreadedDispatcher::defaultWorkers() {
    const int cores = int(std::thread::hardware_concurrency());
    // 8 cores give 3 workers, 4 give 1, 2 give none; an unknown count reads as 0 and gives none as
    // well.
    return std::clamp(cores / 2 - 1, 0, 3);
}

btPersistentManifold* ThreadedDispatcher::getNewManifold(const btCollisionObject* b0,
                                                         const btCollisionObject* b1) {
    Lane* lane = working_;
    if (!lane) return btCollisionDispatcher::getNewManifold(b0, b1);
    btPersistentManifold* m = nullptr;
    {
        // Appended to the list for now; the list is put right when the batch is done.
        std::lock_guard lock(memory_);
        // The base call also appends to the shared list, so the lock guards that as well as the
        // pool.
        m = btCollisionDispatcher::getNewManifold(b0, b1);
    }
    lane->changes.push_back({workingPair_, true, m});
    return m;
}

void ThreadedDispatcher::releaseManifold(btPersistentManifold* manifold) {
    Lane* lane = working_;
    if (!lane) {
        btCollisionDispatcher::releaseManifold(manifold);
        return;
    }
    // Its pair holds it no more; it is cleared and given back when the batch is done.
    lane->changes.push_back({workingPair_, false, manifold});
}

void* ThreadedDispatcher::allocateCollisionAlgorithm(int size) {
    std::lock_guard lock(memory_);
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void ThreadedDispatcher::freeCollisionAlgorithm(void* ptr) {
    std::lock_guard lock(memory_);
    btCollisionDispatcher::freeCollisionAlgorithm(ptr);
}

void ThreadedDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                                   const btDispatcherInfo& info, btDispatcher* dispatcher) {
    const int n = pairCache->getNumOverlappingPairs();
    if (threads_.empty() || n < kLeastPairs) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
        return;
    }
    // Cutting the list back to this size later drops the pointers appended in whatever order the
    // threads ran; the manifolds themselves live on in the lanes' changes.
    const int listed = m_manifoldsPtr.size();
    btBroadphasePair* pairs = pairCache->getOverlappingPairArrayPtr();
    const btNearCallback nearCallback = getNearCallback();
    run(n, kGrain, [&](int lane, int begin, int end) {
        working_ = &lanes_[std::size_t(lane)];
        for (int i = begin; i < end; ++i) {
            workingPair_ = i;
            nearCallback(pairs[i], *this, info);
        }
        // Back to null, so that calls on this thread outside a batch go straight to Bullet.
        working_ = nullptr;
    });

    // What one thread would have done, pair after pair: made manifolds join the end of the list,
    // let-go ones leave it (Bullet moves the last into the gap) and are given back.
    m_manifoldsPtr.resize(listed);
    std::vector<Change> changes;
    for (Lane& l : lanes_) {
        changes.insert(changes.end(), l.changes.begin(), l.changes.end());
        l.changes.clear();
    }
    // A pair is worked by one lane, so its changes already stand in order there, and the stable
    // sort keeps them so. Changes of pairs 5, 5 and 2 come out as 2, 5, 5, with the two of pair 5
    // as they were.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.pair < b.pair; });
    for (const Change& c : changes) {
        if (c.made) {
            // Bullet finds a manifold in the list by this index when releasing it, and the one set
            // during the batch no longer holds.
            c.manifold->m_index1a = m_manifoldsPtr.size();
            m_manifoldsPtr.push_back(c.manifold);
        } else {
            btCollisionDispatcher::releaseManifold(c.manifold);
        }
    }
}

// When the work stays on the caller, the job gets the whole range in one call, so a slice can be
// longer than `grain` if there are no workers.
void ThreadedDispatcher::shareOut(int count, int grain, const std::function<void(int, int)>& job) {
    if (count <= 0) return;
    if (threads_.empty() || count <= grain) {
        job(0, count);
        return;
    }
    run(count, grain, [&](int, int begin, int end) { job(begin, end); });
}

void ThreadedDispatcher::run(int count, int grain, const Slices& slices) {
    {
        std::lock_guard lock(wake_);
        slices_ = &slices;
        count_ = count;
        grain_ = std::max(grain, 1);
        next_.store(0, std::memory_order_relaxed);
        // Counts each worker, even one that will find no slice left: `slices_` points at the
        // caller's object, so run() may not return while a worker could still read it.
        busy_ = int(threads_.size());
        ++batch_;
    }
    wakeUp_.notify_all();
    work(int(lanes_.size()) - 1);
    std::unique_lock lock(wake_);
    allDone_.wait(lock, [this] { return busy_ == 0; });
    slices_ = nullptr;
}

void ThreadedDispatcher::serve(int index) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(wake_);
            // Comparing batch numbers guards against spurious wake-ups and lets a thread that
            // starts late still join a batch already published.
            wakeUp_.wait(lock, [&] { return stopping_ || batch_ != seen; });
            if (stopping_) return;
            seen = batch_;
        }
        work(index);
        {
            std::lock_guard lock(wake_);
            if (--busy_ == 0) allDone_.notify_one();
        }
    }
}

void ThreadedDispatcher::work(int lane) {
    // For 40 indices in grains of 16 the threads draw 0, 16 and 32, the last slice being [32, 40);
    // a draw of 48 ends the loop. Relaxed order is enough, as the batch's fields were published
    // under `wake_`.
    for (int begin; (begin = next_.fetch_add(grain_, std::memory_order_relaxed)) < count_;)
        (*slices_)(lane, begin, std::min(begin + grain_, count_));
}

}  // namespace engine
