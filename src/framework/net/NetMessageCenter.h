// Carries server messages from the socket's receive thread to the main thread.
//
// The receive thread appends; the framework's per-frame tick hands at most `perHandleCnt`
// messages a frame (at least one when any wait) to the one handler, outside the queue's lock.
#pragma once

#include "engine/core/Delegate.h"
#include "foundation/FrameworkManager.h"
#include "framework/net/NetConstants.h"

#include <deque>
#include <memory>
#include <mutex>

namespace TarnFramework::NetWork {

struct NetMessageData {
    int protocol = 0;
    Bytes eventData;
};

using NetMessageAction = engine::Action<int, const Bytes&>;

class NetMessageCenter : public IManager, public IUpdateProxy {
public:
    static NetMessageCenter& Instance();

    // A new, empty queue: messages still waiting are dropped.
    void Init() override;
    void SetPerFrameHandleCnt(int value) { perHandleCnt = value; }
    void Update(float deltaTime) override;
    // Empties and forgets the queue and the handler. Messages that arrive before the next
    // Init are dropped.
    void Dispose();
    float TimeSinceUpdate() const override { return timeSinceUpdate_; }
    void SetTimeSinceUpdate(float value) override { timeSinceUpdate_ = value; }

    // Any thread. Dropped while there is no queue.
    void Enqueue(NetMessageData message);
    std::size_t Count() const;

    // Main thread only.
    NetMessageAction OnMessage;

private:
    NetMessageCenter() = default;
    mutable std::mutex mutex_;
    std::unique_ptr<std::deque<NetMessageData>> NetMessageQueue;
    int perHandleCnt = 3;
    float timeSinceUpdate_ = 0;
};

}  // namespace TarnFramework::NetWork
