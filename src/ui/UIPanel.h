// The base of every screen: opening, showing, hiding and closing by playing lists of
// animations, with an event before and after each, and the parking of a closed panel
// off-screen for ten seconds of game time before it is destroyed.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentType.h"
#include "ui/UIAnimation.h"

#include <memory>
#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace UIFramework {

using UIAnimationList = std::vector<std::unique_ptr<UIAnimation>>;

class UIPanel : public engine::Component {
    RF_COMPONENT(UIPanel, engine::Component)
public:
    // Where a parked panel waits for its destroy.
    static constexpr engine::Vec3 kParkedPosition{10000, 10000, 0};
    static constexpr float kParkSeconds = 10;

    // The layout this panel was made from when it came through an asset variant of the
    // controller; let go when the panel is destroyed.
    std::shared_ptr<const void> request;
    // True from Open until the close animations have finished.
    bool IsActive = false;

    UIAnimationList OpenAnimation;
    UIAnimationList CloseAnimation;
    UIAnimationList ShowAnimation;
    UIAnimationList HideAnimation;

    engine::Event<> OnOpen, AfterOpen, OnClose, AfterClose, OnShow, AfterShow, OnHide, AfterHide,
        AfterDestroy;

    virtual void Open();
    virtual void Show();
    virtual void Hide();
    // Closes with the close animations; then destroys at once, or parks for ten seconds.
    void PlayCloseAniAndDestory(bool isImmediately);
    void ImmediateDestroy();

    engine::ui::RectTransform* UIRectTransform();
    engine::Vec2 InitAnchoredPos() {
        UIRectTransform();
        return _InitAnchoredPos;
    }

    template <class T>
    T* AddOpenAnimation(engine::Ease ease, float duration) {
        return addAnimation<T>(OpenAnimation, ease, duration);
    }
    template <class T>
    T* AddCloseAnimation(engine::Ease ease, float duration) {
        return addAnimation<T>(CloseAnimation, ease, duration);
    }
    template <class T>
    T* AddShowAnimation(engine::Ease ease, float duration) {
        return addAnimation<T>(ShowAnimation, ease, duration);
    }
    template <class T>
    T* AddHideAnimation(engine::Ease ease, float duration) {
        return addAnimation<T>(HideAnimation, ease, duration);
    }

    // Whether a delayed destroy is pending.
    bool IsParked() const { return parked_; }

protected:
    // Plays every animation of the list in order; the last one raises `after`, which is
    // raised at once for an empty list.
    void PlayAnimations(UIAnimationList& list, engine::Event<>& after);
    // Adds a step to `ev` that runs once, the next time it is raised; a step arranged before
    // in the same slot and not yet run is dropped.
    void arrangeOnce(engine::Event<>& ev, engine::Action<>& slot, std::function<void()> step);
    engine::Routine DelayDestroy();

private:
    template <class T>
    T* addAnimation(UIAnimationList& list, engine::Ease ease, float duration) {
        auto a = std::make_unique<T>();
        a->SetParams(UIRectTransform(), ease, duration);
        T* raw = a.get();
        list.push_back(std::move(a));
        return raw;
    }

    engine::Ref<engine::ui::RectTransform> _UIRectTransform;
    engine::Vec2 _InitAnchoredPos{0};
    bool rectLooked_ = false;
    bool parked_ = false;
    engine::Action<> closeStep_;
};

}  // namespace UIFramework
