/*
 * Fills a pooled bubble and places it on the effects layer. The click on _eventImage is wired in
 * awake, while InitData runs for each use and so resets the scale and offsets that an earlier use
 * may have left. The click hands the object back to the pool.
 */
#include "screens/common/UIDescTips.h"

#include "engine/canvas/Button.h"
#include "engine/scene/GameObject.h"
#include "foundation/ResourceManager.h"
#include "ui/UIController.h"

namespace Ruinfield {

void UIDescTips::describe(engine::Fields<UIDescTips>& f) {
    f("_bgTips", &UIDescTips::_bgTips)("_eventImage", &UIDescTips::_eventImage)(
        "_tipTrans", &UIDescTips::_tipTrans)("_content", &UIDescTips::_content)("_helpJiao",
                                                                                &UIDescTips::_helpJiao);
}

void UIDescTips::awake() {
    if (engine::GameObject* g = _eventImage.get())
        if (auto* b = g->getComponent<engine::ui::Button>())
            b->onClick.add(engine::Action<>(this, &UIDescTips::OnEventImgClick));
}

void UIDescTips::InitData(const std::string& desc, engine::Transform* parentRect, engine::Vec2 pivotVec) {
    if (auto* ui = UIFramework::UIController::Instance()) transform().setParent(ui->FxRoot(), false);
    transform().setLocalScale(engine::Vec3(1));
    if (_bgTips) {
        _bgTips->setLocalPosition(engine::Vec3(0));
        _bgTips->setAnchoredPosition(engine::Vec2(0));
        _bgTips->setSizeDelta(engine::Vec2(0));
    }
    if (_content) _content->setText(desc);
    if (_tipTrans) {
        _tipTrans->setPivot(pivotVec);
        if (parentRect) _tipTrans->setPosition(parentRect->position());
        // Added after the world placement, so the 11 units count from the element's spot: an
        // anchored position of (40, 100) becomes (40, 111).
        _tipTrans->setAnchoredPosition(_tipTrans->anchoredPosition() + engine::Vec2(0, 11));
        _tipTrans->setLocalScale(engine::Vec3(1));
        // Copied after the rise, so that both parts end at the same anchored position.
        if (_helpJiao) _helpJiao->setAnchoredPosition(_tipTrans->anchoredPosition());
    }
}

void UIDescTips::OnEventImgClick() {
    ResourceManager::Instance()->ReturnObjectToPool(&gameObject());
}

}  // namespace Ruinfield
