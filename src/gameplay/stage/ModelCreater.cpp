/*
 * Wraps the pools for the rest of the stage: CreateObject takes a copy, CreateParticle builds on
 * it for effects, and DestroyModel hands a copy back.
 */
#include "gameplay/stage/ModelCreater.h"

#include "foundation/ResourceManager.h"
#include "gameplay/stage/ParticleFx.h"

namespace Ruinfield {

engine::GameObject* ModelCreater::CreateObject(std::string_view path, engine::Transform* parent) {
    ResourceManager* pools = ResourceManager::Instance();
    if (!pools) return nullptr;
    engine::GameObject* go = pools->GetObjectFromPool(path, true, 1);
    // Without a parent the copy keeps the transform it came with, so the caller has to place it.
    if (!go || !parent) return go;
    engine::Transform& t = go->transform();
    t.setParent(parent, false);
    t.setLocalPosition(engine::Vec3(0));
    t.setLocalScale(engine::Vec3(1));
    t.setLocalEulerAngles(engine::Vec3(0));
    return go;
}

ParticleFx* ModelCreater::CreateParticle(std::string_view path, engine::Vec3 position,
                                         engine::Transform* parent, float duration) {
    auto* fx = CreateModel<ParticleFx>(path, parent);
    if (!fx) return nullptr;
    // Placed after parenting, so the world position replaces the parent's origin, and before Init,
    // so the effect starts playing there.
    fx->transform().setPosition(position);
    fx->Init(duration);
    return fx;
}

void ModelCreater::DestroyModel(engine::GameObject* go) {
    if (ResourceManager* pools = ResourceManager::Instance(); pools && go) pools->ReturnObjectToPool(go);
}

}  // namespace Ruinfield
