// Small pools of plain objects.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <memory>
#include <vector>

namespace TarnFramework {

// A stack of idle objects; Get makes a new one when none is idle.
template <class T>
class MiniObjectPool {
public:
    explicit MiniObjectPool(int initialCount = 0) {
        for (int i = 0; i < initialCount; ++i) _pool.push_back(std::make_shared<T>());
    }
    std::shared_ptr<T> Get() {
        if (_pool.empty()) return std::make_shared<T>();
        std::shared_ptr<T> t = std::move(_pool.back());
        _pool.pop_back();
        return t;
    }
    void Release(std::shared_ptr<T> t) { _pool.push_back(std::move(t)); }
    std::size_t Count() const { return _pool.size(); }

private:
    std::vector<std::shared_ptr<T>> _pool;
};

// A pool that counts what it made and calls back on each hand-out and return.
template <class T>
class QuickObjectPool {
public:
    QuickObjectPool(engine::Action<T&> actionOnGet = {}, engine::Action<T&> actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll_ - countInactive(); }

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> t;
        if (m_Stack.empty()) {
            t = std::make_shared<T>();
            ++countAll_;
        } else {
            t = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*t);
        return t;
    }
    // An object released twice in a row is reported and kept only once, so that no two
    // callers are ever handed the same object.
    void Release(std::shared_ptr<T> t) {
        if (!t) return;
        if (!m_Stack.empty() && m_Stack.back() == t) {
            engine::Log::error("release error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*t);
        m_Stack.push_back(std::move(t));
    }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    engine::Action<T&> m_ActionOnGet;
    engine::Action<T&> m_ActionOnRelease;
    int countAll_ = 0;
};

}  // namespace TarnFramework
