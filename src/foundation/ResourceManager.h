// Pools of scene objects copied from templates loaded by resource path.
//
// Every projectile, effect, crate and flying coin is taken from here and given back when done.
// A pool always keeps one idle copy as the model of new copies, so a template is made only
// once per pool; returned copies are only switched off and put under the pool's root.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class PoolInflationType : std::int32_t { INCREMENT = 0, DOUBLE = 1 };

// Placed on every pooled copy.
class PoolObject : public engine::Component {
    RF_COMPONENT(PoolObject, engine::Component)
public:
    static void describe(engine::Fields<PoolObject>& f) {
        f("poolName", &PoolObject::poolName);
        f("isPooled", &PoolObject::isPooled);
    }
    // A copy destroyed while handed out, with the scene it was put in say, is out of use.
    void onDestroy() override;
    std::string poolName;
    bool isPooled = false;
};

class Pool {
public:
    Pool(std::string poolName, engine::GameObject* poolObjectPrefab, engine::GameObject* rootPoolObj,
         int initialCount, PoolInflationType type);
    // An idle copy, made active when asked; null when the pool cannot hand one out.
    engine::GameObject* NextAvailableObject(bool autoActive);
    void ReturnObjectToPool(PoolObject* po);
    // Drops a handed-out copy that is being destroyed from the count in use.
    void ForgetObject(const PoolObject& po);

    std::size_t IdleCount() const { return availableObjStack.size(); }
    int ObjectsInUse() const { return objectsInUse; }
    engine::GameObject* Root() const { return rootObj.get(); }

private:
    void AddObjectToPool(PoolObject* po);
    void populatePool(int initialCount);

    std::vector<engine::Ref<PoolObject>> availableObjStack;
    engine::ObjectRef rootObj;
    PoolInflationType inflationType = PoolInflationType::INCREMENT;
    std::string poolName;
    int objectsInUse = 0;
};

class ResourceManager : public engine::Component {
    RF_COMPONENT(ResourceManager, engine::Component)
public:
    // The manager of this run, made on first access far outside every view.
    static ResourceManager* Instance();

    engine::GameObject* GetObjectFromPool(std::string_view poolName, bool autoActive = true,
                                          int autoCreate = 0);
    void InitPool(std::string_view poolName, int size, PoolInflationType type = PoolInflationType::INCREMENT);
    void ReturnObjectToPool(engine::GameObject* go);
    void ReturnTransformToPool(engine::Transform* t);
    void ForgetObject(const PoolObject& po);
    const Pool* FindPool(std::string_view poolName) const;
    // Copies taken from every pool and not given back.
    int ObjectsInUse() const;

private:
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> poolDict;
};
