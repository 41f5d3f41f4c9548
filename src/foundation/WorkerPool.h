// The shared pool of worker threads. It grows a thread whenever work arrives and every
// thread is busy, so work handed over never waits for other work to end.
#pragma once

#include <functional>

namespace Foundation {

class WorkerPool {
public:
    static void Post(std::function<void()> work);
    // Waits until every piece of work handed over so far has run.
    static void Drain();
};

}  // namespace Foundation
