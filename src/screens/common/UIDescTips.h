// The description tip: a bubble placed next to the element it explains, closed by a tap.
// Taken from the pool by the tips controller.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/MyText.h"

#include <string>

namespace Ruinfield {

class UIDescTips : public engine::Component {
    RF_COMPONENT(UIDescTips, engine::Component)
public:
    static void describe(engine::Fields<UIDescTips>& f);

    void InitData(const std::string& desc, engine::Transform* parentRect, engine::Vec2 pivotVec);
    void OnEventImgClick();

    engine::ui::RectTransform* TipTrans() const { return _tipTrans.get(); }

protected:
    void awake() override;

private:
    engine::Ref<engine::ui::RectTransform> _bgTips;
    engine::ObjectRef _eventImage;
    engine::Ref<engine::ui::RectTransform> _tipTrans;
    engine::Ref<UIFramework::MyText> _content;
    engine::Ref<engine::ui::RectTransform> _helpJiao;
};

}  // namespace Ruinfield
