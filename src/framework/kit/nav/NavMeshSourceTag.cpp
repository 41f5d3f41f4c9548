/*
 * Each enable makes a fresh record and registers it; disable withdraws that same record.
 */
#include "framework/kit/nav/NavMeshSourceTag.h"

#include "engine/scene/GameObject.h"

namespace ViredoVodededod {

void NavMeshSourceTag::onEnable() {
    // Replaces the earlier record, so an object moved while disabled registers at its new place.
    _sourceData.emplace(gameObject().transform());
    _sourceData->AddToNavMeshBuilder(true);
}

void NavMeshSourceTag::onDisable() {
    if (_sourceData) _sourceData->RemoveFromNavMeshBuilder(true);
}

}  // namespace ViredoVodededod
