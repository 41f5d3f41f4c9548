/*
 * Loads a scene behind a full-screen page, then swaps that page for the lobby or the build page.
 * InitPage picks the scene and starts the LoadScene routine, which waits for the load and then has
 * step called on each update. Step either eases the bar or waits out the minimum time, and
 * finishes through OnLoadingEnd, whose flag also ends the updates.
 */
#include "screens/lobby/UILoadingPage.h"

#include "engine/canvas/Slider.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "foundation/AudioCtrl.h"
#include "foundation/CompositeFormat.h"
#include "foundation/UpdateManager.h"
#include "game/config/ConstantConfig.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/scene/SceneCtrl.h"
#include "gameplay/stage/GameCtrl.h"
#include "screens/build/UIBuildingPage.h"
#include "screens/common/NetworkCtrl.h"
#include "screens/common/ScreenText.h"
#include "screens/lobby/UIMainPage.h"
#include "ui/MyText.h"
#include "ui/UIController.h"

#include <algorithm>

namespace Ruinfield {

namespace {
constexpr int kProgressTextId = 18;    // "{0}" is the percentage
// The share of the remaining gap closed per second: a frame of 0.02 s closes 0.1 of it.
constexpr float kEaseSpeed = 5;        // of the bar, per second
constexpr float kLoadedEnough = 0.9f;  // the load's progress before the bar may finish
// The gap at which the bar jumps to full; easing alone only creeps toward its target.
constexpr float kCloseEnough = 0.05f;
}  // namespace

void UILoadingPage::describe(engine::Fields<UILoadingPage>& f) {
    f("_processSlider", &UILoadingPage::_processSlider)("_descText", &UILoadingPage::_descText)(
        "_isStartLoading", &UILoadingPage::_isStartLoading)("_loadStageGo", &UILoadingPage::_loadStageGo)(
        "_loadBuildGo", &UILoadingPage::_loadBuildGo);
}

void UILoadingPage::InitPage(const std::any& args) {
    // Decided before anything else, because UpdateBg and LoadScene both read it.
    _loadStageScene = !args.has_value();
    UpdateBg();
    TarnFramework::AudioCtrl::Instance().StopBackgroundMusic();
    _currentProcess = 0;
    UpdateProgressSlider();
    // Must be false before the routine starts, since it is the break condition of the updates
    // registered there.
    _loadEnd = false;
    startRoutine(LoadScene(), "LoadScene");
}

void UILoadingPage::UpdateBg() {
    // The start-up layout keeps its own background; only the mode-change one switches between two.
    if (_isStartLoading) return;
    if (engine::GameObject* go = _loadStageGo.get()) go->setActive(_loadStageScene);
    if (engine::GameObject* go = _loadBuildGo.get()) go->setActive(!_loadStageScene);
}

void UILoadingPage::UpdateProgressSlider() {
    if (UIFramework::MyText* text = _descText.get()) {
        const std::string format = languageText(kProgressTextId, "{0}");
        // One decimal: a progress of 0.5 reads 50.0%.
        const std::string percent = Foundation::FormatValue(_currentProcess * 100, "f1") + "%";
        text->setText(Foundation::FormatComposite(format, {percent}));
    }
    if (engine::ui::Slider* slider = _processSlider.get()) slider->setValue(_currentProcess);
}

bool UILoadingPage::loadDone() const {
    // A scene that cannot be read ends its load at once; the page goes on without it.
    return !_load || _load->isDone();
}

engine::Routine UILoadingPage::LoadScene() {
    _firstFrame = true;
    // Taken before the load is requested, so the minimum time includes the loading itself.
    _startLoadinTime = engine::Time::time();
    _minLoadingTime = ConstantMgr::Current().loadingMinTime;
    _load = _loadStageScene ? SceneCtrl::Instance().LoadCurrentStageScene()
                            : SceneCtrl::Instance().LoadCurrentBuildingScene();
    co_await engine::WaitUntil{[this] { return loadDone(); }};
    // Registered only after the wait, so step first runs with the load already finished.
    ViredoVodededod::Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(*this, [this] { return _loadEnd; }),
        engine::Action<>(this, &UILoadingPage::step));
}

void UILoadingPage::step() {
    if (_loadEnd) return;
    if (!_isStartLoading) {
        // With a minimum of 2 s, a load of 1.5 s holds the page for another 0.5 s, while one of 3
        // s ends it at once.
        if (loadDone() && engine::Time::time() - _startLoadinTime >= _minLoadingTime) OnLoadingEnd();
        return;
    }
    // The first update is passed over, so its delta time does not move the bar.
    if (_firstFrame) {
        _firstFrame = false;
        return;
    }
    _targetProcess = !_load || _load->isDone() ? 1.0f : _load->progress();
    // Without the clamp a frame of 0.3 s would give a factor of 1.5 and carry the bar past its
    // target.
    const float factor = std::clamp(engine::Time::deltaTime() * kEaseSpeed, 0.0f, 1.0f);
    _currentProcess += (_targetProcess - _currentProcess) * factor;
    // With a target of 1, a bar at 0.94 goes on easing and one at 0.96 finishes.
    if (_targetProcess >= kLoadedEnough && _targetProcess - _currentProcess <= kCloseEnough) {
        _currentProcess = 1;
        UpdateProgressSlider();
        OnLoadingEnd();
        return;
    }
    UpdateProgressSlider();
}

void UILoadingPage::OnLoadingEnd() {
    // Set before the pages change, so that step does nothing more even if it is called again.
    _loadEnd = true;
    UIFramework::UIController* ui = UIFramework::UIController::Instance();
    const bool startUp = _isStartLoading;
    if (ui) {
        ui->ClosePage<UILoadingPage>();
        if (_loadStageScene) {
            ui->OpenPage<UIMainPage>(UIFramework::UIPrefabPath::UI_MainPage);
        } else {
            OpenBuildingPage();
        }
    }
    if (_loadStageScene) {
        // Opening the lobby may have started a stage at once (the first tutorial stage): that
        // stage keeps its own music.
        if (GameCtrl::Instance().StagePhase() == GameCtrl::Phase::Idle)
            TarnFramework::AudioCtrl::Instance().PlayBackgroundMusic(GameAudio::mainBgm, true, 1);
        TarnFramework::AudioCtrl::Instance().SwitchAudioListener(PlayerMgr::Instance().IsVolumePlay());
    }
    if (startUp) InitNetWork();
}

void UILoadingPage::OpenBuildingPage() {
    if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
        ui->OpenPage<UIBuildingPage>(UIFramework::UIPrefabPath::UI_BuildingPage);
}

// Only the start-up layout starts the network watch, and only when the loaded configuration asks
// for it; later scene changes leave it alone.
void UILoadingPage::InitNetWork() {
    if (!_isStartLoading) return;
    if (ConstantMgr::Config && ConstantMgr::Config->isNetwork) {
        if (NetworkCtrl* watch = NetworkCtrl::Instance()) watch->Init();
    }
}

}  // namespace Ruinfield
