/*
 * Steps an image through a list of sprites at a signed frame rate. Play enables the component and
 * shows the current frame; update then waits for the time stored in mUpdate, moves the index one
 * step and shows the next. Being enabled is the playing state, so pausing and finishing both
 * simply disable the component.
 */
#include "ui/VuxiSpriteAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <cmath>

namespace TarnFramework {

void VuxiSpriteAnimation::describe(engine::Fields<VuxiSpriteAnimation>& f) {
    f("framerate", &VuxiSpriteAnimation::framerate)("ignoreTimeScale", &VuxiSpriteAnimation::ignoreTimeScale)(
        "loop", &VuxiSpriteAnimation::loop)("frames", &VuxiSpriteAnimation::frames)(
        "image", &VuxiSpriteAnimation::image);
}

void VuxiSpriteAnimation::SetFrames(std::vector<std::shared_ptr<engine::ui::Sprite>> sprites) {
    sprites_ = std::move(sprites);
    // Empty paths keep both lists the same length, which stops frameCount from loading over the
    // given sprites.
    frames.assign(sprites_.size(), std::string());
}

std::size_t VuxiSpriteAnimation::frameCount() {
    // Paths are loaded only when the counts differ. A path that is empty, or read with no runtime,
    // still takes a null slot, so indices stay aligned.
    if (sprites_.size() != frames.size()) {
        sprites_.clear();
        engine::Runtime* rt = engine::Runtime::tryGet();
        for (const auto& path : frames)
            sprites_.push_back(rt && !path.empty() ? engine::ui::Sprite::load(rt->assets(), path) : nullptr);
    }
    return sprites_.size();
}

float VuxiSpriteAnimation::now() const {
    return ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
}

int VuxiSpriteAnimation::RepeatIndex(int val, int max) {
    if (max <= 0) return 0;
    val %= max;
    // C++ remainders keep the sign, so stepping back from 0 in five frames gives -1 and wraps to
    // 4.
    return val < 0 ? val + max : val;
}

void VuxiSpriteAnimation::Play() {
    const auto n = static_cast<int>(frameCount());
    if (n == 0) return;
    // A one-shot that stopped at its end starts over; one paused midway carries on.
    if (!enabled() && !loop) {
        const int next = mIndex + (framerate > 0 ? 1 : -1);
        if (next < 0 || next >= n) mIndex = framerate < 0 ? n - 1 : 0;
    }
    setEnabled(true);
    showFrame();
}

void VuxiSpriteAnimation::ResetToBeginning() {
    const auto n = static_cast<int>(frameCount());
    mIndex = framerate < 0 ? std::max(0, n - 1) : 0;
    showFrame();
}

void VuxiSpriteAnimation::showFrame() {
    if (!image) image = getComponent<engine::ui::Image>();
    engine::ui::Image* img = image.get();
    if (!img) {
        setEnabled(false);
        return;
    }
    // The sign only sets direction: 20 and -20 both wait 0.05 seconds.
    if (framerate != 0) mUpdate = now() + std::abs(1.0f / static_cast<float>(framerate));
    const auto n = static_cast<int>(frameCount());
    if (mIndex < 0 || mIndex >= n) return;
    img->setSprite(sprites_[static_cast<std::size_t>(mIndex)]);
    img->setNativeSize();
}

void VuxiSpriteAnimation::update() {
    const auto n = static_cast<int>(frameCount());
    if (n == 0) {
        setEnabled(false);
        return;
    }
    if (framerate == 0 || now() <= mUpdate) return;
    const int next = mIndex + (framerate > 0 ? 1 : -1);
    if (!loop && (next < 0 || next >= n)) {
        // The index stays on the last frame shown, which is how Play recognises a finished run.
        setEnabled(false);
        return;
    }
    mIndex = RepeatIndex(next, n);
    showFrame();
}

}  // namespace TarnFramework
