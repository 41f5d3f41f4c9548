/*
 * Counts open blocking requests in a shared record and keeps the overlay active while the count is
 * above zero. Instance() gives the component that woke last.
 */
#include "framework/ui/LoadingBlocker.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/RunScoped.h"

#include <algorithm>

namespace ZUP {

namespace {
struct Shared {
    engine::Ref<LoadingBlocker> instance;
    int flag = 0;
};
UIFramework::RunScoped<Shared> g_shared;
}  // namespace

LoadingBlocker* LoadingBlocker::Instance() {
    return g_shared.get().instance.get();
}

int LoadingBlocker::Flag() {
    return g_shared.get().flag;
}

void LoadingBlocker::awake() {
    g_shared.get().instance = this;
    if (engine::GameObject* b = _blocker.get()) b->setActive(false);
}

// Without an overlay object the request is not counted either; Hide skips in the same way, which
// keeps the two balanced.
void LoadingBlocker::Show() {
    engine::GameObject* b = _blocker.get();
    if (!b) return;
    int& flag = g_shared.get().flag;
    ++flag;
    b->setActive(flag > 0);
    engine::Log::info("ShowBlocker:{}", flag);
}

void LoadingBlocker::Hide(bool force) {
    engine::GameObject* b = _blocker.get();
    if (!b) return;
    int& flag = g_shared.get().flag;
    if (force) {
        flag = 0;
        b->setActive(false);
    } else {
        // After two Show calls, the first Hide leaves 1 and the overlay stays; the second gives 0
        // and hides it. An extra Hide stays at 0, so the next Show still counts to 1.
        flag = std::max(0, flag - 1);
        b->setActive(flag > 0);
    }
    engine::Log::info("HideBlocker:{}", flag);
}

}  // namespace ZUP
