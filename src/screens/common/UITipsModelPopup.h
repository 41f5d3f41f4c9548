// The toast: a short message over every screen that fades in, slides and goes back to its pool
// by itself. Taken from the pool by the tips controller, which shows one at a time.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Delegate.h"
#include "ui/MyText.h"

#include <string>

namespace Ruinfield {

class UITipsModelPopup : public engine::Component {
    RF_COMPONENT(UITipsModelPopup, engine::Component)
public:
    static void describe(engine::Fields<UITipsModelPopup>& f);

    // The localised text `contentId`, then the standard animation.
    void Init(int contentId, engine::Action<> callback);
    void Init(const std::string& text, engine::Action<> callback);
    // The short animation, used in build mode.
    void InitUseProp(const std::string& text, engine::Action<> callback);

    engine::Vec2 EndPos() const { return _endPos; }

protected:
    void awake() override;

private:
    void PlayAnim(engine::Action<> callback);
    void PlayUsePropAnim(engine::Action<> callback);
    // Fades in at `start`, slides to `end`, then holds `stay` + the final tween before it ends.
    void play(engine::Vec3 start, engine::Vec2 end, float stay, engine::Action<> callback);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _rect;
    engine::Ref<UIFramework::MyText> _content;
    float _fadeInTime = 0.2f;
    float _fadeOutTime = 0.5f;
    float _moveInTime = 0.3f;
    float _stayTime = 3;
    engine::Vec2 _endPos{0};
    engine::Sequence _sequence;
};

}  // namespace Ruinfield
