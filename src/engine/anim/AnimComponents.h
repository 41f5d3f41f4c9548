// What the application registers of the animation layer.
#pragma once

namespace engine {

class Assets;
class ComponentRegistry;

// TimelinePlayer and BoneAnimator.
void registerAnimComponents(ComponentRegistry& registry);
// The loaders of Timeline ("Timelines/...") and Skeleton ("Skeletons/...") assets.
void registerAnimAssets(Assets& assets);

}  // namespace engine
