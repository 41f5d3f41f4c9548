#include "screens/common/NetworkCtrl.h"

#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "foundation/Timer.h"
#include "game/config/ConstantConfig.h"
#include "screens/common/UINetworkWindow.h"
#include "ui/UIController.h"

namespace Ruinfield {

void NetworkCtrl::Init() {
    if (_started) return;
    _started = true;
    const float interval = ConstantMgr::Current().networkTime;
    Foundation::Timer::Register(
        kTimerKey, interval, -1, true,
        Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) { Check(); }));
}

void NetworkCtrl::Check() {
    if (engine::Runtime::get().app().reachability != engine::Reachability::NotReachable) {
        // Only the watch's own freeze is ended: a tutorial step or an advertisement that holds
        // the game still is left to resume it.
        if (_isOpen) CloseNetworkWindow();
        return;
    }
    // A popup goes with the page it opened on: the page that follows gets one again.
    const UINetworkWindow* shown = _popup.get();
    if (!_isOpen || !shown || !shown->IsActive) {
        _isOpen = true;
        if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
            _popup = ui->OpenPopup<UINetworkWindow>(UIFramework::UIPrefabPath::UI_NetworkWindow);
    }
    engine::Time::setTimeScale(0);
}

void NetworkCtrl::CloseNetworkWindow() {
    if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
        ui->CloseWindowByType<UINetworkWindow>();
    _isOpen = false;
    engine::Time::setTimeScale(1);
}

}  // namespace Ruinfield
