// Named clips played on an object: each clip is a timeline asset, played by the object's
// timeline player. Playing a clip replaces the one that played.
#pragma once

#include "engine/anim/TimelinePlayer.h"
#include "engine/scene/ComponentType.h"

#include <map>
#include <string>

namespace engine {

class Animation : public Component {
    RF_COMPONENT(Animation, Component)
public:
    static void describe(Fields<Animation>& f);

    // Clip name to timeline resource path.
    std::map<std::string, std::string> clips;
    // The clip started when the object wakes; empty for none.
    std::string playAutomatically;
    bool loop = true;

    // False when there is no clip of that name or its timeline cannot be loaded.
    bool play(const std::string& clip);
    void stop();
    bool isPlaying() const;
    const std::string& currentClip() const { return current_; }

protected:
    void start() override;

private:
    TimelinePlayer* player();
    std::string current_;
};

}  // namespace engine
