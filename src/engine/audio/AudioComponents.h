// What the application registers of the sound layer.
#pragma once

namespace engine {

class ComponentRegistry;

// AudioSource and AudioListener.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace engine
