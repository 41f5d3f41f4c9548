// The loading mark on a rewarded-advertisement button: visible, spinning, while no
// advertisement is ready; hidden, with the button usable, once one is. The button pulses.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"

namespace engine::ui {
class RectTransform;
}
namespace UIFramework {
class MyButton;
}

namespace Ruinfield {

class VideoLoadItem : public engine::Component {
    RF_COMPONENT(VideoLoadItem, engine::Component)
public:
    static void describe(engine::Fields<VideoLoadItem>& f);

    engine::Ref<UIFramework::MyButton> _btn;    // the advertisement button
    engine::Ref<engine::Transform> _loadTrans;  // the spinning mark
    bool _isCommonBtn = true;                   // also switches the button's interactable state
    bool _isBtnAnim = true;                     // the button pulses

    // Shows whether an advertisement is ready.
    virtual void Check(bool isLoad);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};

}  // namespace Ruinfield
