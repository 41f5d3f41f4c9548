/*
 * Gathers the animation layer's component types and asset loaders into two calls for the
 * application to make at start-up.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/BoneAnimator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/Assets.h"

namespace engine {

void registerAnimComponents(ComponentRegistry& registry) {
    registry.add<TimelinePlayer>();
    registry.add<BoneAnimator>();
}

// Runs more than once: installSystems calls it, and so does BoneAnimator::awake before it loads a
// skeleton.
void registerAnimAssets(Assets& assets) {
    registerTimelineAssets(assets);
    registerSkeletonAssets(assets);
}

}  // namespace engine
