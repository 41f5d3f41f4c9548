// Modules on the framework message bus: registration, commands and leaving.
#include "framework/core/ModuleBase.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnAbandoned;
using TarnFramework::EventType;
using TarnFramework::GameEventMgr;

class ModuleTest : public FrameworkFixture {};

TEST_F(ModuleTest, AModuleHandlesItsServerCommandsOnlyBetweenInitAndExit) {
    Modules modules;
    ASSERT_EQ(modules.AllModules.size(), 1u);
    ModuleBase& m = *modules.AllModules.front();
    EXPECT_EQ(m.ModuleType, ModuleType::Login);
    int first = 0, second = 0;
    // Registering before Init() leaves no trace: the message below reaches nobody, and the same
    // name registered after Init() does not count as a duplicate.
    m.RegisterEvent("Kick", MsgHandler([&](const EventData&) { ++first; }));
    EXPECT_FALSE(m.HasCommandTable());
    auto& bus = GameEventMgr::GetInstance();
    bus.DispatchEvent("Kick", EventType::ServerMsg);
    EXPECT_EQ(first, 0);

    m.Init();
    EXPECT_TRUE(m.IsInit());
    m.RegisterEvent("Kick", MsgHandler([&](const EventData&) { ++first; }));
    // The first handler for a name is kept. The second is refused with a warning, so one dispatch
    // raises first to 1 and leaves second at 0.
    m.RegisterEvent("Kick", MsgHandler([&](const EventData&) { ++second; }));
    EXPECT_EQ(logged("消息Kick重复注册！", LogLevel::Warning), 1);
    bus.DispatchEvent("Kick", EventType::ServerMsg);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The event type is part of the address: the same name sent as a UI message does not reach a
    // server command.
    bus.DispatchEvent("Kick", EventType::UIMsg);
    EXPECT_EQ(first, 1);

    // The handlers hold references to this test's local counters, so they must be off the bus
    // before the test returns. Exit() removes them, leaving no server handler behind.
    m.Exit();
    EXPECT_EQ(bus.HandlerCount(EventType::ServerMsg), 0u);
    bus.DispatchEvent("Kick", EventType::ServerMsg);
    EXPECT_EQ(first, 1);
}

}  // namespace frameworktest
