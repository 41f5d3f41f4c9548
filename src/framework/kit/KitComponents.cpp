/*
 * Adds the navigation, trigger and utility component types to a registry supplied by the caller.
 */
#include "framework/kit/KitComponents.h"

#include "engine/nav/NavMeshAgent.h"
#include "framework/kit/nav/DynamicNavMeshBuilder.h"
#include "framework/kit/nav/NavMeshSourceTag.h"
#include "framework/kit/triggers/GridBloodImage.h"
#include "framework/util/AsyncAction.h"
#include "framework/util/ClusterTest.h"
#include "framework/util/CoroutineTask.h"

namespace ViredoVodededod {

// A new kit component needs its own line here, and its header above, for this registry to receive
// it.
void RegisterKitComponents(engine::ComponentRegistry& registry) {
    registry.add<engine::NavMeshAgent>();
    registry.add<DynamicNavMeshBuilder>();
    registry.add<NavMeshSourceTag>();
    registry.add<GridBloodImage>();
    registry.add<AsyncAction>();
    registry.add<ClusterTest>();
    registry.add<CoroutineTaskManager>();
}

}  // namespace ViredoVodededod
