// Pools of plain records by type, so that records used for a short while are reused.
#pragma once

#include "foundation/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ViredoVodededod {

// Idle objects of one type, oldest first.
class ObjectPoolData {
public:
    explicit ObjectPoolData(std::shared_ptr<void> first) { ReturnObject(std::move(first)); }
    void ReturnObject(std::shared_ptr<void> obj) { _objectQue.push_back(std::move(obj)); }
    // The oldest idle object, or null when none is idle.
    std::shared_ptr<void> GetObject() {
        if (_objectQue.empty()) return nullptr;
        std::shared_ptr<void> obj = std::move(_objectQue.front());
        _objectQue.erase(_objectQue.begin());  // keeps the capacity: no allocation once warm
        return obj;
    }
    void Clear() { _objectQue.clear(); }
    std::size_t DataCount() const { return _objectQue.size(); }

private:
    std::vector<std::shared_ptr<void>> _objectQue;
};

class ObjectPoolManager : public Singleton<ObjectPoolManager> {
public:
    template <class T>
    std::shared_ptr<T> GetObject() {
        auto it = _objectPoolDataDic.find(fullTypeName<T>());
        if (it != _objectPoolDataDic.end() && it->second.DataCount() > 0)
            return std::static_pointer_cast<T>(it->second.GetObject());
        return std::make_shared<T>();
    }
    template <class T>
    void ReturnObject(std::shared_ptr<T> obj) {
        if (!obj) return;
        const std::string& name = fullTypeName<T>();
        auto it = _objectPoolDataDic.find(name);
        if (it == _objectPoolDataDic.end()) {
            _objectPoolDataDic.emplace(name, ObjectPoolData(std::move(obj)));
        } else {
            it->second.ReturnObject(std::move(obj));
        }
    }
    template <class T>
    std::size_t IdleCount() const {
        auto it = _objectPoolDataDic.find(fullTypeName<T>());
        return it == _objectPoolDataDic.end() ? 0 : it->second.DataCount();
    }
    void Clear() { _objectPoolDataDic.clear(); }

private:
    std::map<std::string, ObjectPoolData, std::less<>> _objectPoolDataDic;
};

}  // namespace ViredoVodededod
