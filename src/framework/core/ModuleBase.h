// The framework's module layer: a module subscribes to server messages on the framework
// message bus and handles them by command name. Modules holds the list of modules; the login
// module asks the older UI layer to open the login view.
#pragma once

#include "engine/core/Delegate.h"
#include "foundation/GameEventMgr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TarnAbandoned {

using TarnFramework::EventData;
using TarnFramework::GameEvent;
using MsgHandler = engine::Action<const EventData&>;

enum class ModuleType : std::uint8_t { Login = 1, Setting = 2 };

// Derived modules customise the lifecycle through the virtual hooks. The bus enters through
// HandleMessage and IsHasHandler, which forward to the Impl methods, so a subclass that changes
// one Impl should keep the other consistent with it. Copying is disabled because the bus is handed
// the address of this object.
class ModuleBase : public TarnFramework::IEventHandler {
public:
    explicit ModuleBase(TarnAbandoned::ModuleType moduleType) : ModuleType(moduleType) {}
    ~ModuleBase() override;
    ModuleBase(const ModuleBase&) = delete;
    ModuleBase& operator=(const ModuleBase&) = delete;

    bool HandleMessage(const GameEvent& evt) override { return HandleMessageImpl(evt); }
    bool IsHasHandler(const GameEvent& evt) override { return IsHandlerImpl(evt); }
    virtual void Init();
    virtual void Exit();
    // Runs in Init before the command table is created, while RemoveModuleListener runs in Exit
    // before the table is discarded.
    virtual void AddModuleListener() {}
    virtual void RemoveModuleListener() {}
    virtual void Reset() { OnReset(); }
    virtual void OnReset() {}
    virtual void RegisterHander();
    virtual void UnRegisterHander();
    virtual bool HandleMessageImpl(const GameEvent& evt);
    virtual bool IsHandlerImpl(const GameEvent& evt);

    void RegisterEvent(const std::string& evt, MsgHandler msgHandler);
    void UnRegisterEvent(const std::string& evt);

    // This member hides the enum of the same name inside the class, which is why the type is
    // written with its namespace.
    const TarnAbandoned::ModuleType ModuleType;
    bool IsInit() const { return isInit_; }
    bool HasCommandTable() const { return msgHanderDic.has_value(); }

private:
    // The result points into the map, so it is valid only until that entry is erased or the table
    // is reset.
    const MsgHandler* Find(const GameEvent& evt) const;

    // An absent table means not subscribed; an empty one means subscribed with no commands yet.
    std::optional<std::map<std::string, MsgHandler>> msgHanderDic;
    bool isInit_ = false;
};

class LoginModule : public ModuleBase {
public:
    // Lookup before :: ignores data members, so this names the enum and not the inherited field.
    LoginModule() : ModuleBase(ModuleType::Login) {}
    void Init() override { ModuleBase::Init(); }
    void Exit() override { ModuleBase::Exit(); }
    void RegisterHander() override { ModuleBase::RegisterHander(); }

    void Login();
    void Logout() {}
};

class Modules {
public:
    Modules() { Init(); }
    // Owns the modules; pointers taken from it die with the list.
    std::vector<std::unique_ptr<ModuleBase>> AllModules;

private:
    void Init();
};

}  // namespace TarnAbandoned
