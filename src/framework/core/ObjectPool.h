// A last-in first-out store of reusable objects, made by a create function, handed out and
// taken back; beyond its capacity a released object is dropped.
#pragma once

#include "engine/core/Log.h"
#include "foundation/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace TarnFramework {

template <class T>
class ObjectPool {
public:
    static constexpr int RESERVED_SIZE = 4;
    static constexpr int CAPCITY_SIZE = 16;

    using Item = std::unique_ptr<T>;

    ObjectPool(std::function<Item()> createAction, std::function<void(T&)> getAction,
               std::function<void(T&)> relaseAction, int reservedSize = RESERVED_SIZE,
               int capcity = CAPCITY_SIZE)
        : createAction(std::move(createAction)),
          getAction(std::move(getAction)),
          releaseAction(std::move(relaseAction)),
          capcity(capcity) {
        if (!this->createAction) return;
        for (int i = 0; i < std::min(reservedSize, capcity); ++i) Release(this->createAction());
    }

    // The last released object, or a new one; nothing (with warnings) when neither can be had.
    Item Get() {
        Item obj;
        if (!stack.empty()) {
            obj = std::move(stack.back());
            stack.pop_back();
        } else if (createAction) {
            obj = createAction();
        } else {
            engine::Log::warning("类型:{}的创建方法不能为空！", fullTypeName<T>());
        }
        if (!obj) engine::Log::warning("获取类型:{}的物体失败！请检查!", fullTypeName<T>());
        if (getAction && obj) getAction(*obj);
        return obj;
    }

    void Release(Item obj) {
        if (!obj) {
            engine::Log::warning("回收的{}类型的物件为空！", fullTypeName<T>());
            return;
        }
        if (releaseAction) releaseAction(*obj);
        if (static_cast<int>(stack.size()) < capcity) stack.push_back(std::move(obj));
    }

    void Clear() { stack.clear(); }
    std::size_t Count() const { return stack.size(); }

private:
    std::vector<Item> stack;
    std::function<Item()> createAction;
    std::function<void(T&)> getAction;
    std::function<void(T&)> releaseAction;
    int capcity;
};

}  // namespace TarnFramework
