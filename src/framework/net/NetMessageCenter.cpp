#include "framework/net/NetMessageCenter.h"

#include "engine/core/Log.h"

namespace TarnFramework::NetWork {

NetMessageCenter& NetMessageCenter::Instance() {
    static NetMessageCenter instance;
    return instance;
}

void NetMessageCenter::Init() {
    std::lock_guard lock(mutex_);
    NetMessageQueue = std::make_unique<std::deque<NetMessageData>>();
}

void NetMessageCenter::Dispose() {
    std::lock_guard lock(mutex_);
    NetMessageQueue.reset();
    OnMessage = {};
}

void NetMessageCenter::Enqueue(NetMessageData message) {
    std::lock_guard lock(mutex_);
    if (NetMessageQueue) NetMessageQueue->push_back(std::move(message));
}

std::size_t NetMessageCenter::Count() const {
    std::lock_guard lock(mutex_);
    return NetMessageQueue ? NetMessageQueue->size() : 0;
}

void NetMessageCenter::Update(float /*deltaTime*/) {
    int count = 0;
    for (;;) {
        NetMessageData message;
        {
            std::lock_guard lock(mutex_);
            if (!NetMessageQueue || NetMessageQueue->empty()) return;
            message = std::move(NetMessageQueue->front());
            NetMessageQueue->pop_front();
        }
        ++count;
        // The handler runs without the lock, so the receive thread is never held up by it, and
        // from a copy, so that one which disposes the center or replaces itself ends its call.
        if (const NetMessageAction handler = OnMessage) {
            try {
                handler(message.protocol, message.eventData);
            } catch (const std::exception& e) {
                engine::Log::error("try to handle message error!{}", e.what());
            } catch (...) {
                engine::Log::error("try to handle message error!unknown failure");
            }
        }
        if (count >= perHandleCnt) return;
    }
}

}  // namespace TarnFramework::NetWork
