/*
 * Connects a module to the message bus and routes server messages to handlers by command name.
 * Init subscribes the module and creates an empty command table; Exit unsubscribes it and discards
 * the table. An incoming event goes through Find, which both the query and the handling path use,
 * so they agree on what the module accepts.
 */
#include "framework/core/ModuleBase.h"

#include "engine/core/Log.h"

namespace TarnAbandoned {

using TarnFramework::EventType;
using TarnFramework::GameEventMgr;

ModuleBase::~ModuleBase() {
    // The bus was given this raw pointer, so it is withdrawn even when Exit was not called.
    GameEventMgr::GetInstance().UnRegisterHandler(this);
}

void ModuleBase::Init() {
    isInit_ = true;
    AddModuleListener();
    RegisterHander();
}

void ModuleBase::Exit() {
    isInit_ = false;
    RemoveModuleListener();
    UnRegisterHander();
}

void ModuleBase::RegisterHander() {
    msgHanderDic.reset();
    GameEventMgr::GetInstance().RegisterHandler(this, {EventType::ServerMsg});
    // Starting from a new table means handlers from an earlier Init do not carry over.
    msgHanderDic.emplace();
}

void ModuleBase::UnRegisterHander() {
    GameEventMgr::GetInstance().UnRegisterHandler(this);
    msgHanderDic.reset();
}

void ModuleBase::RegisterEvent(const std::string& evt, MsgHandler msgHandler) {
    // The table exists only between RegisterHander and UnRegisterHander; outside that span a
    // registration is dropped without a log line.
    if (!msgHandler || !msgHanderDic) return;
    if (msgHanderDic->count(evt)) {
        engine::Log::warning("消息{}重复注册！", evt);
        return;
    }
    msgHanderDic->emplace(evt, std::move(msgHandler));
}

void ModuleBase::UnRegisterEvent(const std::string& evt) {
    if (msgHanderDic) msgHanderDic->erase(evt);
}

const MsgHandler* ModuleBase::Find(const GameEvent& evt) const {
    if (evt.EventType != EventType::ServerMsg || !msgHanderDic) return nullptr;
    // The pointer form of any_cast gives null on a different payload type instead of throwing, so
    // the reference cast in HandleMessageImpl runs only after the type has matched.
    const auto* data = std::any_cast<EventData>(&evt.Para);
    if (!data) return nullptr;
    auto it = msgHanderDic->find(data->Cmd);
    return it == msgHanderDic->end() ? nullptr : &it->second;
}

bool ModuleBase::HandleMessageImpl(const GameEvent& evt) {
    const MsgHandler* h = Find(evt);
    if (!h) return false;
    // The copy keeps the callable alive if the handler unregisters its own command and so erases
    // the map entry.
    const MsgHandler handler = *h;
    handler(std::any_cast<const EventData&>(evt.Para));
    return true;
}

bool ModuleBase::IsHandlerImpl(const GameEvent& evt) {
    return Find(evt) != nullptr;
}

void LoginModule::Login() {
    GameEventMgr::GetInstance().DispatchEvent("OpenUIWithReturn", EventType::UIMsg,
                                              {std::any(std::string("UILogin"))});
}

void Modules::Init() {
    // Clearing first destroys earlier modules, whose destructors leave the bus. The new module is
    // only constructed here; it handles nothing until its Init runs.
    AllModules.clear();
    AllModules.push_back(std::make_unique<LoginModule>());
}

}  // namespace TarnAbandoned
