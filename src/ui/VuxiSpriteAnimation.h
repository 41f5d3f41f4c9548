// A frame-by-frame sprite animation on an image: `framerate` frames a second, backwards when
// negative, held at 0; on real time unless told otherwise.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace TarnFramework {

class VuxiSpriteAnimation : public engine::Component {
    RF_COMPONENT(VuxiSpriteAnimation, engine::Component)
public:
    static void describe(engine::Fields<VuxiSpriteAnimation>& f);

    bool isPlaying() const { return enabled(); }
    int framesPerSecond() const { return framerate; }
    void setFramesPerSecond(int v) { framerate = v; }
    int FrameIndex() const { return mIndex; }

    void Play();
    void Pause() { setEnabled(false); }
    void ResetToBeginning();
    static int RepeatIndex(int val, int max);
    // Frames given in code rather than by resource path.
    void SetFrames(std::vector<std::shared_ptr<engine::ui::Sprite>> sprites);

    int framerate = 20;
    bool ignoreTimeScale = true;
    bool loop = true;
    std::vector<std::string> frames;  // resource paths
    engine::Ref<engine::ui::Image> image;

protected:
    void start() override { Play(); }
    void update() override;

private:
    float now() const;
    void showFrame();
    std::size_t frameCount();
    int mIndex = 0;
    float mUpdate = 0;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprites_;
};

}  // namespace TarnFramework
