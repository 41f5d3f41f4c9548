// The mark that pulses on the UI where the finger fires a shot. The shooter makes one through
// the UI effects controller and places it on every shot.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/Image.h"
#include "foundation/EventArgs.h"
#include "ui/UIFxModel.h"

namespace Ruinfield {

class UIFxTouchAimModel : public TarnFramework::UIFxModel {
    RF_COMPONENT(UIFxTouchAimModel, TarnFramework::UIFxModel)
public:
    // Placing and pulsing are done by the two operations below.
    void Init(const std::vector<std::any>&) override {}
    // args[0]: the touch's screen point (a 2D vector). Places the mark and plays one pulse.
    void InitAnimation(const std::vector<std::any>& args);
    // Places the mark and shows it, without a pulse.
    void InitPos(const std::vector<std::any>& args);

    engine::ui::Image* Img() const { return _img.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void place(const std::vector<std::any>& args);
    void OnGameEnd(const BaseEventArgs&);

    engine::Sequence _sequence;
    engine::Ref<engine::ui::Image> _img;
};

}  // namespace Ruinfield
