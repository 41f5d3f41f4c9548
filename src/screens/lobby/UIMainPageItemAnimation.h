// Put on a lobby or build-page widget so that it slides or scales out of the screen while a
// window covers it and comes back when the window closes, driven by the item-animation event.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"

#include <cstdint>

namespace Ruinfield {

class BaseEventArgs;

enum class MainPageAnimtionType : std::int32_t {
    None = 0,
    Top = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Scale = 5
};

class UIMainPageItemAnimation : public engine::Component {
    RF_COMPONENT(UIMainPageItemAnimation, engine::Component)
public:
    static void describe(engine::Fields<UIMainPageItemAnimation>& f);

    // Payload (back, immediate): back brings the widget in, immediate skips the tween.
    void OnAnimPlay(const BaseEventArgs& args);

    MainPageAnimtionType _type = MainPageAnimtionType::None;
    engine::Vec2 StartPos() const { return _startPos; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<engine::ui::RectTransform> _selfRect;
    engine::Vec2 _startPos{0};
    engine::Tween _tween;
};

}  // namespace Ruinfield
