/*
 * Maps a clip name to a timeline and hands it to the object's TimelinePlayer, which is created on
 * the first successful load and holds the playing state.
 */
#include "engine/extra/Animation.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Animation::describe(Fields<Animation>& f) {
    f("clips", &Animation::clips)("playAutomatically", &Animation::playAutomatically)("loop",
                                                                                      &Animation::loop);
}

// A clip already played by other code before this runs is kept.
void Animation::start() {
    if (!playAutomatically.empty() && current_.empty()) play(playAutomatically);
}

TimelinePlayer* Animation::player() {
    return gameObject().getOrAddComponent<TimelinePlayer>();
}

bool Animation::play(const std::string& clip) {
    auto it = clips.find(clip);
    if (it == clips.end()) {
        Log::warning("{}: no clip '{}'", gameObject().name(), clip);
        return false;
    }
    Assets& assets = Runtime::get().assets();
    registerAnimAssets(assets);
    auto timeline = assets.load<Timeline>(it->second);
    if (!timeline) {
        Log::warning("{}: clip '{}' has no timeline '{}'", gameObject().name(), clip, it->second);
        return false;
    }
    TimelinePlayer* p = player();
    // Asking again for the clip that is playing leaves its timeline alone, so it runs on instead
    // of being set anew.
    if (current_ != clip || p->timeline() != timeline) p->setTimeline(timeline);
    p->setWrapMode(loop ? TimelineWrap::Loop : TimelineWrap::Hold);
    current_ = clip;
    if (!p->isPlaying()) p->play();
    return true;
}

void Animation::stop() {
    // Looks the player up without creating one. The current clip's name stays, so currentClip()
    // still reports it after a stop.
    if (auto* p = gameObject().getComponent<TimelinePlayer>()) p->stop();
}

bool Animation::isPlaying() const {
    auto* p = gameObject().getComponent<TimelinePlayer>();
    return p && p->isPlaying();
}

}  // namespace engine
