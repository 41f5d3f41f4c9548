// The one-instance bases of managers and controllers.
//
// Singleton<T> is a plain object made on first access. MonoSingleton<T> is a component on an
// object of its own that survives scene loads; once any copy of it is destroyed it stays gone
// for the rest of the run. DDOLSingleton<T> gathers its components on one shared object.
// A run is the life of one engine runtime, so tests that make a runtime each start afresh.
#pragma once

#include "engine/core/Trackable.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Runtime.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class SingletonException : public std::runtime_error {
public:
    explicit SingletonException(const std::string& message) : std::runtime_error(message) {}
};

namespace singleton_detail {
// The life of the current runtime; expired once it is gone.
engine::LifeToken currentRun();
bool sameRun(const engine::LifeToken& a, const engine::LifeToken& b);
// The readable name of a type: "Foundation::Timer" becomes "Foundation.Timer".
std::string fullName(const char* mangled);
std::string simpleName(const char* mangled);
}  // namespace singleton_detail

template <class T>
const std::string& fullTypeName() {
    static const std::string name = singleton_detail::fullName(typeid(T).name());
    return name;
}
template <class T>
std::string_view simpleTypeName() {
    static const std::string name = singleton_detail::simpleName(typeid(T).name());
    return name;
}

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!slot()) slot() = std::make_unique<T>();
        return *slot();
    }
    static void Release() { slot().reset(); }
    virtual void Init() {}
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (slot())
            throw SingletonException("This " + fullTypeName<T>() + " Singleton Instance is not null !!!");
    }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

template <class T>
class MonoSingleton : public engine::Component {
public:
    using Base = engine::Component;
    static constexpr std::string_view kTypeName = "MonoSingleton";

    // The live instance, made on first access; null once one was destroyed in this run.
    static T* Instance() {
        State& s = state();
        if (s.quit) return nullptr;
        if (!s.instance) {
            // Nothing is made while the engine tears down: the world may already be gone.
            engine::Runtime* rt = engine::Runtime::tryGet();
            if (!rt || rt->tearingDown()) return nullptr;
            engine::GameObject* go = engine::Runtime::get().world().create(std::string(simpleTypeName<T>()));
            go->addComponent<T>();
            T* made = go->getComponent<T>();
            s.instance = made;
            engine::Runtime::get().world().dontDestroyOnLoad(go);
        }
        return s.instance.get();
    }
    // Destroys the live instance's object.
    static void ReleaseInstance() {
        if (T* t = state().instance.get()) engine::Runtime::get().world().destroy(&t->gameObject());
    }
    static bool ApplicationIsQuit() { return state().quit; }

    virtual void Dispose() {}
    void onApplicationQuit() override { ReleaseInstance(); }

protected:
    // The creation step: the first live copy becomes the instance; every copy survives loads.
    void awake() override {
        State& s = state();
        if (!s.instance) s.instance = static_cast<T*>(this);
        engine::Runtime::get().world().dontDestroyOnLoad(&gameObject());
    }
    void onDestroy() override {
        State& s = state();
        s.quit = true;
        s.instance.reset();
    }

private:
    struct State {
        engine::LifeToken run;
        bool quit = false;
        engine::Ref<T> instance;
    };
    static State& state() {
        static State s;
        engine::LifeToken now = singleton_detail::currentRun();
        if (!singleton_detail::sameRun(s.run, now)) s = State{now, false, {}};
        return s;
    }
};

template <class T>
class DDOLSingleton : public engine::Component {
public:
    using Base = engine::Component;
    static constexpr std::string_view kTypeName = "DDOLSingleton";

    static T* Instance() {
        State& s = state();
        if (s.instance) return s.instance.get();
        engine::World& world = engine::Runtime::get().world();
        engine::GameObject* go = world.find("DDOLGameObject");
        if (!go) {
            go = world.create("DDOLGameObject");
            world.dontDestroyOnLoad(go);
        }
        T* t = go->getOrAddComponent<T>();
        s.instance = t;
        t->Init();
        return t;
    }
    virtual void Init() {}
    virtual void Release() {}
    void onApplicationQuit() override {
        Release();
        state().instance.reset();
    }

private:
    struct State {
        engine::LifeToken run;
        engine::Ref<T> instance;
    };
    static State& state() {
        static State s;
        engine::LifeToken now = singleton_detail::currentRun();
        if (!singleton_detail::sameRun(s.run, now)) s = State{now, {}};
        return s;
    }
};
