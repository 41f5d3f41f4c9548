/*
 * Holds the one bridge, made lazily by a replaceable factory that starts out building a
 * DesktopSdk, and routes messages from Java to scene objects.
 */
#include "platform/JavaBridge.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/DesktopSdk.h"

namespace {
std::unique_ptr<JavaBridge> (*g_factory)() = [] {
    return std::unique_ptr<JavaBridge>(std::make_unique<DesktopSdk>());
};
std::unique_ptr<JavaBridge> g_bridge;
}  // namespace

void deliverJavaMessage(std::string objectName, std::string method, std::string argument) {
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (!rt) return;
    // The strings move into the task because it outlives this call; the target is looked up only
    // when the task runs.
    rt->postToMainThread(
        [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
            engine::GameObject* target = engine::Runtime::get().world().find(objectName);
            if (!target || !target->sendMessage(method, argument))
                engine::Log::warning("message {} to {} found no receiver", method, objectName);
        });
}

JavaBridge& javaBridge() {
    if (!g_bridge) g_bridge = g_factory();
    return *g_bridge;
}

// Destroys the current bridge, so references from javaBridge() must not be kept across this call.
void setJavaBridgeFactory(std::unique_ptr<JavaBridge> (*factory)()) {
    g_factory = factory;
    g_bridge.reset();
}
