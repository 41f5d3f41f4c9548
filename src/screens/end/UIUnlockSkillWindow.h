// The celebration of a newly unlocked skill: its icon scales in, and the window closes itself
// after two seconds of real time (or at the back key), sets the game's time scale back to 1,
// announces its close and runs the caller's callback, once for each opening.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "foundation/Timer.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

class UIUnlockSkillWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIUnlockSkillWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIUnlockSkillWindow>& f);

    // The argument is the skill's icon name.
    void InitWindow(const std::any& arg) override;
    // Stops the game until the window closes; `callback` runs after the close.
    void InitData(engine::Vec3 endPos, engine::Action<> callback);
    void OnWindowClose();

    bool IsCloseWin() const { return _isCloseWin; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void OnAfterOpen();

    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::Ref<engine::ui::Image> _skillIcon;
    engine::Vec3 _endPos{0};
    engine::Action<> _onCloseWinCallback;
    bool _isCloseWin = false;
    Foundation::TimerEvent _closeTimer;
    engine::Action<> afterOpen_;
};

}  // namespace Ruinfield
