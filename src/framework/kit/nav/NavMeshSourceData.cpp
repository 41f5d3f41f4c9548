/*
 * The constructor captures mesh and transform once, and the same record is later used to register
 * and to withdraw. The builder finds sources by equality, so _source must not change while
 * registered; an object that moves needs a new record.
 */
#include "framework/kit/nav/NavMeshSourceData.h"

#include "engine/scene/GameObject.h"
#include "framework/kit/nav/DynamicNavMeshBuilder.h"

namespace ViredoVodededod {

NavMeshSourceData::NavMeshSourceData(engine::Transform& meshTrans) {
    _meshFilter = meshTrans.gameObject().getComponent<engine::MeshRenderer>();
    _source.mesh = _meshFilter ? _meshFilter->mesh() : nullptr;
    _source.transform = meshTrans.localToWorld();
    _source.area = 0;
}

void NavMeshSourceData::AddToNavMeshBuilder(bool update) {
    // The flag stops a second add, which would put the same source into the builder's list twice.
    if (_inMeshBuilder) return;
    _inMeshBuilder = true;
    if (auto* builder = DynamicNavMeshBuilder::Instance()) builder->RegisterMeshSource(_source, update);
}

void NavMeshSourceData::RemoveFromNavMeshBuilder(bool update) {
    if (!_inMeshBuilder) return;
    _inMeshBuilder = false;
    if (auto* builder = DynamicNavMeshBuilder::Instance()) builder->UnRegisterMeshSource(_source, update);
}

}  // namespace ViredoVodededod
