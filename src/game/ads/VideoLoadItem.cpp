/*
 * Switches a loading mark and its button between waiting and ready. The item stays registered with
 * IAAMgr from awake to onDestroy, not just while enabled, because Check itself deactivates the
 * object and a later report must still reach it to show it again. awake and onEnable also ask for
 * the current state, since a report may have come before them.
 */
#include "game/ads/VideoLoadItem.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/ads/IAAMgr.h"
#include "ui/MyButton.h"

namespace Ruinfield {

void VideoLoadItem::describe(engine::Fields<VideoLoadItem>& f) {
    f("_btn", &VideoLoadItem::_btn)("_loadTrans", &VideoLoadItem::_loadTrans)(
        "_isCommonBtn", &VideoLoadItem::_isCommonBtn)("_isBtnAnim", &VideoLoadItem::_isBtnAnim);
}

void VideoLoadItem::awake() {
    IAAMgr::Instance().RegisterVideoLoadItem(this);
    // Both run on real time, so they keep moving while an advertisement pauses the game.
    if (engine::Transform* mark = _loadTrans.get())
        engine::Tweens::localRotate(*mark, {0, 0, -360}, 1, engine::RotateMode::Full)
            .setLoops(-1)
            .setIgnoreTimeScale();
    if (_isBtnAnim) {
        if (UIFramework::MyButton* button = _btn.get()) {
            engine::Transform& t = button->transform();
            // The pulse starts and ends at scale 1, so its loops join without a jump: 0.8 s up to
            // 1.2 and 0.8 s back, 1.6 s a cycle.
            t.setLocalScale(engine::Vec3(1));
            auto pulse = engine::Tweens::sequence();
            pulse.append(engine::Tweens::scale(t, 1.2f, 0.8f).setEase(engine::Ease::OutQuad))
                .append(engine::Tweens::scale(t, 1.0f, 0.8f).setEase(engine::Ease::OutQuad))
                .setLoops(-1)
                .setIgnoreTimeScale()
                .setTarget(*button);
        }
    }
    Check(IAAMgr::Instance().IsRewardLoaded());
}

void VideoLoadItem::onEnable() {
    Check(IAAMgr::Instance().IsRewardLoaded());
}

void VideoLoadItem::Check(bool isLoad) {
    gameObject().setActive(!isLoad);
    UIFramework::MyButton* button = _btn.get();
    if (!button) return;
    // _isCommonBtn gates only the enabling; the disabling happens with either setting.
    if (!isLoad)
        button->setInteractable(false);
    else if (_isCommonBtn)
        button->setInteractable(true);
}

void VideoLoadItem::onDestroy() {
    IAAMgr::Instance().UnRegisterVideoLoadItem(this);
}

}  // namespace Ruinfield
