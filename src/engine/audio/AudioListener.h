// The ears of the scene: sources are heard from the most recently enabled listener.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

class AudioListener : public Component {
    RF_COMPONENT(AudioListener, Component)
public:
    static void describe(Fields<AudioListener>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
